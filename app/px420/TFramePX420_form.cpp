// The designed state of the radon monitor's screen: the live, device and settings panels above,
// the tool bar, the series selector and the table or chart below, the popup menu and the
// actions. Texts are placeholders until the texts routine runs.

#include "app/px420/TFramePX420.h"
#include "app/px420/px420GridSort.h"

#include "app/shell/TDmResources.h"
#include "app/shell/pictureContainer.h"
#include "platform/ui/Action.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapContainer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/Make.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Text.h"

#include <QGroupBox>

using ui::Align;

namespace {

constexpr QRgb liveValueRed = 0xFFFF0000;
constexpr QRgb panelStroke = 0xFFB0B0B0;
constexpr int toolButtonSide = 32;

QIcon picture(const char* name) {
    return DmResources != nullptr ? DmResources->img_->find(QString::fromLatin1(name)) : QIcon();
}

ui::Rectangle* panelMake(QWidget* container, const char* name, const ui::Placement& placement) {
    auto* panel = ui::make<ui::Rectangle>(container, name, placement);
    panel->strokeSet(QColor::fromRgba(panelStroke), 1);
    panel->radiiSet(4, 4);
    ui::paddingSet(panel, {4, 4, 4, 4});
    return panel;
}

QLabel* textMake(QWidget* container, const char* name, const ui::Placement& placement, qreal size,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    QLabel* label = ui::text(container, name, placement);
    ui::fontSizeSet(label, size);
    label->setAlignment(alignment);
    return label;
}

ui::HtmlText* htmlMake(QWidget* container, const char* name, const ui::Placement& placement, qreal size) {
    auto* html = ui::make<ui::HtmlText>(container, name, placement);
    ui::fontSizeSet(html, size);
    html->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return html;
}

ui::SpeedButton* pictureButtonMake(QWidget* container, const char* name, const char* pictureName,
                                   const ui::Placement& placement) {
    auto* button = ui::make<ui::SpeedButton>(container, name, placement);
    button->pictureSet(picture(pictureName));
    return button;
}

ui::SpeedButton* toolButtonMake(QWidget* container, const char* name, const char* pictureName) {
    return pictureButtonMake(container, name, pictureName,
                             {.align = Align::Left, .width = toolButtonSide, .height = toolButtonSide});
}

} // namespace

void TFramePX420::formBuild() {
    setObjectName(QStringLiteral("FramePX420"));
    // The panels and the table's columns need this much; the main window grows to it.
    setMinimumSize(980, 620);
    layDataPointSettingsInfo_ = ui::make<ui::Layout>(this, "layDataPointSettingsInfo_", {.align = Align::Top, .height = 215});
    auto* rightColumn = ui::make<ui::Layout>(layDataPointSettingsInfo_, "layDeviceColumn_", {.align = Align::Right, .width = 240});
    devicePanelBuild(rightColumn);
    settingsPanelBuild(rightColumn);
    liveDataPanelBuild(layDataPointSettingsInfo_);

    layPersistData_ = ui::make<ui::Layout>(this, "layPersistData_", {.align = Align::Client});
    rPersistData_ = panelMake(layPersistData_, "rPersistData_", {.align = Align::Client, .margins = {4, 0, 4, 4}});
    toolBarBuild(rPersistData_);
    seriesSelectorBuild(rPersistData_);
    dataViewsBuild(rPersistData_);

    imgRadonUnits_ = pictureContainerMake(this, "imgRadonUnits_", {"bqAir", "ciAir", "bqWater", "ciWater"});
    imgScreensPreview_ = pictureContainerMake(this, "imgScreensPreview_",
                                       {"rn_hist", "rn_max", "rn_min", "rn_avg", "rn_live", "temp_hist", "temp_max",
                                        "temp_min", "temp_live", "hm_hist", "hm_max", "hm_min", "hm_live"});
    menuBuild();
    actionsBuild();
    actionsLink();
}

