#include "framework/gui/widgets/OvUiTranslated.h"

#include "framework/gui/OvStringI18n.h"
#include "platform/ui/UiString.h"

QString ovUiTranslated(const OvString& text) {
    return ui::qt(OvStringI18n::instanceGet().translationGet(text));
}
