#include "app/telmoone/tests/TelmoOneScreenTestSupport.h"

#include "app/devices/testing/DeviceTestSupport.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/events/OvEventIntf.h"
#include "framework/events/OvEventSubscriber.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "tools/simulator/families/TelmoOneRecords.h"

namespace telmoonetest {

ScreenFixture::ScreenFixture() {
    devicetest::classesRegister();
    main_.window().deviceSearchSet(shelltest::patientSearch());
    OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
}

ScreenFixture::~ScreenFixture() {
    destroy();
}

void ScreenFixture::destroy() {
    screen_.reset();
    deliver();
}

TFrameTelmoOne& ScreenFixture::make(OvRpcMasterIntfPtr* link, screenMode mode) {
    screen_ = std::make_unique<TFrameTelmoOne>(nullptr, link, mode);
    screen_->resize(1100, 640);
    return *screen_;
}

void ScreenFixture::post(std::uint32_t id, const OvVariant& payload) {
    OvEventDispatcher::eventPost(telmoOneEventCategory, id, payload);
    deliver();
}

namespace {

// Takes the next loss report before the screen sees it.
class LossHeld : public OvEventSubscriber {
public:
    LossHeld() : OvEventSubscriber(telmoOneEventCategory, 0) {}
    void notify(const OvEventIntfPtr& event) override {
        if (!held && event->idGet() == static_cast<std::uint32_t>(telmoOneEvent::disconnected)) {
            event->consume();
            held = true;
        }
    }

    bool held = false;
};

} // namespace

void ScreenFixture::connectedPost(bool sameDevice) {
    LossHeld loss;
    post(static_cast<std::uint32_t>(telmoOneEvent::connected), OvVariant(sameDevice));
    EXPECT_TRUE(shelltest::deliveredUntil([&loss] { return loss.held; }))
        << "the worker never reported finding no instrument";
}

std::vector<ScreenFixture::command> ScreenFixture::commandsTake() {
    std::vector<command> taken;
    command next{};
    while (screen_->workerGet().queue().pop(next.id, next.payload)) {
        taken.push_back(next);
    }
    return taken;
}

OvVariant livePayload(const telmoOneIoWorker& worker, ovDT time, std::uint32_t doseRate, std::uint32_t dose,
                      std::uint32_t cpm) {
    OvVariant payload;
    payload.typeReset(OvVariant::VAR_VARIANT_COLLECTION);
    payload.itemAdd(OvVariant(static_cast<std::int64_t>(time)));
    payload.itemAdd(OvVariant(devicetest::bufferOf(simulator::telmoOneLiveRecordEncode({doseRate, dose, cpm}))));
    payload.itemAdd(OvVariant(static_cast<unsigned long long>(worker.readingsEpochGet())));
    return payload;
}

OvVariant settingsPayload(std::uint8_t alarms, std::uint8_t threshold) {
    return OvVariant(devicetest::bufferOf(simulator::telmoOneSettingsEncode({alarms, threshold})));
}

} // namespace telmoonetest