void TFramePX420::liveDataPanelBuild(QWidget* strip) {
    layDataPoint_ = ui::make<ui::Layout>(strip, "layDataPoint_", {.align = Align::Client});
    rCurrentStateAndData_ = panelMake(layDataPoint_, "rCurrentStateAndData_", {.align = Align::Client, .margins = {4, 4, 2, 4}});
    layMsrStartStop_ = ui::make<ui::Layout>(rCurrentStateAndData_, "layMsrStartStop_", {.align = Align::Client, .margins = {4, 0, 0, 0}});
    layLiveDataPoint_ = ui::make<ui::Layout>(layMsrStartStop_, "layLiveDataPoint_", {.align = Align::Client});

    layLiveAdditionalData_ = ui::make<ui::Layout>(layLiveDataPoint_, "layLiveAdditionalData_", {.align = Align::MostRight, .width = 135});
    layLiveDataSerInfo_ = ui::make<ui::Layout>(layLiveDataPoint_, "layLiveDataSerInfo_", {.align = Align::Bottom, .height = 22});
    layLiveDataBtns_ = ui::make<ui::Layout>(layLiveDataPoint_, "layLiveDataBtns_", {.align = Align::Bottom, .height = 22, .margins = {0, 4, 0, 4}});
    btnStartStop_ = ui::make<ui::Button>(layLiveDataBtns_, "btnStartStop_", {.align = Align::Left, .width = 85});
    btnStartStop_->setText(QStringLiteral("Stop"));
    btnDataDownload_ = ui::make<ui::Button>(layLiveDataBtns_, "btnDataDownload_", {.align = Align::Left, .width = 85, .margins = {20, 0, 0, 0}});
    btnDataDelete_ = ui::make<ui::Button>(layLiveDataBtns_, "btnDataDelete_", {.align = Align::Left, .width = 85, .margins = {20, 0, 0, 0}});
    txtWaitForMeasurement_ = textMake(layLiveDataPoint_, "txtWaitForMeasurement_", {.align = Align::Top, .height = 24, .margins = {34, 4, 0, 0}}, 15, Qt::AlignCenter);
    layLiveMainData_ = ui::make<ui::Layout>(layLiveDataPoint_, "layLiveMainData_", {.align = Align::Top, .height = 55, .margins = {0, 6, 0, 0}});
    liveValuesBuild();
    btnStartConnection_ = pictureButtonMake(layLiveDataPoint_, "btnStartConnection_", "usbOff", {.x = 0, .y = 0, .width = 30, .height = 30});
}

