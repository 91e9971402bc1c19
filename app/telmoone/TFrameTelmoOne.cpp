// The pocket dosimeter's screen: construction in its three modes, teardown, and the two steps
// that start and stop the live data flow.

#include "app/telmoone/TFrameTelmoOne.h"

#include "app/data/services/appFolders.h"
#include "app/devices/telmoOneEvents.h"
#include "app/shell/TDmMain.h"
#include "app/shell/TDmResources.h"
#include "app/telmoone/TFrameTelmoOneDangerLevel.h"
#include "app/telmoone/telmoOnePreferences.h"
#include "app/telmoone/telmoOneTable.h"
#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "framework/events/OvEventDispatcher.h"
#include "platform/ui/Action.h"
#include "platform/ui/AlignLayout.h"
#include "platform/ui/BitmapContainer.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartSeries.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Rectangle.h"

#include <QLabel>

TFrameTelmoOne::TFrameTelmoOne(QWidget* parent, OvRpcMasterIntfPtr* link, screenMode mode)
    : deviceScreen(parent), settingsPath_(userDataXmlPathGet(u"telmoOneSettings")), mainLink_(link),
      worker_(deviceTexts_, link), handler_(*this) {
    formBuild();
    const ui::Placement refreshLabel = ui::placementGet(lblRefreshPeriod_);
    refreshLabelDesign_ = QRectF(refreshLabel.x, refreshLabel.y, refreshLabel.width, refreshLabel.height);
    langMenu_.emplace(this, menuLang_, [this] { textsUpdate(); });
    dateTimeMenu_.emplace(menuDateTimeFormat_, [this] { gridDatesReformat(); }, [this] { gridTimesReformat(); });
    axes_.emplace(*chart_);
    marks_.emplace(*chart_);
    const OvString castUrl = (DmMain != nullptr ? DmMain->feedBaseUrlGet() : OvString()) + u"/telmoone/updtcast.xml";
    fwDialog_ = new TFrmFirmwareUpdt(this, u"TELMO ONE", castUrl, OvString(), OvString());
    fwDialog_->screenEventsSet(telmoOneEventCategory, static_cast<std::uint32_t>(telmoOneScreenEvent::pause),
                               static_cast<std::uint32_t>(telmoOneScreenEvent::resume));
    dataClear();
    txtDataRefreshPeriod_->filterCharSet(QStringLiteral("0123456789"));
    txtDataRefreshPeriod_->maxLengthSet(4);
    chartAxesSetup();
    colorEditorsLink();
    ui::GridData* rows = m_grid_->dataGet();
    rows->sortColumnSet(0);
    rows->sortDirectionSet(ui::SortDirection::Ascending);
    rows->sort();
    telmoOneGridSortInstall(*rows, [] { return userFormatsGet(); });
    thresholdListFill();
    viewMode_ = 0;
    viewModeShow();
    langMenu_->build(sessionSerial_);
    // Selecting a language no catalogue offers runs no texts routine: the English texts are
    // written all the same.
    textsUpdate();
    dateTimeMenu_->build(sessionSerial_);
    dangerPanel_ = new TFrameDangerousLvl(pnlDangerousInfo_);
    ui::AlignLayout::of(pnlDangerousInfo_)->add(dangerPanel_, {.align = ui::Align::Client});
    dangerPanelShown_ = false;
    layDangerousInfo_->hide();
    menuPicturesSet();
    preferencesLoad();
    seriesVisibilityApply();
    dangerPanelShow(dangerPanelShown_);
    actMenuFirmwareUpdate_->enabledSet(false);
    instrumentCommandsEnable(false);
    liveFlowStop();
    modeStart(mode);
}

TFrameTelmoOne::~TFrameTelmoOne() {
    // The worker's cycle posts to the screen and writes its texts: it ends first.
    worker_.stop();
    preferencesSave();
    if (dangerPanelShown_) {
        dangerPanelShow(false);
    }
    delete dangerPanel_;
    dangerPanel_ = nullptr;
    delete fwDialog_;
    fwDialog_ = nullptr;
    // The last reference: the stream writes the file.
    settingsStream_ = OvStreamIntfPtr();
}

