#include "app/px420/tests/ScreenTestSupport.h"

#include "app/devices/testing/DeviceTestSupport.h"
#include "framework/gui/widgets/OvI18nManager.h"

namespace px420test {

ScreenFixture::ScreenFixture() {
    devicetest::classesRegister();
    main_.window().deviceSearchSet({{}, devicetest::SimulatedPort::patientAnswerMs});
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

} // namespace px420test
