// The designed state of the pocket dosimeter's screen: the value tiles with the refresh control,
// the alarm settings and the serial strip above, the tool strip with the chart or the table
// below, the danger-level panel on the far right, the popup menu and the actions. Texts are
// the English originals until the texts routine runs.

#include "app/telmoone/TFrameTelmoOne.h"

#include "platform/ui/Action.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/ColorLineTool.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Hint.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/Make.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Text.h"

#include <QCheckBox>

using ui::Align;

namespace {

constexpr QRgb panelStroke = 0xFFB0B0B0;
constexpr int toolButtonSide = 32;
constexpr qreal tileValueInset = 4;
constexpr qreal captionFontSize = 13;

ui::Rectangle* panelMake(QWidget* container, const char* name, const ui::Placement& placement) {
    auto* panel = ui::make<ui::Rectangle>(container, name, placement);
    panel->strokeSet(QColor::fromRgba(panelStroke), 1);
    panel->radiiSet(4, 4);
    ui::paddingSet(panel, {4, 4, 4, 4});
    return panel;
}

QLabel* captionMake(QWidget* container, const char* name, const ui::Placement& placement, const char* text,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    QLabel* label = ui::text(container, name, placement);
    ui::fontSizeSet(label, captionFontSize);
    label->setAlignment(alignment);
    label->setText(QString::fromLatin1(text));
    return label;
}

ui::SpeedButton* toolButtonMake(QWidget* container, const char* name, const char* pictureName,
                                const ui::Placement& placement = {.align = Align::Left, .width = toolButtonSide}) {
    auto* button = ui::make<ui::SpeedButton>(container, name, placement);
    button->pictureSet(TFrameTelmoOne::buttonPicture(pictureName));
    return button;
}

} // namespace

void TFrameTelmoOne::formBuild() {
    setObjectName(QStringLiteral("FrameTelmoOne"));
    setMinimumSize(contentMinimumWidth, 560);
    layDangerousInfo_ = ui::make<ui::Layout>(this, "layDangerousInfo_", {.align = Align::MostRight, .width = 348});
    pnlDangerousInfo_ = ui::make<ui::Rectangle>(layDangerousInfo_, "pnlDangerousInfo_", {.align = Align::Client, .margins = {4, 4, 4, 4}});
    pnlDangerousInfo_->strokeSet(QColor::fromRgba(panelStroke), 1);

    layDataPointSettingsInfo_ = ui::make<ui::Layout>(this, "layDataPointSettingsInfo_", {.align = Align::Top, .height = 150});
    tilesBuild(layDataPointSettingsInfo_);
    settingsPanelBuild(layDataPointSettingsInfo_);

    layData_ = ui::make<ui::Layout>(this, "layData_", {.align = Align::Client});
    rLayData_ = panelMake(layData_, "rLayData_", {.align = Align::Client, .margins = {4, 0, 4, 4}});
    toolBarBuild(rLayData_);
    dataViewsBuild(rLayData_);
    menuBuild();
    actionsBuild();
    actionsLink();
}

