// The firmware dialog's boxes: one error text with a number for every failure on the firmware
// road, the information box, the report of a flashing's outcome and the warning before it.

#include "app/update/dialog/TFrmFirmwareUpdt.h"

#include "app/update/dialog/TFrmUpdtWrngMsg.h"
#include "platform/ui/Button.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvText.h"
#include "framework/gui/OvStringI18n.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiString.h"

#include <utility>

namespace {

void firmwareBoxShow(const OvString& text, ui::BoxIcon icon) {
    ui::messageBox(ui::qt(text), ovUiTranslated(u"Firmware update"), ui::BoxButtons::ok, icon, ui::idOk);
}

// The error code that reports a flashing outcome other than success.
std::int32_t outcomeErrorCode(std::int32_t outcome) {
    switch (outcome) {
    case 2:
        return 7;
    case 3:
        return 6;
    case 4:
        return 8;
    case 5:
        return 9;
    case 7:
        return 10;
    default:
        return 11;
    }
}

constexpr std::int32_t flashSucceeded = 1;
// The bootloader answered, but this program does not write firmware: no connection or later
// try changes that, so the box says so in place of the Internet hint.
constexpr std::int32_t notProvidedCode = 10;

} // namespace

void TFrmFirmwareUpdt::errorShow(std::int32_t code) {
    if (silent) {
        return;
    }
    const char16_t* reason =
        code == notProvidedCode
            ? ovText(u"This program does not write firmware into the instrument")
            : ovText(u"Please check your Internet connection or try again later");
    const OvString text =
        OvString::format(OvLocale::defaultGet(), u"%s.\n%s: %d.", catalogueText(reason),
                         catalogueText(ovText(u"Error code")), code);
    firmwareBoxShow(text, ui::BoxIcon::error);
}

void TFrmFirmwareUpdt::errorCodeShow1() {
    errorShow(1);
}

void TFrmFirmwareUpdt::errorCodeShow2() {
    errorShow(2);
}

void TFrmFirmwareUpdt::errorCodeShow100() {
    errorShow(100);
}

void TFrmFirmwareUpdt::messageShow(const OvString& text) {
    firmwareBoxShow(text, ui::BoxIcon::information);
}

void TFrmFirmwareUpdt::outcomeReport(std::int32_t outcome) {
    if (outcome == flashSucceeded) {
        messageShow(catalogueText(ovText(u"Device has been updated successfully.")));
    } else {
        errorShow(outcomeErrorCode(outcome));
    }
}

void TFrmFirmwareUpdt::warningShow(const OvString& caption, const OvString& text) {
    TFrmUpdtWrngMsg box(nullptr);
    box.modalShow(caption, text, catalogueText(ovText(u"Continue")));
}

void TFrmFirmwareUpdt::instrumentMissingTold() {
    ++instrumentsMissing_;
    instrumentOffline_ = true;
    btnUpdate_->setEnabled(false);
    offerSentenceShow(false);
}

void TFrmFirmwareUpdt::instrumentConnectedTold(bool sameInstrument) {
    instrumentReplaced_ = instrumentReplaced_ || (instrumentOffline_ && !sameInstrument);
    instrumentOffline_ = false;
    if (!updateRoadRunning_) {
        updateButtonSet();
    }
}

bool TFrmFirmwareUpdt::instrumentLostTell() {
    if (!instrumentGone()) {
        return false;
    }
    instrumentMissingReport();
    return true;
}

void TFrmFirmwareUpdt::instrumentMissingReport() {
    instrumentMissingTold();
    // The screen's pause may have told it already.
    if (std::exchange(instrumentMissingShown_, true)) {
        return;
    }
    firmwareBoxShow(notConnectedText(), ui::BoxIcon::error);
}

OvString TFrmFirmwareUpdt::catalogueText(const char16_t* text) {
    return OvStringI18n::instanceGet().translationGet(text, OvString::null());
}
