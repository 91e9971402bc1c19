#include "app/telmoone/telmoOneQuestions.h"

#include "framework/core/OvText.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/MessageBox.h"

#include <QString>

namespace {

const QString questionTitle = QStringLiteral("TELMO ONE");

int answerGet(const char16_t* question, ui::BoxButtons buttons) {
    return ui::messageBox(ovUiTranslated(question), questionTitle, buttons, ui::BoxIcon::question, ui::idYes);
}

} // namespace

bool telmoOneAnsweredYes(const char16_t* question) {
    return answerGet(question, ui::BoxButtons::yesNo) == ui::idYes;
}

bool telmoOneUnsavedDropConfirm(const std::function<bool()>& save) {
    switch (answerGet(ovText(u"Do you want to save it?"), ui::BoxButtons::yesNoCancel)) {
    case ui::idYes:
        return save();
    case ui::idNo:
        return true;
    default:
        return false;
    }
}
