// The instrument identified and lost, the start/stop control of the live data flow, the
// firmware checks, the dose-reset button, and the refresh period edited in whole seconds.

#include "app/telmoone/TFrameTelmoOne.h"

#include "app/data/valuetexts/textUtilities.h"
#include "app/devices/telmoOneEvents.h"
#include "app/devices/telmoOneLiveData.h"
#include "app/devices/telmoOneWorkerCommand.h"
#include "app/shell/TFrmMain.h"
#include "app/telmoone/telmoOneChart.h"
#include "app/telmoone/telmoOnePreferences.h"
#include "app/telmoone/telmoOneQuestions.h"
#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "framework/core/OvText.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/Action.h"
#include "platform/ui/Chart.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/UiString.h"

#include <QLabel>

#include <algorithm>

void TFrameTelmoOne::onConnected(bool sameDevice) {
    connectionHeard_ = true;
    lossToldForget();
    // Kept for a save of their own, the readings on show stop the flow; nothing of the
    // instrument is shown, and the next one is compared with their serial.
    if (!previousSessionAsk(sameDevice)) {
        settingsHeld_.reset();
        liveFlowStop();
        deviceTexts_.serialTextSet(sessionSerial_);
        return;
    }
    instrumentTakeUp();
    // Lost while the question waited: the screen told it and is offline.
    if (lossToldGet()) {
        return;
    }
    // Held through a restart's wait (a start offers them otherwise): offered again, the save
    // only while the controls differ from the settings read back.
    if (dataFlowOn_ && !actBtnResetDose_->enabledGet()) {
        instrumentCommandsEnable(true);
        settingsChanged(nullptr);
    }
    layDeviceSettings_->setEnabled(true);
    worker_.liveReadEnabledSet(true);
    worker_.queue().post(static_cast<std::int32_t>(telmoOneWorkerCommand::liveRead), OvVariant(0));
    worker_.start();
    actMenuFirmwareUpdate_->enabledSet(true);
    fwDialog_->instrumentConnectedTold(sameDevice);
}

bool TFrameTelmoOne::isOfUnheardConnection(telmoOneEvent id) {
    if (!unheardConnectionEnded_) {
        return false;
    }
    switch (id) {
    case telmoOneEvent::connected:
        // Its last report.
        unheardConnectionEnded_ = false;
        return true;
    case telmoOneEvent::settingsRead:
        return true;
    default:
        return false;
    }
}

void TFrameTelmoOne::instrumentTakeUp() {
    sessionSerial_ = deviceTexts_.serialTextGet();
    sessionVersion_ = deviceTexts_.versionTextGet();
    serialAndVersionShow();
    languageMenuUpdate();
    dateTimeMenuUpdate();
    if (settingsHeld_) {
        settingsShow(*settingsHeld_);
        settingsHeld_.reset();
    }
}

void TFrameTelmoOne::onDisconnected() {
    // Read before the link is dropped below.
    const bool linked = worker_.linkedGet();
    instrumentCommandsEnable(false);
    liveFlowStop();
    worker_.linkSet(nullptr);
    channelClose();
    // Offline: nothing on show may pass for a current reading or a setting still in force.
    liveTilesClear();
    layDeviceSettings_->setEnabled(false);
    // Before the box, inside which the main loop may deliver an offer.
    fwDialog_->instrumentMissingTold();
    lossTell(linked);
}

void TFrameTelmoOne::channelClose() {
    if (mainLink_ == nullptr) {
        return;
    }
    const OvRpcMasterIntfPtr master(*mainLink_);
    if (master.isNull()) {
        return;
    }
    const OvChannelIoIntfPtr channel = master->channelGet();
    if (!channel.isNull()) {
        channel->close();
    }
}

void TFrameTelmoOne::startStopUpdate() {
    btnStartStop_->pictureSet(buttonPicture(dataFlowOn_ ? "pause" : "start"));
    actBtnClear_->enabledSet(true);
    actFileSaveGrid_->enabledSet(true);
    actBtnStartStopDataFlow_->hintSet(
        ovUiTranslated(dataFlowOn_ ? ovText(u"Click to stop a connection with the device")
                                   : ovText(u"Click to establich a connection with the device")));
    actBtnStartStopDataFlow_->textSet(
        ovUiTranslated(dataFlowOn_ ? ovText(u"Stop") : ovText(u"Start")));
}

void TFrameTelmoOne::firmwareCheck(const OvString& serial, const OvString& version) {
    fwDialog_->checkStart(serial, version, localeLanguage(OvI18nManager::localeGet()), false);
}

