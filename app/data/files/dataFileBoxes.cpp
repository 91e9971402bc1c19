#include "app/data/files/dataFileBoxes.h"

#include "framework/core/OvLocale.h"
#include "framework/gui/OvStringI18n.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiString.h"

namespace {

QString translatedWith(const char16_t* pattern, const OvString& argument) {
    const OvString translation = OvStringI18n::instanceGet().translationGet(pattern);
    return ui::qt(
        OvString::format(OvLocale::defaultGet(), translation.c_str(), OvVariant(argument)));
}

void errorTell(const QString& text) {
    ui::messageBox(text, ovUiTranslated(u"Error"), ui::BoxButtons::ok, ui::BoxIcon::error, ui::idOk);
}

} // namespace

bool overwriteConfirm(const OvString& pathText) {
    const QString text =
        translatedWith(u"File %s already exists.\nDo you want to overwrite it?", pathText);
    return ui::messageBox(text, ovUiTranslated(u"Confirm"), ui::BoxButtons::okCancel,
                          ui::BoxIcon::question, ui::idOk) == ui::idOk;
}

void unknownExtensionTell(const OvString& pathText) {
    errorTell(translatedWith(
        u"The file %s cannot be saved: its extension is none of the offered file types.",
        pathText));
}

void xlsErrorTell(const OvString& message) {
    errorTell(ui::qt(message));
}

void dataFileIncorrectTell() {
    errorTell(ovUiTranslated(u"Data file incorrect"));
}

void saveFailedTell(const OvString& pathText, const OvString& reason) {
    const QString told = translatedWith(u"Failed to save the file %s.", pathText);
    errorTell(reason.empty() ? told : told + u'\n' + ui::qt(reason));
}
