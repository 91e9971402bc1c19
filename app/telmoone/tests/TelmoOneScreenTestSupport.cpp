#include "app/telmoone/tests/TelmoOneScreenTestSupport.h"

#include "app/devices/testing/DeviceTestSupport.h"
#include "framework/events/OvEventDispatcher.h"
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

std::vector<ScreenFixture::command> ScreenFixture::commandsTake() {
    std::vector<command> taken;
    command next{};
    while (screen_->workerGet().queue().pop(next.id, next.payload)) {
        taken.push_back(next);
    }
    return taken;
}

LossBoxesAccepted::LossBoxesAccepted(const std::vector<int>& otherAnswers)
    : otherAnswers_(otherAnswers.begin(), otherAnswers.end()) {
    previous_ = ui::messageBoxScriptSet([this](const ui::BoxRequest& request) {
        if (request.text == QStringLiteral("The device has been disconnected")) {
            return ui::idOk;
        }
        otherAsked_.append(request.text);
        if (otherAnswers_.empty()) {
            ADD_FAILURE() << "A message box beyond the script: " << request.text.toStdString();
            return request.defaultResult;
        }
        const int answer = otherAnswers_.front();
        otherAnswers_.pop_front();
        return answer;
    });
}

LossBoxesAccepted::~LossBoxesAccepted() {
    ui::messageBoxScriptSet(std::move(previous_));
    EXPECT_TRUE(otherAnswers_.empty()) << otherAnswers_.size() << " scripted box answers left unused";
}

OvVariant livePayload(ovDT time, std::uint32_t doseRate, std::uint32_t dose, std::uint32_t cpm) {
    OvVariant payload;
    payload.typeReset(OvVariant::VAR_VARIANT_COLLECTION);
    payload.itemAdd(OvVariant(static_cast<std::int64_t>(time)));
    payload.itemAdd(OvVariant(devicetest::bufferOf(simulator::telmoOneLiveRecordEncode({doseRate, dose, cpm}))));
    return payload;
}

OvVariant settingsPayload(std::uint8_t alarms, std::uint8_t threshold) {
    return OvVariant(devicetest::bufferOf(simulator::telmoOneSettingsEncode({alarms, threshold})));
}

} // namespace telmoonetest
