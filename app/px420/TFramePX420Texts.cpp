// The screen in the interface language: every caption and hint, then the displays the screen
// computes from its state, run at construction and after every language change.

#include "app/px420/TFramePX420.h"

#include "app/data/services/platformServices.h"
#include "app/px420/px420Language.h"
#include "app/px420/selectorColumns.h"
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
    actionTextsSet();
    // What the worker holds, not whether polling was asked for: a screen that only probes
    // is not connected.
    connectionStateUpdate(worker_.connectedGet());
    thresholdShow();
    if (!txtBattState_->text().isEmpty()) {
        batteryShow(charging_);
    }
    liveCaptionWidthFit(lblLiveSerResultNum_, ui::ov(captionFormat(u"Results", captionForm::colon)));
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
    actBtnShowReferenceManual_->hintSet(ovUiTranslated(u"Open %deviceName% user guide").replace(QStringLiteral("%deviceName%"), QStringLiteral("PX420")));
    actBtnShowReferenceManual_->textSet(ovUiTranslated(u"User guide"));
    seriesSelectorTextsRefresh();
}

void TFramePX420::captionsSet() {
    const std::initializer_list<std::pair<ui::MenuItem*, const char16_t*>> menuCaptions{
        {menuLang_, u"Language"},
        {menuShowHints_, u"Show hints"},
        {menuAbout_, u"About"},
        {menuAutoUpdt_, u"Auto update"},
        {menuCheckUpdt_, u"Check for software updates"},
        {menuCheckFwUpdt_, u"Check for device updates"},
        {menuDateTimeFormat_, u"Date and Time"},
        {menuCustomers_, u"Customer service"},
    };
    for (const auto& [item, text] : menuCaptions) {
        item->setText(ovUiTranslated(text));
    }
    gbLiveSecondaryRn_->setTitle(ovUiTranslated(u"Rn activity"));
    const std::initializer_list<labelCaption> labelCaptions{
        {lblDvcName_, u"PX420 Radon Radiometer", captionForm::plain},
        {lblLiveAvg_, u"Avg", captionForm::colon},
        {lblLiveMax_, u"Max", captionForm::colon},
        {lblLiveMin_, u"Min", captionForm::colon},
        {lblLiveTemperature_, u"Temp", captionForm::colon},
        {lblLiveHumidity_, u"RH", captionForm::colon},
        {txtBattery_, u"Battery", captionForm::colon},
        {lblSettings_, u"Settings", captionForm::plain},
        {lblStngsAudio_, u"Audio:", captionForm::plain},
        {lblStngsThresholds_, u"Threshold:", captionForm::plain},
        {lblSelectorNum_, u"Ser", captionForm::numero},
        {lblSelectorPoints_, u"Results", captionForm::plain},
        {lblSelectorAvg_, u"Avg", captionForm::radon},
        {lblSelectorMax_, u"Max", captionForm::radon},
        {lblSelectorSt_, u"Start Date", captionForm::plain},
        {lblSelectorEnd_, u"End Date", captionForm::plain},
        {lblSelectorDescr_, u"Description", captionForm::plain},
        {lblWriteDescr_, u"Edit the Series Description", captionForm::plain},
    };
    for (const labelCaption& caption : labelCaptions) {
        caption.label->setText(captionFormat(caption.text, caption.form));
    }
}

void TFramePX420::actionTextsSet() {
    startStopCaptionSet();
    actBtnStartStop_->hintSet(ovUiTranslated(measurementState_ == 1 ? u"Start new series of measurements"
                                                                    : u"Stop current series of measurements"));
    const std::initializer_list<actionCaption> actionCaptions{
        {actBtnDownload_, u"Download", u"Download saved series of measurements"},
        {actBtnDelete_, u"Delete", u"Delete saved series of measurements"},
        {actBtnAdvStngs_, u"Advanced", u"Show advanced settings"},
        {actBtnChartAutoScroll_, u"Horizontal scale", u"Change the scale of horizontal axis"},
        {actBtnChartAxisRange_, u"Vertical scale", u"Change the scale of vertical axis"},
        {actBtnMagnifyUndo_, u"Zoom reset", u"Zoom reset"},
        {actFileSave_, u"Export", u"Export session data"},
        {actFileLoad_, u"Import", u"Import session data"},
        {actBtnSerDescrEdit_, u"Description", u"Edit selected series of measurements description"},
        {actBtnSaveSessionDescr_, u"Apply", u"Apply new series of measurements description"},
        {actBtnDataMode_, u"Data mode", u"Show chart or table"},
        {actBtnMakrs_, u"Data", u"Show additional data window for the chart"},
        {actBtnConnection_, u"Establish connection", u"Attempt to establish connection with the device"},
        {actBtnMenu_, u"Settings", u"Application settings"},
        {actBtnClockSync_, u"Clock", u"Synchronize the device clock with your PC clock"},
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