void TFramePX420::liveValuesBuild() {
    txtLiveRadValLess_ = textMake(layLiveMainData_, "txtLiveRadValLess_", {.align = Align::MostLeft, .width = 20}, 26, Qt::AlignRight | Qt::AlignVCenter);
    txtLiveRadValLess_->setText(QStringLiteral("<"));
    txtLiveRadVal_ = htmlMake(layLiveMainData_, "txtLiveRadVal_", {.align = Align::Left, .width = 160}, 42);
    ui::fontColorSet(txtLiveRadVal_, QColor::fromRgba(liveValueRed));
    bmLiveRadValUnits_ = ui::make<ui::Bitmap>(layLiveMainData_, "bmLiveRadValUnits_", {.align = Align::Left, .width = 30, .height = 44, .margins = {10, 5, 0, 6}});

    gbLiveSecondaryRn_ = ui::make<QGroupBox>(layLiveAdditionalData_, "gbLiveSecondaryRn_", {.align = Align::Top, .height = 96, .margins = {0, 2, 2, 0}});
    gbLiveSecondaryRn_->setTitle(QStringLiteral("Rn activity"));
    // Each value fills its row beside its label, so that it widens with the column.
    ui::paddingSet(gbLiveSecondaryRn_, {6, 2, 9, 0});
    bmLiveAvgMaxMinUnits_ = ui::make<ui::Bitmap>(gbLiveSecondaryRn_, "bmLiveAvgMaxMinUnits_", {.align = Align::MostRight, .width = 22, .margins = {4, 0, 0, 0}});
    const auto valueRow = [this](const char* rowName, const char* labelName, const char* textName, QLabel*& label, ui::HtmlText*& text) {
        auto* row = ui::make<ui::Layout>(gbLiveSecondaryRn_, rowName, {.align = Align::Top, .height = 20, .margins = {0, 0, 0, 2}});
        label = textMake(row, labelName, {.align = Align::Left, .width = 36}, liveValueFontSize);
        text = htmlMake(row, textName, {.align = Align::Client}, liveValueFontSize);
    };
    valueRow("layLiveMax_", "lblLiveMax_", "txtLiveMax_", lblLiveMax_, txtLiveMax_);
    valueRow("layLiveAvg_", "lblLiveAvg_", "txtLiveAvg_", lblLiveAvg_, txtLiveAvg_);
    valueRow("layLiveMin_", "lblLiveMin_", "txtLiveMin_", lblLiveMin_, txtLiveMin_);
    lblLiveAvg_->setText(QStringLiteral("Avg:"));

    rLiveTempHm_ = panelMake(layLiveAdditionalData_, "rLiveTempHm_", {.align = Align::Top, .height = 50, .margins = {0, 4, 2, 0}});
    lblLiveTemperature_ = textMake(rLiveTempHm_, "lblLiveTemperature_", {.x = 6, .y = 3, .width = 44, .height = 20}, liveValueFontSize);
    lblLiveTemperature_->setText(QStringLiteral("t:"));
    txtLiveTemp_ = htmlMake(rLiveTempHm_, "txtLiveTemp_", {.x = 50, .y = 3, .width = 74, .height = 20}, liveValueFontSize);
    lblLiveHumidity_ = textMake(rLiveTempHm_, "lblLiveHumidity_", {.x = 6, .y = 25, .width = 44, .height = 20}, liveValueFontSize);
    lblLiveHumidity_->setText(QStringLiteral("H:"));
    txtLiveHumidity_ = htmlMake(rLiveTempHm_, "txtLiveHumidity_", {.x = 50, .y = 25, .width = 74, .height = 20}, liveValueFontSize);

    lblLiveSince_ = textMake(layLiveDataSerInfo_, "lblLiveSince_", {.align = Align::Left, .width = 44}, liveValueFontSize);
    txtLiveSince_ = textMake(layLiveDataSerInfo_, "txtLiveSince_", {.align = Align::Left, .width = 150, .margins = {4, 0, 0, 0}}, liveValueFontSize);
    txtLiveSerResultNum_ = textMake(layLiveDataSerInfo_, "txtLiveSerResultNum_", {.align = Align::MostRight, .width = 40}, liveValueFontSize, Qt::AlignRight | Qt::AlignVCenter);
    lblLiveSerResultNum_ = textMake(layLiveDataSerInfo_, "lblLiveSerResultNum_", {.align = Align::Right, .width = 60, .margins = {0, 0, 4, 0}}, liveValueFontSize);
}

