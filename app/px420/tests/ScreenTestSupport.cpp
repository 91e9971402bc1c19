#include "app/px420/tests/ScreenTestSupport.h"

#include "app/devices/testing/DeviceTestSupport.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "tools/simulator/families/Px420Records.h"

namespace px420test {

ScreenFixture::ScreenFixture() {
    devicetest::classesRegister();
    main_.window().deviceSearchSet(shelltest::patientSearch());
    OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
}

ScreenFixture::~ScreenFixture() {
    screen_.reset();
    deliver();
}

TFramePX420& ScreenFixture::make(OvRpcMasterIntfPtr* link, screenMode mode) {
    screen_ = std::make_unique<TFramePX420>(nullptr, link, mode);
    screen_->resize(1000, 640);
    return *screen_;
}

void ScreenFixture::post(px420Event id, const OvVariant& payload) {
    post(static_cast<std::uint32_t>(id), payload);
}

void ScreenFixture::post(std::uint32_t id, const OvVariant& payload) {
    OvEventDispatcher::eventPost(px420EventCategory, id, payload);
    deliver();
}

std::vector<ScreenFixture::command> ScreenFixture::commandsTake() {
    std::vector<command> taken;
    command next{};
    while (screen_->workerGet().queue().pop(next.id, next.payload)) {
        taken.push_back(next);
    }
    return taken;
}

std::vector<std::uint8_t> liveBlockOf(float activity) {
    namespace flag = simulator::px420ReadingFlag;
    simulator::Px420LiveBlock block;
    block.latest = {.seriesId = 3, .pointIndex = 4, .exposition = 3600,
                    .flags = flag::airSample | flag::activityValid | flag::climateValid, .activity = activity,
                    .temperature = 22.5f, .humidity = 41, .timestamp = 3'600'000LL};
    block.average = activity;
    block.maximum = activity;
    block.minimum = activity;
    block.elapsedSeconds = 4 * 3600;
    return simulator::px420LiveBlockEncode(block);
}

void instrumentMeasuring(simulator::Px420Family& instrument, float activity) {
    instrument.stateChange([activity](simulator::Px420State& state) {
        simulator::DeviceIdentity identity = simulator::identityOf(simulator::px420TypeId);
        identity.regionNumber = 49;
        state.identity = simulator::identityEncode(identity);
        state.measurementState = simulator::px420Measurement::running;
        state.liveBlock = liveBlockOf(activity);
    });
}

} // namespace px420test
