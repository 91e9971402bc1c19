// The radon monitor's screen: construction in its three modes, teardown, polling, and the
// connection display with the live tiles it empties.

#include "app/px420/TFramePX420.h"

#include "app/devices/px420Events.h"
#include "app/shell/TDmMain.h"
#include "app/shell/TDmResources.h"
#include "app/shell/TFrmMain.h"
#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "framework/core/OvText.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/gui/widgets/OvBusyMessage.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/Action.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidthWatch.h"

#include <QLabel>

namespace {

constexpr std::uint32_t pollIntervalMs = 5000;
constexpr float busyOpacity = 0.7f;
constexpr QRgb connectedColour = 0xFF32CD32;
constexpr QRgb offlineColour = 0xFFFF0000;

} // namespace

TFramePX420::TFramePX420(QWidget* parent, OvRpcMasterIntfPtr* link, screenMode mode)
    : deviceScreen(parent), worker_(deviceTexts_, link), handler_(*this) {
    formBuild();
    languageMenu_.emplace(this, menuLang_, [this] { textsUpdate(); });
    dateTimeMenu_.emplace(menuDateTimeFormat_, [this] { onDateTimeFormatChanged(); },
                          [this] { onDateTimeFormatChanged(); });
    marks_.emplace(*chart_, *this);
    axisHelper_.emplace(*chart_);
    descriptionEditingBind();
    navigationBind();
    marksBind();
    settingsBind();
    // The texts routine below shows the threshold: the factory settings stand until the
    // instrument reports its own.
    deviceSettings_.defaultsSet();
    session_.formats = userFormatsGet();
    worker_.startStopButtonSet([this](bool enabled) { actBtnStartStop_->enabledSet(enabled); });
    descriptionBlockMeasure();
    chartSetup();
    gridSetup();
    axisTitlesFromGrid();
    languageMenu_->build(deviceTexts_.serialTextGet());
    // Selecting a language no catalogue offers runs no texts routine: the English texts are
    // written all the same.
    textsUpdate();
    dateTimeMenu_->build(deviceTexts_.serialTextGet());
    viewMode_ = 1;
    viewModeShow();
    menuBitmapsSet();
    menuCommandsBind();
    actionsUpdateBind();
    busyMessage_ = new OvBusyMessage(this, OvBusyMessage::Mode::Overlay);
    busyMessage_->parentSet(this);
    busyMessage_->opacitySet(busyOpacity);
    busyMessage_->onCancel = [this](OvBusyMessage&) { worker_.downloadStop(); };
    const OvString castUrl = (DmMain != nullptr ? DmMain->feedBaseUrlGet() : OvString()) + u"/px420/updtcast.xml";
    firmwareDialog_ = new TFrmFirmwareUpdt(this, u"PX420", castUrl, OvString(), OvString());
    firmwareDialog_->screenEventsSet(px420EventCategory, static_cast<std::uint32_t>(px420Event::pause),
                                     static_cast<std::uint32_t>(px420Event::resume));
    liveTilesClear();
    // Laid out again at each width, as a reading lays it out: stopped, none comes.
    ui::widthWatch(layLiveDataPoint_, [this] { liveTilesLayout(); });
    ui::GridData* rows = dataGrid_->dataGet();
    rows->sortColumnSet(0);
    rows->sortDirectionSet(ui::SortDirection::Ascending);
    rows->sort();
    seriesColorsDefaultSet();
    preferencesLoad();
    menuCheckFwUpdt_->setEnabled(false);
    modeStart(mode);
}

TFramePX420::~TFramePX420() {
    // The worker's cycle posts to the screen and uses its texts: it ends first, with every
    // command it had queued. What it posted meanwhile finds no screen and is dropped.
    worker_.stop();
    preferencesSave();
    delete busyMessage_;
    busyMessage_ = nullptr;
    delete firmwareDialog_;
    firmwareDialog_ = nullptr;
    // The stream writes the preferences file as it goes.
    prefsStream_.reset();
}

deviceScreen* TFramePX420::make(QWidget* parent, OvRpcMasterIntfPtr* link, screenMode mode) {
    return new TFramePX420(parent, link, mode);
}

dateTimeFormats TFramePX420::userFormatsGet() {
    if (FrmMain == nullptr) {
        return {};
    }
    return {static_cast<std::int32_t>(FrmMain->dateFormatGet()), static_cast<std::int32_t>(FrmMain->timeFormatGet())};
}