void TFramePX420::devicePanelBuild(QWidget* column) {
    rDeviceSerial_ = panelMake(column, "rDeviceSerial_", {.align = Align::Top, .height = 104, .margins = {2, 4, 4, 0}});
    layConnectionState_ = ui::make<ui::Layout>(rDeviceSerial_, "layConnectionState_", {.align = Align::Top, .height = 24});
    bmConnectionState_ = ui::make<ui::Bitmap>(layConnectionState_, "bmConnectionState_", {.align = Align::Left, .width = 24});
    bmConnectionState_->pictureSet(picture("usbOn"));
    txtDvcConnected_ = textMake(layConnectionState_, "txtDvcConnected_", {.align = Align::Client, .margins = {6, 0, 0, 0}}, 14);
    layDeviceInfo_ = ui::make<ui::Layout>(rDeviceSerial_, "layDeviceInfo_", {.align = Align::Top, .height = 54});
    lblDvcName_ = textMake(layDeviceInfo_, "lblDvcName_", {.align = Align::Top, .height = 18}, 13);
    txtSerialNum_ = textMake(layDeviceInfo_, "txtSerialNum_", {.align = Align::Top, .height = 18}, 13);
    txtDeviceDateTime_ = textMake(layDeviceInfo_, "txtDeviceDateTime_", {.align = Align::Top, .height = 18}, 13);
    txtDeviceDateTime_->setText(QStringLiteral("20.12.2016 12:34"));
    layBatteryState_ = ui::make<ui::Layout>(rDeviceSerial_, "layBatteryState_", {.align = Align::Top, .height = 18});
    txtBattery_ = textMake(layBatteryState_, "txtBattery_", {.align = Align::Left, .width = 64}, 13);
    txtBattState_ = textMake(layBatteryState_, "txtBattState_", {.align = Align::Client}, 13);
    ui::fontColorSet(txtBattState_, QColor::fromRgba(0xFF32CD32));
}

void TFramePX420::settingsPanelBuild(QWidget* column) {
    layDeviceInfoSettings_ = ui::make<ui::Layout>(column, "layDeviceInfoSettings_", {.align = Align::Client, .margins = {2, 4, 4, 4}});
    rDeviceSettings_ = panelMake(layDeviceInfoSettings_, "rDeviceSettings_", {.align = Align::Client});
    layDeviceSettings_ = ui::make<ui::Layout>(rDeviceSettings_, "layDeviceSettings_", {.align = Align::Client});
    lblSettings_ = textMake(layDeviceSettings_, "lblSettings_", {.align = Align::Top, .height = 18}, 14, Qt::AlignCenter);
    laySettings_ = ui::make<ui::Layout>(layDeviceSettings_, "laySettings_", {.align = Align::Client});
    layStngsAudio_ = ui::make<ui::Layout>(laySettings_, "layStngsAudio_", {.align = Align::Top, .height = 24});
    lblStngsAudio_ = textMake(layStngsAudio_, "lblStngsAudio_", {.align = Align::Left, .width = 80}, 13);
    sliderSound_ = ui::make<ui::Slider>(layStngsAudio_, "sliderSound_", {.align = Align::Right, .width = 44, .margins = {0, 3, 0, 3}});
    layStngsThlds_ = ui::make<ui::Layout>(laySettings_, "layStngsThlds_", {.align = Align::Top, .height = 24});
    lblStngsThresholds_ = textMake(layStngsThlds_, "lblStngsThresholds_", {.align = Align::Left, .width = 80}, 13);
    sliderAirThld_ = ui::make<ui::Slider>(layStngsThlds_, "sliderAirThld_", {.align = Align::Right, .width = 44, .margins = {0, 3, 0, 3}});
    txtCurrentThldAir_ = textMake(layStngsThlds_, "txtCurrentThldAir_", {.align = Align::Client}, 13);
    laySettingsBtns_ = ui::make<ui::Layout>(laySettings_, "laySettingsBtns_", {.align = Align::Top, .height = 24, .margins = {0, 2, 0, 0}});
    btnShowAdvancedSettings_ = ui::make<ui::Button>(laySettingsBtns_, "btnShowAdvancedSettings_", {.align = Align::Left, .width = 100});
    btnTimeSync_ = ui::make<ui::Button>(laySettingsBtns_, "btnTimeSync_", {.align = Align::Right, .width = 100});
}

