// The screen in the interface language: every caption, menu text and hint, then the parts the
// screen builds itself (start/stop, the table's header row, the chart's value hint, the date
// and time submenus), run at construction and after every language change.

#include "app/telmoone/TFrameTelmoOne.h"

#include "app/data/services/platformServices.h"
#include "app/data/valuetexts/textUtilities.h"
#include "app/devices/telmoOneLiveData.h"
#include "framework/core/OvText.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/Action.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Placement.h"
#include "platform/ui/UiString.h"

#include <QCheckBox>
#include <QLabel>

#include <algorithm>
#include <initializer_list>

namespace {

struct actionTexts {
    ui::Action* action;
    const char16_t* text;
    const char16_t* hint;
};

// A caption may stick out of its label this far before the label moves.
constexpr float refreshLabelOverhang = 2;

} // namespace

OvString TFrameTelmoOne::doseRateTitleGet() {
    return ui::ov(ovUiTranslated(u"Ambient Dose"));
}

OvString TFrameTelmoOne::doseTitleGet() {
    return ui::ov(ovUiTranslated(u"Accumulated"));
}

OvString TFrameTelmoOne::cpmTitleGet() {
    return ui::ov(ovUiTranslated(u"CPM"));
}

void TFrameTelmoOne::textsUpdate() {
    const std::initializer_list<std::pair<QLabel*, const char16_t*>> labels{
        {lblDeviceSettings_, ovText(u"Alarm settings")},
        {lblSettingsSound_, ovText(u"audio")},
        {lblSettingsVibro_, ovText(u"vibro")},
        {lblThreshold_, ovText(u"alarm threshold")},
        {lblRefreshPeriodSec_, ovText(u"sec")},
    };
    for (const auto& [label, text] : labels) {
        label->setText(ovUiTranslated(text));
    }
    lblThresholdUSvH_->setText(ui::qt(telmoOneLiveData::doseRateUnitText()));
    liveTilesShow();
    refreshLabelFit();
    const std::initializer_list<std::pair<ui::Action*, const char16_t*>> menuTexts{
        {actMenuChangeLang_, ovText(u"Language")},
        {actMenuShowHitns_, ovText(u"Show hints")},
        {actMenuAutoUpdater_, ovText(u"Auto update")},
        {actMenuCheckUpdates_, ovText(u"Check for software updates")},
        {actMenuFirmwareUpdate_, ovText(u"Check for device updates")},
        {actMenuCustomerService_, ovText(u"Customer service")},
    };
    // The menu items show their actions' texts.
    for (const auto& [action, text] : menuTexts) {
        action->textSet(ovUiTranslated(text));
    }
    menuAbout_->setText(ovUiTranslated(u"About"));
    menuDateTimeFormat_->setText(ovUiTranslated(u"Date and Time"));
    lstThresholds_->setItemText(0, QStringLiteral(" ") + ui::qt(thresholdOffTextGet()));
    const std::pair<ui::Action*, OvString> seriesTitles[] = {
        {actCbActivity_, doseRateTitleGet()}, {actCbDose_, doseTitleGet()}, {actCbCpm_, cpmTitleGet()}};
    for (const auto& [action, title] : seriesTitles) {
        action->textSet(ui::qt(title));
    }
    startStopUpdate();
    // xgettext:no-c-format (a named place-holder, replaced below)
    OvString manualHint = ui::ov(ovUiTranslated(u"Open %deviceName% user guide"));
    textReplaceAll(manualHint, u"%deviceName%", u"TELMO ONE");
    actShowReferenceManual_->hintSet(ui::qt(manualHint));
    const std::initializer_list<actionTexts> actions{
        {actCbActivity_, nullptr, ovText(u"Ambient dose rate equivalent")},
        {actCbDose_, nullptr, ovText(u"Accumulated dose")},
        {actCbCpm_, nullptr, ovText(u"Counts Per Minute")},
        {actBtnResetDose_, ovText(u"reset dose"), ovText(u"Reset accumulated dose")},
        {actBtnSaveDeviceSettings_, ovText(u"save"), ovText(u"Apply new settings")},
        {actFileSaveGrid_, ovText(u"Export"), ovText(u"Export session data")},
        {actFileImportGrid_, ovText(u"Import"), ovText(u"Import session data")},
        {actBtnClear_, ovText(u"Clear"), ovText(u"Clear current session data")},
        {actBtnChartAutoScroll_, ovText(u"Horizontal scale"),
         ovText(u"Change the scale of horizontal axis")},
        {actBtnChartAxisRange_, ovText(u"Vertical scale"),
         ovText(u"Change the scale of vertical axis")},
        {actBtnShowAdditionalDataWindow_, ovText(u"Data"),
         ovText(u"Show additional data window for the chart")},
        {actBtnMagnifyUndo_, ovText(u"Zoom reset"), ovText(u"Zoom reset")},
        {actBtnGridAutoScroll_, ovText(u"Grid auto-scroll"),
         ovText(u"Scroll down the grid automatically")},
        {actShowReferenceManual_, ovText(u"User guide"), nullptr},
        {actShowDangerousLvl_, ovText(u"Radiation level"),
         ovText(u"How much radiation is dangerous?")},
        {actBntChartGrid_, ovText(u"Data mode"), ovText(u"Show chart or table")},
        {actMenu_, ovText(u"Refresh"), ovText(u"Application settings")},
    };
    for (const actionTexts& texts : actions) {
        if (texts.text != nullptr) {
            texts.action->textSet(ovUiTranslated(texts.text));
        }
        if (texts.hint != nullptr) {
            texts.action->hintSet(ovUiTranslated(texts.hint));
        }
    }
    gridHeadersSet();
    if (marks_->isEnabled()) {
        marks_->invalidate();
    }
    dateTimeMenu_->textsUpdate();
}

// The caption is never wrapped: a wider one moves the label left by what sticks out, counted
// from where the form put it, so running this again never moves it further. The label grows by
// as much, so that the caption ends where it would have ended without the move.
void TFrameTelmoOne::refreshLabelFit() {
    const OvString caption = ui::ov(ovUiTranslated(u"Refresh"));
    lblRefreshPeriod_->setText(ui::qt(caption));
    const float measured = textWidthGet(lblRefreshPeriod_->font(), caption);
    const float overhang =
        std::max(measured - static_cast<float>(refreshLabelDesign_.width()) - refreshLabelOverhang, 0.0f);
    ui::positionSet(lblRefreshPeriod_, static_cast<float>(refreshLabelDesign_.x()) - overhang,
                    static_cast<float>(refreshLabelDesign_.y()));
    // The caption may end that far past the label's designed edge, short of the edit beside it:
    // the label reaches there too, so no letter is cut.
    ui::widthSet(lblRefreshPeriod_, static_cast<float>(refreshLabelDesign_.width()) + overhang + refreshLabelOverhang);
}
