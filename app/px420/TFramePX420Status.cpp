// What the worker reports of the instrument: a connection made or lost, the charging state,
// the serial-number line, the settings and the live values of the running measurement.

#include "app/px420/TFramePX420.h"

#include "app/data/services/platformServices.h"
#include "app/data/valuetexts/activityNumberText.h"
#include "app/data/valuetexts/deviceTimeTexts.h"
#include "app/devices/px420Events.h"
#include "app/devices/px420LiveData.h"
#include "app/px420/px420SelectorLine.h"
#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "framework/core/OvText.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/Action.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapContainer.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiString.h"

#include <QLabel>

void TFramePX420::onConnectionChanged(bool connected, bool sameInstrument) {
    // A start or stop the worker dropped unrun (line lost, polling stopped) never re-enables
    // the button: each new connection state does.
    actBtnStartStop_->enabledSet(true);
    if (!connected) {
        disconnectedShow();
        return;
    }
    lossToldForget();
    OvVariant shown;
    shown.typeReset(OvVariant::VAR_VARIANT_COLLECTION);
    shown.itemAdd(OvVariant(deviceTexts_.serialTextGet()));
    shown.itemAdd(OvVariant(deviceTexts_.versionTextGet()));
    OvEventDispatcher::eventPost(px420EventCategory, static_cast<std::uint32_t>(px420Event::serialShown), shown);
    firmwareCheckPending_ = !sameInstrument;
    session_.clear();
    dataViewsClear();
    languageMenuUpdate();
    dateTimeMenuUpdate();
    worker_.measuringSet(measurementState_ != 1);
    menuCheckFwUpdt_->setEnabled(true);
    firmwareDialog_->instrumentConnectedTold(sameInstrument);
}

void TFramePX420::disconnectedShow() {
    // Read before the link is dropped below.
    const bool linked = worker_.linkedGet();
    pollingStop();
    // Lost before the worker ran a download: no outcome will hide the overlay.
    downloadingShow(false);
    // Before the box: the main loop delivers events inside it, and another report of this
    // loss finds the screen offline, an offer the dialog without the instrument.
    worker_.linkSet(nullptr);
    firmwareDialog_->instrumentMissingTold();
    lossTell(linked);
}

void TFramePX420::batteryShow(bool charging) {
    charging_ = charging;
    txtBattState_->setText(ovUiTranslated(charging ? ovText(u"Charging") : ovText(u"Charged")));
}

void TFramePX420::serialAndVersionShow(const OvString& serial, const OvString& version) {
    OvString line = OvString(u"S/N ") + serial;
    if (!version.empty()) {
        line += u"  v ";
        line += version;
    }
    txtSerialNum_->setText(ui::qt(line));
}

void TFramePX420::settingsShow(const OvBinBuffer& block) {
    deviceSettings_.unpack(block);
    settingsControlsShow();
    session_.settings = deviceSettings_;
    session_.valueTextsRefresh();
}

void TFramePX420::seriesSelectorTextsRefresh() {
    const std::int32_t index = selectedSeriesGet();
    if (index < 0) {
        return;
    }
    for (int item = 0; item < cbSeriesSelector_->countGet(); ++item) {
        cbSeriesSelector_->setItemText(
            item, ui::qt(seriesSelectorLineBuild(session_.series.at(static_cast<std::size_t>(item)),
                                                 cbSeriesSelector_->itemFontGet())));
    }
    cbSeriesSelector_->itemIndexSet(index);
}

OvString TFramePX420::seriesSelectorLineBuild(const px420Series& series, const QFont& font) const {
    return px420SelectorLineText(series, font,
                                 {*lblSelectorNum_, *lblSelectorPoints_, *lblSelectorAvg_, *lblSelectorMax_,
                                  *lblSelectorSt_, *lblSelectorEnd_, *lblSelectorDescr_});
}

void TFramePX420::settingsErrorShow() {
    laySettings_->setEnabled(true);
    ui::messageBox(ovUiTranslated(u"Failure to download settings."), ovUiTranslated(u"Download data"),
                   ui::BoxButtons::ok, ui::BoxIcon::error, ui::idOk);
}

void TFramePX420::liveDataShow(const OvBinBuffer& block) {
    bmLiveRadValUnits_->hide();
    bmLiveAvgMaxMinUnits_->hide();
    if (!worker_.connectedGet() || !worker_.measuringGet()) {
        liveTilesClear();
        return;
    }
    px420LiveData live;
    if (!live.unpack(block)) {
        return;
    }
    live.settingsSet(deviceSettings_);
    liveActivityShow(live);
    txtLiveAvg_->textSet(ui::qt(live.averageText()));
    txtLiveMax_->textSet(ui::qt(live.maximumText()));
    txtLiveMin_->textSet(ui::qt(live.minimumText()));
    ui::fontColorSet(txtLiveAvg_, QColor::fromRgba(live.averageColor()));
    ui::fontColorSet(txtLiveMax_, QColor::fromRgba(live.maximumColor()));
    ui::fontColorSet(txtLiveMin_, QColor::fromRgba(live.minimumColor()));
    txtLiveTemp_->textSet(ui::qt(live.temperatureText()));
    txtLiveHumidity_->textSet(ui::qt(live.humidityText()));
    txtLiveSerResultNum_->setText(ui::qt(live.resultNumberText()));
    txtLiveSince_->setText(ui::qt(deviceTimestampFormat(live.since, userFormatsGet())));
    sinceTextWidthFit();
    layLiveDataSerInfo_->setEnabled(true);
    liveUnitsShow(live);
    liveTilesLayout();
}

void TFramePX420::liveActivityShow(const px420LiveData& live) {
    if (live.isEmpty()) {
        txtLiveRadVal_->textSet(ui::qt(live.elapsedText()));
        txtWaitForMeasurement_->setText(ui::qt(measurementWaitTextGet()));
        txtLiveRadValLess_->hide();
        ui::fontColorSet(txtLiveRadVal_, QColor::fromRgba(live.textColor()));
        return;
    }
    txtWaitForMeasurement_->clear();
    const QColor colour = QColor::fromRgba(live.currentColor());
    ui::fontColorSet(txtLiveRadVal_, colour);
    ui::fontColorSet(txtLiveRadValLess_, colour);
    const QString text = ui::qt(live.currentText());
    const bool outOfRange = text.startsWith(QLatin1Char('<')) || text.startsWith(QLatin1Char('>'));
    txtLiveRadValLess_->setVisible(outOfRange);
    if (outOfRange) {
        txtLiveRadValLess_->setText(text.left(1));
    }
    txtLiveRadVal_->textSet(outOfRange ? text.mid(1) : text);
}

void TFramePX420::languageMenuUpdate() {
    languageMenu_->deviceSerial = deviceTexts_.serialTextGet();
    languageMenu_->languageSelect(OvI18nManager::localeGet());
}

void TFramePX420::dateTimeMenuUpdate() {
    const dateTimeFormats formats = userFormatsGet();
    dateTimeMenu_->deviceSerialSet(deviceTexts_.serialTextGet());
    dateTimeMenu_->timeFormatSelect(formats.time);
    dateTimeMenu_->dateFormatSelect(formats.date);
}