void TFramePX420::toolBarBuild(QWidget* area) {
    rChartGridSettings_ = ui::make<ui::Rectangle>(area, "rChartGridSettings_", {.align = Align::Top, .height = 36});
    rChartGridSettings_->strokeSet(Qt::transparent, 0);
    layChartGridBtns_ = ui::make<ui::Layout>(rChartGridSettings_, "layChartGridBtns_", {.align = Align::Client, .margins = {2, 2, 2, 2}});
    btnMenu_ = toolButtonMake(layChartGridBtns_, "btnMenu_", "settings");
    layMenuBtns_ = ui::make<ui::Layout>(layChartGridBtns_, "layMenuBtns_", {.align = Align::Left, .width = 2 * toolButtonSide, .margins = {8, 0, 0, 0}});
    btnSave_ = toolButtonMake(layMenuBtns_, "btnSave_", "save");
    btnLoad_ = toolButtonMake(layMenuBtns_, "btnLoad_", "load");
    btnChartGrid_ = pictureButtonMake(layChartGridBtns_, "btnChartGrid_", "grid",
                                      {.align = Align::Left, .width = toolButtonSide, .margins = {8, 0, 0, 0}});
    layChartCtrlBtns_ = ui::make<ui::Layout>(layChartGridBtns_, "layChartCtrlBtns_", {.align = Align::Left, .width = 4 * toolButtonSide, .margins = {8, 0, 0, 0}});
    btnChartAutoScroll_ = toolButtonMake(layChartCtrlBtns_, "btnChartAutoScroll_", "zoomOut");
    btnChartAxisRange_ = toolButtonMake(layChartCtrlBtns_, "btnChartAxisRange_", "chartScaleFull");
    btnChartMark_ = toolButtonMake(layChartCtrlBtns_, "btnChartMark_", "info");
    btnMagnifyUndo_ = toolButtonMake(layChartCtrlBtns_, "btnMagnifyUndo_", "magnifierOff");
    layCustomersBtns_ = ui::make<ui::Layout>(layChartGridBtns_, "layCustomersBtns_", {.align = Align::Right, .width = toolButtonSide});
    btnShowUserManual_ = toolButtonMake(layCustomersBtns_, "btnShowUserManual_", "reference");
}

void TFramePX420::seriesSelectorBuild(QWidget* area) {
    layPersistSerSelector_ = ui::make<ui::Layout>(area, "layPersistSerSelector_", {.align = Align::Top, .height = 96});
    rSeriesSelector_ = ui::make<ui::Rectangle>(layPersistSerSelector_, "rSeriesSelector_", {.align = Align::Client});
    rSeriesSelector_->strokeSet(Qt::transparent, 0);
    laySerSelectorLbls_ = ui::make<ui::Layout>(rSeriesSelector_, "laySerSelectorLbls_", {.align = Align::Top, .height = 22});
    const auto heading = [this](const char* name, float x, float width) {
        return textMake(laySerSelectorLbls_, name, {.x = x, .width = width, .height = 22}, 11.5, Qt::AlignCenter);
    };
    lblSelectorNum_ = heading("lblSelectorNum_", 0, 63);
    lblSelectorPoints_ = heading("lblSelectorPoints_", 63, 83);
    lblSelectorAvg_ = heading("lblSelectorAvg_", 146, 70);
    lblSelectorMax_ = heading("lblSelectorMax_", 216, 65);
    lblSelectorSt_ = heading("lblSelectorSt_", 281, 128);
    lblSelectorEnd_ = heading("lblSelectorEnd_", 409, 128);
    btnDescrEdit_ = pictureButtonMake(laySerSelectorLbls_, "btnDescrEdit_", "edit", {.x = 537, .width = 22, .height = 22});
    lblSelectorDescr_ = heading("lblSelectorDescr_", 561, 160);
    lblSelectorDescr_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cbSeriesSelector_ = ui::make<ui::ComboBox>(rSeriesSelector_, "cbSeriesSelector_", {.align = Align::Top, .height = 28, .margins = {0, 2, 0, 2}});
    cbSeriesSelector_->dropDownCountSet(6);
    cbSeriesSelector_->itemHeightSet(23);
    QFont itemFont = cbSeriesSelector_->itemFontGet();
    itemFont.setPixelSize(11);
    cbSeriesSelector_->itemFontSet(itemFont);
    // The line shown closed is padded for the item font too: in another font its columns drift.
    cbSeriesSelector_->setFont(itemFont);
    laySerDescr_ = ui::make<ui::Layout>(rSeriesSelector_, "laySerDescr_", {.align = Align::Top, .height = 30, .margins = {0, 4, 0, 4}});
    lblWriteDescr_ = textMake(laySerDescr_, "lblWriteDescr_", {.align = Align::Left, .width = 200}, 13);
    btnSaveDescription_ = ui::make<ui::Button>(laySerDescr_, "btnSaveDescription_", {.align = Align::Right, .width = 90});
    txtDescrEdit_ = ui::make<ui::Edit>(laySerDescr_, "txtDescrEdit_", {.align = Align::Client, .margins = {4, 0, 4, 0}});
}