void TFrameTelmoOne::doseShow(double dose) {
    if (dose != 0.0) {
        actBtnResetDose_->enabledSet(true);
        return;
    }
    actBtnResetDose_->enabledSet(false);
    txtDoseVal_->setText(ui::qt(telmoOneLiveData().doseText()));
}

void TFrameTelmoOne::serialAndVersionShow() {
    txtSerialNum_->setText(QStringLiteral("S/N ") + ui::qt(sessionSerial_));
    txtFwVer_->setText(QStringLiteral("v. ") + ui::qt(sessionVersion_));
    txtFwVer_->setVisible(!sessionVersion_.empty());
}

void TFrameTelmoOne::languageMenuUpdate() {
    langMenu_->deviceSerial = sessionSerial_;
    langMenu_->languageSelect(OvI18nManager::localeGet());
}

void TFrameTelmoOne::dateTimeMenuUpdate() {
    dateTimeMenu_->deviceSerialSet(sessionSerial_);
    dateTimeMenu_->timeFormatSelect(timeFormatGet());
    dateTimeMenu_->dateFormatSelect(dateFormatGet());
}

bool TFrameTelmoOne::previousSessionAsk(bool sameDevice) {
    if (!sameDevice) {
        // Another instrument's session starts afresh, once the readings on show may go.
        if (!dropConfirm()) {
            return false;
        }
        fwAutoCheckPending_ = true;
        sessionClear();
        return true;
    }
    ui::GridData* rows = m_grid_->dataGet();
    if (rows->rowCountGet() <= 1) {
        return true;
    }
    if (!telmoOneAnsweredYes(ovText(u"Do you want to continiue the previous session?"))) {
        // Asked to save them first, the readings stay when the save did not write, as on every
        // other road that drops them.
        if (telmoOneAnsweredYes(ovText(u"Do you want to save it?")) && !tableSave()) {
            return false;
        }
        sessionClear();
    }
    // The end of the table: its last row, whatever the user answered.
    telmoOneNewestRowSelect(*m_grid_);
    return true;
}

void TFrameTelmoOne::sessionClear() {
    dataClear();
    telmoOneChartClear(*chart_);
}

void TFrameTelmoOne::actBtnStartStopDataFlow_Execute() {
    if (!dataFlowOn_ && FrmMain != nullptr && (fileShownOverLink_ || !worker_.linkedGet())) {
        // A link kept while a data file was shown may name a port that is gone (the instrument
        // pulled meanwhile): the instrument plugged in now is looked for instead. The main
        // window frees the old link when it makes a new one.
        fileShownOverLink_ = false;
        worker_.linkSet(nullptr);
        mainLink_ = FrmMain->deviceSelect(deviceFamily::telmoOne);
        worker_.linkSet(mainLink_);
    }
    if (!worker_.linkedGet()) {
        return;
    }
    const bool wasOn = dataFlowOn_;
    instrumentCommandsEnable(!wasOn);
    // A start turns live reads on only through the connection steps, once the user has said
    // whether the readings on show go on: none is taken while that question is open.
    worker_.liveReadEnabledSet(false);
    if (wasOn) {
        liveFlowStop();
    } else {
        liveFlowStart();
    }
}

std::uint32_t TFrameTelmoOne::refreshPeriodEditGet() const {
    const OvString text = ui::ov(txtDataRefreshPeriod_->textGet());
    if (!isDigitsOnly(text)) {
        return telmoOneRefreshPeriodMin;
    }
    // Digits beyond any count of seconds stand for the longest period.
    bool read = false;
    const unsigned long long seconds = ui::qt(text).toULongLong(&read);
    if (!read || seconds > telmoOneRefreshPeriodMax / 1000) {
        return telmoOneRefreshPeriodMax;
    }
    return telmoOneRefreshPeriodClamp(static_cast<std::int64_t>(seconds) * 1000);
}

void TFrameTelmoOne::refreshPeriodSet(std::uint32_t period) {
    const std::uint32_t applied = std::max(period, telmoOneRefreshPeriodMin);
    txtDataRefreshPeriod_->textSet(QString::number(applied / 1000));
    refreshPeriod_ = applied;
    worker_.refreshPeriodChange(applied);
}

void TFrameTelmoOne::refreshPeriodCommit() {
    const std::uint32_t period = refreshPeriodEditGet();
    if (period != worker_.refreshPeriodGet()) {
        refreshPeriodSet(period);
    }
    refreshPeriodEditing_ = false;
    txtDataRefreshPeriod_->clearFocus();
}

void TFrameTelmoOne::txtDataRefreshPeriod_MouseLeave() {
    // Losing the focus commits the edit, which may apply the period already.
    txtDataRefreshPeriod_->clearFocus();
    if (refreshPeriodEditing_) {
        refreshPeriodCommit();
    }
}
