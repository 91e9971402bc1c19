// The instrument's alarm settings: the word it reported shown on the switches, the threshold
// list and the chart's threshold line; the controls written back as a word on Apply; and the
// dose reset. The screen only queues the worker's commands; the answers come back as events.

#include "app/telmoone/TFrameTelmoOne.h"

#include "app/devices/telmoOneWorkerCommand.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/Action.h"
#include "platform/ui/ColorLineTool.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiString.h"

#include <QLabel>

#include <algorithm>

namespace {

// Threshold counts per µSv/h.
constexpr double countsPerUnit = 100.0;

// The list's threshold; no selection reads as "off".
ovU32 thresholdChosen(const ui::ComboBox& list) {
    return static_cast<ovU32>(std::max(list.itemIndexGet(), 0)) * TFrameTelmoOne::thresholdStep;
}

} // namespace

OvString TFrameTelmoOne::thresholdOffTextGet() {
    return ui::ov(ovUiTranslated(u"off"));
}

void TFrameTelmoOne::thresholdListFill() {
    lstThresholds_->itemsClear();
    lstThresholds_->itemAdd(QStringLiteral(" ") + ui::qt(thresholdOffTextGet()));
    for (int entry = 1; entry < thresholdEntries; ++entry) {
        lstThresholds_->itemAdd(QStringLiteral(" %1").arg(entry / 10.0, 0, 'f', 2));
    }
    lstThresholds_->itemIndexSet(0);
}

void TFrameTelmoOne::settingsCome(const OvBinBuffer& word) {
    if (deviceTexts_.serialTextGet() != sessionSerial_) {
        settingsHeld_ = word;
        return;
    }
    settingsShow(word);
}

void TFrameTelmoOne::settingsShow(const OvBinBuffer& word) {
    // A word of another length shows the last one again.
    deviceSettings_.unpack(word);
    sliderSound_->stateSet(deviceSettings_.sound);
    sliderVibro_->stateSet(deviceSettings_.vibration);
    // Thresholds above the last entry show as the last entry, so Apply never writes them.
    lstThresholds_->itemIndexSet(
        std::min(static_cast<int>(deviceSettings_.threshold / thresholdStep), thresholdEntries - 1));
    settingsChanged(nullptr);
    const double line = deviceSettings_.threshold / countsPerUnit;
    if (line > 0) {
        chartThresholdLine_->activeSet(true);
        chartThresholdLine_->valueSet(line);
    } else {
        chartThresholdLine_->activeSet(false);
    }
}

void TFrameTelmoOne::settingsChanged(const QObject* sender) {
    if (sender == lstThresholds_) {
        lblThresholdUSvH_->setVisible(lstThresholds_->itemIndexGet() != 0);
    }
    const bool differ = thresholdChosen(*lstThresholds_) != deviceSettings_.threshold ||
                        sliderSound_->stateGet() != deviceSettings_.sound ||
                        sliderVibro_->stateGet() != deviceSettings_.vibration;
    actBtnSaveDeviceSettings_->enabledSet(dataFlowOn_ && !worker_.restartAwaitedGet() && differ);
}

void TFrameTelmoOne::btnApplySettings_Click() {
    telmoOneDeviceSettings chosen;
    chosen.sound = sliderSound_->stateGet();
    chosen.vibration = sliderVibro_->stateGet();
    chosen.threshold = thresholdChosen(*lstThresholds_);
    workerCommandPost(static_cast<std::int32_t>(telmoOneWorkerCommand::settingsWrite), OvVariant(chosen.pack()));
}

void TFrameTelmoOne::btnResetDose_Click() {
    workerCommandPost(static_cast<std::int32_t>(telmoOneWorkerCommand::doseReset), OvVariant(0));
}

void TFrameTelmoOne::instrumentCommandsEnable(bool enabled) {
    // Restarting, the instrument may sit in its bootloader, and a write asked meanwhile would go
    // with the queue its connection clears.
    const bool offered = enabled && !worker_.restartAwaitedGet();
    actBtnSaveDeviceSettings_->enabledSet(offered);
    actBtnResetDose_->enabledSet(offered);
}

void TFrameTelmoOne::workerCommandPost(std::int32_t command, const OvVariant& payload) {
    worker_.queue().post(command, payload);
    worker_.start();
}