void TFramePX420::dataViewsBuild(QWidget* area) {
    dataGrid_ = ui::make<ui::LiveGrid>(area, "dataGrid_", {.align = Align::Client, .margins = {2, 2, 2, 2}});
    dataGrid_->dataGet()->columnCountSet(6);
    dataGrid_->defaultRowHeightSet(25);
    dataGrid_->selectionSet(ui::GridSelection::SingleRow);
    dataGrid_->dataGet()->alignmentSet(Qt::AlignCenter);
    dataGrid_->setFocusPolicy(Qt::NoFocus);
    ui::fontSizeSet(dataGrid_, 13);
    px420GridSortInstall(*dataGrid_->dataGet(), [this] { return session_.formats; });

    chart_ = ui::make<ui::Chart>(area, "chart_", {.align = Align::Client, .margins = {4, 4, 4, 4}});
    chart_->marginLeftSet(100);
    chart_->marginRightSet(40);
    chart_->zoomAllowSet(false);
    QCPAxis* bottom = chart_->bottomAxisGet();
    bottom->setBasePen(QPen(QColor::fromRgba(0x72000000)));
    bottom->setTickLabelColor(Qt::gray);
    bottom->setSubTicks(false);
    serRn_ = chart_->seriesAdd(chart_->customAxisAdd());
    serTemp_ = chart_->seriesAdd(chart_->customAxisAdd());
    serHm_ = chart_->seriesAdd(chart_->customAxisAdd());
    for (int index = 0; index < chart_->customAxisCountGet(); ++index) {
        ui::ChartAxis* axis = chart_->customAxisGet(index);
        axis->setLabel(QStringLiteral("Custom%1").arg(index + 1));
        axis->setTickLabelColor(Qt::gray);
    }
}

void TFramePX420::menuBuild() {
    menu_ = new ui::PopupMenu(this);
    menu_->setObjectName(QStringLiteral("menu_"));
    menuAutoUpdt_ = ui::menuItemMake(menu_, "menuAutoUpdt_");
    menuShowHints_ = ui::menuItemMake(menu_, "menuShowHints_");
    menu_->addSeparator();
    menuDateTimeFormat_ = ui::menuItemMake(menu_, "menuDateTimeFormat_");
    menuLang_ = ui::menuItemMake(menu_, "menuLang_");
    menu_->addSeparator();
    menuCheckUpdt_ = ui::menuItemMake(menu_, "menuCheckUpdt_");
    menuCheckFwUpdt_ = ui::menuItemMake(menu_, "menuCheckFwUpdt_");
    menu_->addSeparator();
    menuCustomers_ = ui::menuItemMake(menu_, "menuCustomers_");
    menu_->addSeparator();
    menuAbout_ = ui::menuItemMake(menu_, "menuAbout_");
}

