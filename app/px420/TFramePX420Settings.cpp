// The two switches of the settings panel, sound and the air threshold, written to the
// instrument as soon as the user flips one; the whole settings record goes, as last read from
// the instrument but for the two flags. What the panel shows afterwards is the instrument's
// read-back.

#include "app/px420/TFramePX420.h"

#include "app/devices/px420WorkerCommand.h"
#include "framework/core/OvText.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/Action.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Slider.h"

namespace {

struct failureText {
    px420WorkerCommand command;
    const char16_t* text;
    const char16_t* caption;
};

constexpr failureText failureTexts[]{
    {px420WorkerCommand::settingsWrite, ovText(u"Failure to upload settings."),
     ovText(u"Settings")},
    {px420WorkerCommand::clockSet, ovText(u"Failure to set the device clock."),
     ovText(u"Clock Synchronization")},
    {px420WorkerCommand::storageErase, ovText(u"Failure to delete saved data."), ovText(u"Delete")},
};

} // namespace

void TFramePX420::settingsBind() {
    sliderSound_->onStateChanged = [this] { onSliderChanged(); };
    sliderAirThld_->onStateChanged = [this] { onSliderChanged(); };
    actBtnAdvStngs_->onExecute = [this] { btnShowAdvancedSettings_Click(); };
}

// Both flags come from the sliders, whichever moved.
void TFramePX420::onSliderChanged() {
    if (slidersFromDevice_) {
        return;
    }
    px420DeviceSettings settings = deviceSettings_;
    settings.soundOn = sliderSound_->stateGet();
    settings.threshold1On = sliderAirThld_->stateGet();
    deviceSettingsSend(settings);
}

// The panel stays disabled until the instrument's read-back, or a failure, comes.
void TFramePX420::deviceSettingsSend(const px420DeviceSettings& settings) {
    laySettings_->setEnabled(false);
    if (!worker_.connectedGet()) {
        return;
    }
    workerCommandPost(static_cast<std::int32_t>(px420WorkerCommand::settingsWrite), OvVariant(settings.pack()));
}

void TFramePX420::settingsControlsShow() {
    slidersFromDevice_ = true;
    sliderSound_->stateSet(deviceSettings_.soundOn);
    sliderAirThld_->stateSet(deviceSettings_.threshold1On);
    slidersFromDevice_ = false;
    thresholdShow();
}

void TFramePX420::commandFailedShow(std::int32_t command) {
    if (command == static_cast<std::int32_t>(px420WorkerCommand::settingsWrite)) {
        // The switches go back to what the instrument holds.
        settingsControlsShow();
        laySettings_->setEnabled(true);
    }
    for (const failureText& failure : failureTexts) {
        if (static_cast<std::int32_t>(failure.command) == command) {
            ui::messageBox(ovUiTranslated(failure.text), ovUiTranslated(failure.caption), ui::BoxButtons::ok,
                           ui::BoxIcon::error, ui::idOk);
        }
    }
}