void TFrameTelmoOne::tilesBuild(QWidget* strip) {
    layDataPoint_ = ui::make<ui::Layout>(strip, "layDataPoint_", {.align = Align::Left, .width = 350});
    rDataPoint_ = panelMake(layDataPoint_, "rDataPoint_", {.align = Align::Client, .margins = {4, 4, 2, 4}});
    layRefresh_ = ui::make<ui::Layout>(rDataPoint_, "layRefresh_", {.align = Align::Bottom, .height = 30});
    btnStartStop_ = toolButtonMake(layRefresh_, "btnStartStop_", "pause", {.align = Align::Left, .width = 30});
    lblRefreshPeriod_ = captionMake(layRefresh_, "lblRefreshPeriod_", {.x = 64, .y = 5, .width = 60, .height = 20}, "Refresh");
    // Never wrapped: a longer caption moves the label left instead.
    lblRefreshPeriod_->setWordWrap(false);
    txtDataRefreshPeriod_ = ui::make<ui::Edit>(layRefresh_, "txtDataRefreshPeriod_", {.x = 128, .y = 3, .width = 48, .height = 24});
    txtDataRefreshPeriod_->textSet(QStringLiteral("2"));
    lblRefreshPeriodSec_ = captionMake(layRefresh_, "lblRefreshPeriodSec_", {.x = 180, .y = 5, .width = 40, .height = 20}, "sec");
    layLivePoint_ = ui::make<ui::Layout>(rDataPoint_, "layLivePoint_", {.align = Align::Client});
    layActivity_ = tileBuild(layLivePoint_, "layActivity_", "cbShowActivity_", "rActivity_", "rColorAct_",
                             cbShowActivity_, rActivity_, rColorAct_);
    layDose_ = tileBuild(layLivePoint_, "layDose_", "cbShowDose_", "rDose_", "rColorDose_", cbShowDose_, rDose_,
                         rColorDose_);
    layCpm_ = tileBuild(layLivePoint_, "layCpm_", "cbShowCpm_", "rCpm_", "rColorCpm_", cbShowCpm_, rCpm_, rColorCpm_);
    cbShowActivity_->setText(QStringLiteral("Ambient Dose"));
    cbShowDose_->setText(QStringLiteral("Accumulated"));
    cbShowCpm_->setText(QStringLiteral("CPM"));
    const auto valueText = [](ui::Rectangle* tile, const char* name) {
        // Clear of the tile's outline.
        QLabel* value = ui::text(tile, name, {.align = Align::Client, .margins = {tileValueInset, 0, tileValueInset, 0}});
        ui::fontSizeSet(value, valueFontSize);
        value->setAlignment(Qt::AlignCenter);
        return value;
    };
    txtActivityVal_ = valueText(rActivity_, "txtActivityVal_");
    txtDoseVal_ = valueText(rDose_, "txtDoseVal_");
    txtCpmVal_ = ui::make<ui::HtmlText>(rCpm_, "txtCpmVal_", {.align = Align::Client});
    ui::fontSizeSet(txtCpmVal_, valueFontSize);
    txtCpmVal_->setAlignment(Qt::AlignCenter);
    // A click on a value is its tile's (the rich text would take it for itself).
    for (QLabel* value : {txtActivityVal_, txtDoseVal_, static_cast<QLabel*>(txtCpmVal_)}) {
        value->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

ui::Layout* TFrameTelmoOne::tileBuild(QWidget* tiles, const char* layoutName, const char* checkName, const char* tileName,
                               const char* colourName, QCheckBox*& check, ui::Rectangle*& tile,
                               ui::Rectangle*& colour) {
    auto* column = ui::make<ui::Layout>(tiles, layoutName, {.align = Align::Left, .width = 113});
    check = ui::make<QCheckBox>(column, checkName, {.align = Align::Top, .height = 22, .margins = {2, 0, 0, 0}});
    ui::fontSizeSet(check, 12);
    check->setChecked(true);
    tile = ui::make<ui::Rectangle>(column, tileName, {.align = Align::Client, .margins = {2, 2, 2, 4}});
    tile->strokeSet(Qt::gray, 2);
    tile->radiiSet(4, 4);
    colour = ui::make<ui::Rectangle>(tile, colourName, {.x = 3, .y = 3, .width = 7, .height = 7});
    colour->strokeSet(Qt::transparent, 0);
    return column;
}

void TFrameTelmoOne::settingsPanelBuild(QWidget* strip) {
    layDeviceInfo_ = ui::make<ui::Layout>(strip, "layDeviceInfo_", {.align = Align::Client});
    rDeviceSerial_ = panelMake(layDeviceInfo_, "rDeviceSerial_", {.align = Align::Top, .height = 30, .margins = {2, 4, 4, 0}});
    lblTelmoOne_ = captionMake(rDeviceSerial_, "lblTelmoOne_", {.align = Align::Left, .width = 96}, "TELMO ONE");
    txtFwVer_ = captionMake(rDeviceSerial_, "txtFwVer_", {.align = Align::Right, .width = 64}, "", Qt::AlignRight | Qt::AlignVCenter);
    txtSerialNum_ = captionMake(rDeviceSerial_, "txtSerialNum_", {.align = Align::Client}, "");
    rDeviceSettings_ = panelMake(layDeviceInfo_, "rDeviceSettings_", {.align = Align::Client, .margins = {2, 4, 4, 4}});
    layDeviceSettings_ = ui::make<ui::Layout>(rDeviceSettings_, "layDeviceSettings_", {.align = Align::Client});
    lblDeviceSettings_ = captionMake(layDeviceSettings_, "lblDeviceSettings_", {.align = Align::Top, .height = 18}, "Alarm settings",
                                     Qt::AlignCenter);
    laySettingsBtns_ = ui::make<ui::Layout>(layDeviceSettings_, "laySettingsBtns_", {.align = Align::Bottom, .height = 24});
    btnResetDose_ = ui::make<ui::Button>(laySettingsBtns_, "btnResetDose_", {.align = Align::Left, .width = 100});
    btnApplySettings_ = ui::make<ui::Button>(laySettingsBtns_, "btnApplySettings_", {.align = Align::Right, .width = 100});
    laySettingsSet_ = ui::make<ui::Layout>(layDeviceSettings_, "laySettingsSet_", {.align = Align::Client});
    lblSettingsSound_ = captionMake(laySettingsSet_, "lblSettingsSound_", {.x = 0, .y = 4, .width = 60, .height = 20}, "audio");
    sliderSound_ = ui::make<ui::Slider>(laySettingsSet_, "sliderSound_", {.x = 62, .y = 6, .width = 44, .height = 18});
    lblSettingsVibro_ = captionMake(laySettingsSet_, "lblSettingsVibro_", {.x = 140, .y = 4, .width = 60, .height = 20}, "vibro");
    sliderVibro_ = ui::make<ui::Slider>(laySettingsSet_, "sliderVibro_", {.x = 202, .y = 6, .width = 44, .height = 18});
    lblThreshold_ = captionMake(laySettingsSet_, "lblThreshold_", {.x = 0, .y = 34, .width = 120, .height = 20}, "alarm threshold");
    lstThresholds_ = ui::make<ui::ComboBox>(laySettingsSet_, "lstThresholds_", {.x = 122, .y = 32, .width = 76, .height = 24});
    lblThresholdUSvH_ = captionMake(laySettingsSet_, "lblThresholdUSvH_", {.x = 202, .y = 34, .width = 60, .height = 20}, "uSv/h");
}

void TFrameTelmoOne::toolBarBuild(QWidget* area) {
    rChartGridSettings_ = ui::make<ui::Rectangle>(area, "rChartGridSettings_", {.align = Align::Top, .height = 36});
    rChartGridSettings_->strokeSet(Qt::transparent, 0);
    layChartGridBtns_ = ui::make<ui::Layout>(rChartGridSettings_, "layChartGridBtns_", {.align = Align::Client, .margins = {2, 2, 2, 4}});
    btnMenu_ = toolButtonMake(layChartGridBtns_, "btnMenu_", "settings", {.align = Align::Left, .width = toolButtonSide, .margins = {4, 0, 0, 0}});
    btnSave_ = toolButtonMake(layChartGridBtns_, "btnSave_", "save", {.align = Align::Left, .width = toolButtonSide, .margins = {8, 0, 0, 0}});
    btnLoad_ = toolButtonMake(layChartGridBtns_, "btnLoad_", "load");
    btnClear_ = toolButtonMake(layChartGridBtns_, "btnClear_", "delete");
    btnChartGrid_ = toolButtonMake(layChartGridBtns_, "btnChartGrid_", "grid", {.align = Align::Left, .width = toolButtonSide, .margins = {8, 0, 0, 0}});
    layChartCtrlBtns_ = ui::make<ui::Layout>(layChartGridBtns_, "layChartCtrlBtns_", {.align = Align::Left, .width = 4 * toolButtonSide, .margins = {8, 0, 0, 0}});
    btnChartAutoScroll_ = toolButtonMake(layChartCtrlBtns_, "btnChartAutoScroll_", "zoomOut");
    btnChartAxisRange_ = toolButtonMake(layChartCtrlBtns_, "btnChartAxisRange_", "chartScaleFull");
    btnChartMark_ = toolButtonMake(layChartCtrlBtns_, "btnChartMark_", "info");
    btnMagnifyUndo_ = toolButtonMake(layChartCtrlBtns_, "btnMagnifyUndo_", "magnifierOff");
    layChartCtrlBtns_->hide();
    layGridCtrlBtns_ = ui::make<ui::Layout>(layChartGridBtns_, "layGridCtrlBtns_", {.align = Align::Left, .width = toolButtonSide, .margins = {8, 0, 0, 0}});
    btnGridAutoScroll_ = toolButtonMake(layGridCtrlBtns_, "btnGridAutoScroll_", "scrollVertical");
    layGridCtrlBtns_->hide();
    layCustomersBtns_ = ui::make<ui::Layout>(layChartGridBtns_, "layCustomersBtns_", {.align = Align::Right, .width = 2 * toolButtonSide});
    btnShowUserManual_ = toolButtonMake(layCustomersBtns_, "btnShowUserManual_", "reference");
    btnShowDangerousInfo_ = toolButtonMake(layCustomersBtns_, "btnShowDangerousInfo_", "radiation");
}

void TFrameTelmoOne::dataViewsBuild(QWidget* area) {
    m_grid_ = ui::make<ui::LiveGrid>(area, "m_grid_", {.align = Align::Client, .margins = {2, 2, 2, 2}});
    m_grid_->dataGet()->columnCountSet(6);
    m_grid_->defaultRowHeightSet(22);
    m_grid_->selectionSet(ui::GridSelection::SingleRow);
    m_grid_->dataGet()->alignmentSet(Qt::AlignCenter);
    m_grid_->hide();

    chart_ = ui::make<ui::Chart>(area, "chart_", {.align = Align::Client, .margins = {4, 4, 4, 4}});
    chart_->marginRightSet(40);
    QCPAxis* bottom = chart_->bottomAxisGet();
    bottom->setBasePen(QPen(QColor::fromRgba(0x72000000)));
    bottom->setTickLabelColor(Qt::gray);
    bottom->setSubTicks(false);
    serActivity_ = chart_->seriesAdd(chart_->customAxisAdd());
    serDose_ = chart_->seriesAdd(chart_->customAxisAdd());
    serCpm_ = chart_->seriesAdd(chart_->customAxisAdd());
    for (int index = 0; index < chart_->customAxisCountGet(); ++index) {
        chart_->customAxisGet(index)->setTickLabelColor(Qt::gray);
    }
    chart_->customAxisGet(0)->setLabel(QStringLiteral("dre"));
    chartThresholdLine_ = new ui::ColorLineTool(*chart_, chart_->customAxisGet(0));
}

void TFrameTelmoOne::menuBuild() {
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
    menuCustomerService_ = ui::menuItemMake(menu_, "menuCustomerService_");
    menu_->addSeparator();
    menuAbout_ = ui::menuItemMake(menu_, "menuAbout_");
}

void TFrameTelmoOne::actionsBuild() {
    act_ = new ui::ActionList(this);
    act_->setObjectName(QStringLiteral("act_"));
    actBtnStartStopDataFlow_ = actionMake("actBtnStartStopDataFlow_");
    actBntChartGrid_ = actionMake("actBntChartGrid_");
    actBtnChartAutoScroll_ = actionMake("actBtnChartAutoScroll_");
    actBtnChartAxisRange_ = actionMake("actBtnChartAxisRange_");
    actMenuShowHitns_ = actionMake("actMenuShowHitns_");
    actFileSaveGrid_ = actionMake("actFileSaveGrid_");
    actBtnClear_ = actionMake("actBtnClear_");
    actCbActivity_ = actionMake("actCbActivity_");
    actCbDose_ = actionMake("actCbDose_");
    actCbCpm_ = actionMake("actCbCpm_");
    actBtnResetDose_ = actionMake("actBtnResetDose_");
    actBtnSaveDeviceSettings_ = actionMake("actBtnSaveDeviceSettings_");
    actBtnShowAdditionalDataWindow_ = actionMake("actBtnShowAdditionalDataWindow_");
    actMenuAutoUpdater_ = actionMake("actMenuAutoUpdater_");
    actMenuCheckUpdates_ = actionMake("actMenuCheckUpdates_");
    actMenuChangeLang_ = actionMake("actMenuChangeLang_");
    actMenu_ = actionMake("actMenu_");
    actBtnMagnifyUndo_ = actionMake("actBtnMagnifyUndo_");
    actShowReferenceManual_ = actionMake("actShowReferenceManual_");
    actShowCustomerServiceInfo_ = actionMake("actShowCustomerServiceInfo_");
    actShowDangerousLvl_ = actionMake("actShowDangerousLvl_");
    actMenuFirmwareUpdate_ = actionMake("actMenuFirmwareUpdate_");
    actFileImportGrid_ = actionMake("actFileImportGrid_");
    actBtnGridAutoScroll_ = actionMake("actBtnGridAutoScroll_");
    actMenuCustomerService_ = actionMake("actMenuCustomerService_");
}

ui::Action* TFrameTelmoOne::actionMake(const char* name) {
    ui::Action* action = ui::actionMake(act_, name);
    action->onUpdate = [this, action] { act_Update(action); };
    return action;
}

void TFrameTelmoOne::actionsLink() {
    const std::pair<ui::SpeedButton*, ui::Action*> pictureButtons[] = {
        {btnStartStop_, actBtnStartStopDataFlow_},   {btnMenu_, actMenu_},
        {btnSave_, actFileSaveGrid_},                {btnLoad_, actFileImportGrid_},
        {btnClear_, actBtnClear_},                   {btnChartGrid_, actBntChartGrid_},
        {btnChartAutoScroll_, actBtnChartAutoScroll_}, {btnChartAxisRange_, actBtnChartAxisRange_},
        {btnChartMark_, actBtnShowAdditionalDataWindow_}, {btnMagnifyUndo_, actBtnMagnifyUndo_},
        {btnGridAutoScroll_, actBtnGridAutoScroll_}, {btnShowUserManual_, actShowReferenceManual_},
        {btnShowDangerousInfo_, actShowDangerousLvl_},
    };
    for (const auto& [button, action] : pictureButtons) {
        button->actionSet(action);
    }
    btnResetDose_->actionSet(actBtnResetDose_);
    btnApplySettings_->actionSet(actBtnSaveDeviceSettings_);
    const std::pair<QCheckBox*, ui::Action*> seriesChecks[] = {
        {cbShowActivity_, actCbActivity_}, {cbShowDose_, actCbDose_}, {cbShowCpm_, actCbCpm_}};
    for (const auto& [check, action] : seriesChecks) {
        action->link(check, [check = check](const ui::Action& linked) {
            check->setText(linked.textGet());
            ui::hintSet(check, linked.hintGet());
            check->setEnabled(linked.enabledGet());
        });
        QObject::connect(check, &QCheckBox::clicked, this, [action = action] { action->execute(); });
        action->onExecute = [this, action = action] { cbDataUpdateState(action); };
    }
    const std::pair<ui::MenuItem*, ui::Action*> menuItems[] = {
        {menuAutoUpdt_, actMenuAutoUpdater_},     {menuShowHints_, actMenuShowHitns_},
        {menuLang_, actMenuChangeLang_},          {menuCheckUpdt_, actMenuCheckUpdates_},
        {menuCheckFwUpdt_, actMenuFirmwareUpdate_}, {menuCustomerService_, actMenuCustomerService_},
    };
    for (const auto& [item, action] : menuItems) {
        item->actionSet(action);
    }

    sliderSound_->onStateChanged = [this] { settingsChanged(sliderSound_); };
    sliderVibro_->onStateChanged = [this] { settingsChanged(sliderVibro_); };
    lstThresholds_->onChange = [this] { settingsChanged(lstThresholds_); };
    txtDataRefreshPeriod_->onKeyDown = [this](int&, Qt::KeyboardModifiers) { refreshPeriodEditing_ = true; };
    txtDataRefreshPeriod_->onChange = [this] { refreshPeriodCommit(); };
    ui::mouseEvents(txtDataRefreshPeriod_)->onMouseLeave = [this] { txtDataRefreshPeriod_MouseLeave(); };
    actionHandlersSet();
}