void TFramePX420::actionsBuild() {
    act_ = new ui::ActionList(this);
    act_->setObjectName(QStringLiteral("act_"));
    actBtnStartStop_ = ui::actionMake(act_, "actBtnStartStop_");
    actStngsCbLcdAlwOn_ = ui::actionMake(act_, "actStngsCbLcdAlwOn_");
    actBtnMenu_ = ui::actionMake(act_, "actBtnMenu_");
    actBtnDataMode_ = ui::actionMake(act_, "actBtnDataMode_");
    actBtnChartAutoScroll_ = ui::actionMake(act_, "actBtnChartAutoScroll_");
    actBtnChartAxisRange_ = ui::actionMake(act_, "actBtnChartAxisRange_");
    actBtnMagnifyUndo_ = ui::actionMake(act_, "actBtnMagnifyUndo_");
    actFileSave_ = ui::actionMake(act_, "actFileSave_");
    actFileLoad_ = ui::actionMake(act_, "actFileLoad_");
    actBtnSerDescrEdit_ = ui::actionMake(act_, "actBtnSerDescrEdit_");
    actMenuShowHitns_ = ui::actionMake(act_, "actMenuShowHitns_");
    actMenuCheckUpdates_ = ui::actionMake(act_, "actMenuCheckUpdates_");
    actMenuChangeLang_ = ui::actionMake(act_, "actMenuChangeLang_");
    actMenuFirmwareUpdate_ = ui::actionMake(act_, "actMenuFirmwareUpdate_");
    actBtnDownload_ = ui::actionMake(act_, "actBtnDownload_");
    actBtnDelete_ = ui::actionMake(act_, "actBtnDelete_");
    actBtnAdvStngs_ = ui::actionMake(act_, "actBtnAdvStngs_");
    actBtnMakrs_ = ui::actionMake(act_, "actBtnMakrs_");
    actMenuCustomerService_ = ui::actionMake(act_, "actMenuCustomerService_");
    actBtnConnection_ = ui::actionMake(act_, "actBtnConnection_");
    actMenuAutoUpdater_ = ui::actionMake(act_, "actMenuAutoUpdater_");
    actBtnSaveSessionDescr_ = ui::actionMake(act_, "actBtnSaveSessionDescr_");
    actBtnShowReferenceManual_ = ui::actionMake(act_, "actBtnShowReferenceManual_");
    actBtnClockSync_ = ui::actionMake(act_, "actBtnClockSync_");
}

void TFramePX420::actionsLink() {
    btnStartStop_->actionSet(actBtnStartStop_);
    btnDataDownload_->actionSet(actBtnDownload_);
    btnDataDownload_->onClick = [this] { btnDataDownload_Click(); };
    btnDataDelete_->actionSet(actBtnDelete_);
    btnShowAdvancedSettings_->actionSet(actBtnAdvStngs_);
    btnTimeSync_->actionSet(actBtnClockSync_);
    btnSaveDescription_->actionSet(actBtnSaveSessionDescr_);
    btnStartConnection_->actionSet(actBtnConnection_);
    btnMenu_->actionSet(actBtnMenu_);
    btnSave_->actionSet(actFileSave_);
    btnLoad_->actionSet(actFileLoad_);
    btnChartGrid_->actionSet(actBtnDataMode_);
    btnChartAutoScroll_->actionSet(actBtnChartAutoScroll_);
    btnChartAxisRange_->actionSet(actBtnChartAxisRange_);
    btnChartMark_->actionSet(actBtnMakrs_);
    btnMagnifyUndo_->actionSet(actBtnMagnifyUndo_);
    btnDescrEdit_->actionSet(actBtnSerDescrEdit_);
    btnShowUserManual_->actionSet(actBtnShowReferenceManual_);
    actBtnSerDescrEdit_->enabledSet(false);

    actBtnStartStop_->onExecute = [this] { actBtnStartStop_Execute(); };
    actBtnDelete_->onExecute = [this] { btnDataDelete_Click(); };
    actBtnClockSync_->onExecute = [this] { btnTimeSync_Click(); };
    actBtnDataMode_->onExecute = [this] { actBtnDataMode_Execute(); };
    actBtnConnection_->onExecute = [this] { actBtnConnection_Execute(); };
    actFileSave_->onExecute = [this] { sessionSave(); };
    actFileLoad_->onExecute = [this] { fileOpen(); };
}
