// The screen in the interface language: every caption and hint, then the displays the screen
// computes from its state, run at construction and after every language change.

#include "app/px420/TFramePX420.h"

#include "app/data/services/platformServices.h"
#include "app/px420/px420Language.h"
#include "app/px420/selectorColumns.h"
#include "app/shell/captionFit.h"
#include "framework/core/OvText.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/Action.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Placement.h"
#include "platform/ui/UiString.h"

#include <QGroupBox>
#include <QLabel>

#include <initializer_list>

namespace {

// How a translated caption is shown.
enum class captionForm { plain, colon, numero, radon };

struct labelCaption {
    QLabel* label;
    const char16_t* text;
    captionForm form;
};

struct actionCaption {
    ui::Action* action;
    const char16_t* text;
    const char16_t* hint;
};

QString captionFormat(const char16_t* text, captionForm form) {
    const QString word = ovUiTranslated(text);
    switch (form) {
    case captionForm::colon:
        return word + QLatin1Char(':');
    case captionForm::numero:
        return word + QStringLiteral(" \u2116");
    case captionForm::radon:
        return QStringLiteral("Rn ") + word;
    case captionForm::plain:
    default:
        return word;
    }
}

} // namespace

OvString TFramePX420::startShow() {
    return ui::ov(ovUiTranslated(u"Start"));
}

OvString TFramePX420::stopShow() {
    return ui::ov(ovUiTranslated(u"Stop"));
}

OvString TFramePX420::measurementWaitTextGet() {
    return ui::ov(ovUiTranslated(u"Wait for measurement complete"));
}

void TFramePX420::textsUpdate() {
    gridSetup();
    axisTitlesFromGrid();
    captionsSet();
    // The live tiles' captions stand at designed places: a longer word takes a smaller face.
    for (QLabel* caption : {lblLiveMax_, lblLiveAvg_, lblLiveMin_, lblLiveTemperature_, lblLiveHumidity_}) {
        captionFit(*caption, liveValueFontSize);
    }
    actionTextsSet();
    // What it shows, not whether polling was asked for: a screen that only probes is not
    // connected.
    connectionStateUpdate(connectedShown_);
    thresholdShow();
    if (!txtBattState_->text().isEmpty()) {
        batteryShow(charging_);
    }
    liveCaptionWidthFit(lblLiveSerResultNum_,
                        ui::ov(captionFormat(ovText(u"Results"), captionForm::colon)));
    liveCaptionWidthFit(lblLiveSince_, ui::ov(ovUiTranslated(u"Since:")));
    for (QLabel* heading : {lblSelectorNum_, lblSelectorPoints_, lblSelectorAvg_, lblSelectorMax_, lblSelectorSt_,
                            lblSelectorEnd_, lblSelectorDescr_}) {
        labelFontFit(*heading);
    }
    if (dateTimeMenu_) {
        dateTimeMenu_->textsUpdate();
    }
    if (!txtWaitForMeasurement_->text().isEmpty()) {
        txtWaitForMeasurement_->setText(ui::qt(measurementWaitTextGet()));
    }
    actBtnShowReferenceManual_->visibleSet(isLanguageRu());
    // xgettext:no-c-format (a named place-holder, replaced below)
    actBtnShowReferenceManual_->hintSet(ovUiTranslated(u"Open %deviceName% user guide").replace(QStringLiteral("%deviceName%"), QStringLiteral("PX420")));
    actBtnShowReferenceManual_->textSet(ovUiTranslated(u"User guide"));
    seriesSelectorTextsRefresh();
}