void TFramePX420::descriptionBlockMeasure() {
    const QMarginsF margins = ui::placementGet(laySerDescr_).margins;
    descrBlockHeight_ = static_cast<float>(ui::placementGet(laySerDescr_).height + margins.top() + margins.bottom());
    selectorBaseHeight_ = static_cast<float>(ui::placementGet(layPersistSerSelector_).height) - descrBlockHeight_;
    laySerDescr_->hide();
    ui::heightSet(layPersistSerSelector_, selectorBaseHeight_);
}

void TFramePX420::modeStart(screenMode mode) {
    switch (mode) {
    case screenMode::bootloader:
        OvEventDispatcher::eventPost(px420EventCategory, static_cast<std::uint32_t>(px420Event::bootloaderMode),
                                     OvVariant::nullGet());
        break;
    case screenMode::device:
        pollingStart();
        break;
    default:
        connectionStateUpdate(false);
        break;
    }
}

void TFramePX420::pollingStart() {
    if (polling_) {
        return;
    }
    polling_ = true;
    worker_.pollStart(pollIntervalMs);
}

void TFramePX420::pollingStop() {
    if (!polling_) {
        return;
    }
    // First, so that nothing run while the worker finishes its page stops polling twice.
    polling_ = false;
    worker_.measuringSet(false);
    worker_.pollStop();
    if (worker_.disconnect() && !connectedShown_) {
        unheardConnectionEnded_ = true;
    }
    menuCheckFwUpdt_->setEnabled(false);
    // The worker's queue is gone: a download waiting in it ends no more.
    downloadingShow(false);
}

void TFramePX420::connectionStateUpdate(bool connected) {
    connectedShown_ = connected;
    const QString pictureName = connected ? QStringLiteral("usbOn") : QStringLiteral("usbOff");
    bmConnectionState_->pictureSet(DmResources != nullptr ? DmResources->img_->find(pictureName) : QIcon());
    txtDvcConnected_->setText(
        ovUiTranslated(connected ? ovText(u"Connected") : ovText(u"Offline")));
    ui::fontColorSet(txtDvcConnected_, QColor::fromRgba(connected ? connectedColour : offlineColour));
    layBatteryState_->setVisible(connected);
    laySettings_->setEnabled(connected);
    layLiveDataBtns_->setEnabled(connected);
    lblLiveSerResultNum_->setVisible(connected);
    lblLiveSince_->setVisible(connected);
    if (!connected) {
        txtDeviceDateTime_->clear();
        liveTilesClear();
        measurementState_ = 0;
    }
    connectButtonRefresh();
}

bool TFramePX420::isOfUnheardConnection(px420Event id) {
    if (!unheardConnectionEnded_) {
        return false;
    }
    switch (id) {
    case px420Event::connected:
        // Its last report.
        unheardConnectionEnded_ = false;
        return true;
    case px420Event::settingsRead:
    case px420Event::settingsReadFailed:
    case px420Event::measurementState:
        return true;
    default:
        return false;
    }
}

void TFramePX420::liveTilesClear() {
    for (QLabel* text : {static_cast<QLabel*>(txtLiveTemp_), static_cast<QLabel*>(txtLiveHumidity_),
                         static_cast<QLabel*>(txtLiveRadVal_), txtWaitForMeasurement_,
                         static_cast<QLabel*>(txtLiveAvg_), static_cast<QLabel*>(txtLiveMax_),
                         static_cast<QLabel*>(txtLiveMin_), txtLiveSince_, txtLiveSerResultNum_}) {
        if (auto* html = qobject_cast<ui::HtmlText*>(text)) {
            html->textSet(QString());
        } else {
            text->clear();
        }
    }
    bmLiveRadValUnits_->hide();
    bmLiveAvgMaxMinUnits_->hide();
    layLiveDataSerInfo_->setEnabled(false);
    txtLiveRadValLess_->hide();
}

void TFramePX420::dataViewsClear() {
    cbSeriesSelector_->itemIndexSet(-1);
    cbSeriesSelector_->itemsClear();
    dataGrid_->beginUpdate();
    dataGrid_->dataGet()->rowCountSet(1);
    dataGrid_->endUpdate();
    chart_->beginUpdate();
    axisHelper_->clear();
    chart_->endUpdate();
}