deviceScreen* TFrameTelmoOne::make(QWidget* parent, OvRpcMasterIntfPtr* link, screenMode mode) {
    return new TFrameTelmoOne(parent, link, mode);
}

// The defaults, or what the file holds of them.
void TFrameTelmoOne::preferencesLoad() {
    telmoOnePreferences prefs;
    settingsStream_ = telmoOnePreferencesLoad(settingsPath_, prefs);
    showDoseRate_ = prefs.shown[telmoOneDoseRate];
    showDose_ = prefs.shown[telmoOneDose];
    showCpm_ = prefs.shown[telmoOneCpm];
    refreshPeriodSet(prefs.refreshPeriod);
    axes_->autoScroll = prefs.autoScroll;
    axes_->horizontalRangeFit();
    axes_->verticalRangeFit();
    axes_->fullScale = prefs.fullScale;
    axes_->verticalRangeFit();
    if (prefs.marks) {
        marks_->enable();
    }
    viewMode_ = prefs.viewMode;
    viewModeShow();
    dangerPanelShown_ = prefs.dangerPanelShown;
    for (int quantity = 0; quantity < telmoOneQuantityCount; ++quantity) {
        seriesColorSet(quantity, prefs.colors[static_cast<std::size_t>(quantity)]);
    }
}

void TFrameTelmoOne::preferencesSave() {
    telmoOnePreferences prefs;
    prefs.shown = shownGet();
    prefs.refreshPeriod = refreshPeriodEditGet();
    prefs.autoScroll = axes_->autoScroll;
    prefs.fullScale = axes_->fullScale;
    prefs.marks = marks_->isEnabled();
    prefs.viewMode = viewMode_;
    prefs.dangerPanelShown = dangerPanelShown_;
    for (int quantity = 0; quantity < telmoOneQuantityCount; ++quantity) {
        prefs.colors[static_cast<std::size_t>(quantity)] = chart_->seriesGet(quantity)->colorGet().rgba();
    }
    telmoOnePreferencesSave(settingsStream_, prefs);
}

void TFrameTelmoOne::modeStart(screenMode mode) {
    switch (mode) {
    case screenMode::bootloader:
        OvEventDispatcher::eventPost(telmoOneEventCategory,
                                     static_cast<std::uint32_t>(telmoOneScreenEvent::bootloaderMode),
                                     OvVariant::nullGet());
        break;
    case screenMode::device:
        worker_.liveReadEnabledSet(true);
        instrumentCommandsEnable(true);
        liveFlowStart();
        break;
    default:
        liveFlowStop();
        break;
    }
}

void TFrameTelmoOne::liveFlowStart() {
    if (dataFlowOn_) {
        return;
    }
    worker_.dataFlowStart(refreshPeriod_);
    dataFlowOn_ = true;
}

void TFrameTelmoOne::liveFlowStop() {
    // Whatever restarts the flow, live reads come back only through the connection steps, once
    // the user has said whether the readings on show go on.
    worker_.liveReadEnabledSet(false);
    if (!dataFlowOn_) {
        return;
    }
    if (worker_.stop() && !connectionHeard_) {
        unheardConnectionEnded_ = true;
    }
    connectionHeard_ = false;
    dataFlowOn_ = false;
    actMenuFirmwareUpdate_->enabledSet(false);
}

QIcon TFrameTelmoOne::buttonPicture(const char* name) {
    return DmResources != nullptr ? DmResources->img_->find(QString::fromLatin1(name)) : QIcon();
}

void TFrameTelmoOne::menuPicturesSet() {
    if (DmResources == nullptr) {
        return;
    }
    const std::pair<ui::MenuItem*, const char*> pictures[] = {
        {menuAbout_, "about"},         {menuCheckFwUpdt_, "updt"}, {menuCheckUpdt_, "updt"},
        {menuDateTimeFormat_, "clock"}, {menuLang_, "lang"},        {menuCustomerService_, "customers"},
    };
    for (const auto& [item, name] : pictures) {
        item->bitmapSet(DmResources->imgMenu_->find(QString::fromLatin1(name)));
    }
}