void TFramePX420::captionsSet() {
    const std::initializer_list<std::pair<ui::MenuItem*, const char16_t*>> menuCaptions{
        {menuLang_, ovText(u"Language")},
        {menuShowHints_, ovText(u"Show hints")},
        {menuAbout_, ovText(u"About")},
        {menuAutoUpdt_, ovText(u"Auto update")},
        {menuCheckUpdt_, ovText(u"Check for software updates")},
        {menuCheckFwUpdt_, ovText(u"Check for device updates")},
        {menuDateTimeFormat_, ovText(u"Date and Time")},
        {menuCustomers_, ovText(u"Customer service")},
    };
    for (const auto& [item, text] : menuCaptions) {
        item->setText(ovUiTranslated(text));
    }
    gbLiveSecondaryRn_->setTitle(ovUiTranslated(u"Rn activity"));
    const std::initializer_list<labelCaption> labelCaptions{
        {lblDvcName_, ovText(u"PX420 Radon Radiometer"), captionForm::plain},
        {lblLiveAvg_, ovText(u"Avg"), captionForm::colon},
        {lblLiveMax_, ovText(u"Max"), captionForm::colon},
        {lblLiveMin_, ovText(u"Min"), captionForm::colon},
        {lblLiveTemperature_, ovText(u"Temp"), captionForm::colon},
        {lblLiveHumidity_, ovText(u"RH"), captionForm::colon},
        {txtBattery_, ovText(u"Battery"), captionForm::colon},
        {lblSettings_, ovText(u"Settings"), captionForm::plain},
        {lblStngsAudio_, ovText(u"Audio:"), captionForm::plain},
        {lblStngsThresholds_, ovText(u"Threshold:"), captionForm::plain},
        {lblSelectorNum_, ovText(u"Ser"), captionForm::numero},
        {lblSelectorPoints_, ovText(u"Results"), captionForm::plain},
        {lblSelectorAvg_, ovText(u"Avg"), captionForm::radon},
        {lblSelectorMax_, ovText(u"Max"), captionForm::radon},
        {lblSelectorSt_, ovText(u"Start Date"), captionForm::plain},
        {lblSelectorEnd_, ovText(u"End Date"), captionForm::plain},
        {lblSelectorDescr_, ovText(u"Description"), captionForm::plain},
        {lblWriteDescr_, ovText(u"Edit the Series Description"), captionForm::plain},
    };
    for (const labelCaption& caption : labelCaptions) {
        caption.label->setText(captionFormat(caption.text, caption.form));
    }
}

void TFramePX420::actionTextsSet() {
    startStopCaptionSet();
    const std::initializer_list<actionCaption> actionCaptions{
        {actBtnDownload_, ovText(u"Download"), ovText(u"Download saved series of measurements")},
        {actBtnDelete_, ovText(u"Delete"), ovText(u"Delete saved series of measurements")},
        {actBtnAdvStngs_, ovText(u"Advanced"), ovText(u"Show advanced settings")},
        {actBtnChartAutoScroll_, ovText(u"Horizontal scale"),
         ovText(u"Change the scale of horizontal axis")},
        {actBtnChartAxisRange_, ovText(u"Vertical scale"),
         ovText(u"Change the scale of vertical axis")},
        {actBtnMagnifyUndo_, ovText(u"Zoom reset"), ovText(u"Zoom reset")},
        {actFileSave_, ovText(u"Export"), ovText(u"Export session data")},
        {actFileLoad_, ovText(u"Import"), ovText(u"Import session data")},
        {actBtnSerDescrEdit_, ovText(u"Description"),
         ovText(u"Edit selected series of measurements description")},
        {actBtnSaveSessionDescr_, ovText(u"Apply"),
         ovText(u"Apply new series of measurements description")},
        {actBtnDataMode_, ovText(u"Data mode"), ovText(u"Show chart or table")},
        {actBtnMakrs_, ovText(u"Data"), ovText(u"Show additional data window for the chart")},
        {actBtnConnection_, ovText(u"Establish connection"),
         ovText(u"Connect to the device plugged in now, also after opening a file or plugging it in again")},
        {actBtnMenu_, ovText(u"Settings"), ovText(u"Application settings")},
        {actBtnClockSync_, ovText(u"Clock"),
         ovText(u"Synchronize the device clock with your PC clock")},
    };
    for (const actionCaption& caption : actionCaptions) {
        caption.action->textSet(ovUiTranslated(caption.text));
        caption.action->hintSet(ovUiTranslated(caption.hint));
    }
}

// Exactly as wide as its caption.
void TFramePX420::liveCaptionWidthFit(QLabel* label, const OvString& caption) {
    label->setText(ui::qt(caption));
    ui::widthSet(label, textControlWidthGet(*label));
}
