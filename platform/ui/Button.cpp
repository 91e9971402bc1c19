#include "platform/ui/Button.h"

#include "platform/ui/Action.h"
#include "platform/ui/Form.h"
#include "platform/ui/Hint.h"
#include "platform/uicore/OvGuardedCall.h"

namespace ui {

Button::Button(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { clickHandle(); });
}

void Button::clickHandle() {
    if (auto* form = qobject_cast<Form*>(window()); form != nullptr && modalResult_ != 0) {
        form->modalResultSet(modalResult_);
    }
    // A copy: the handler may delete the button.
    if (const std::function<void()> handler = onClick) {
        ovGuardedCall(handler);
    } else if (Action* action = actionOf(this); action != nullptr) {
        action->execute();
    }
}

void Button::actionSet(Action* action) {
    action->link(this, [this](const Action& linked) {
        setText(linked.textGet());
        hintSet(this, linked.hintGet());
        setEnabled(linked.enabledGet());
        setVisible(linked.visibleGet());
        setChecked(linked.checkedGet());
    });
}

} // namespace ui
