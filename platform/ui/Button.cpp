#include "platform/ui/Button.h"

#include "platform/ui/Action.h"
#include "platform/ui/EventFire.h"
#include "platform/ui/Form.h"
#include "platform/ui/Hint.h"

namespace ui {

Button::Button(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { clickHandle(); });
}

void Button::clickHandle() {
    if (auto* form = qobject_cast<Form*>(window()); form != nullptr && modalResult_ != 0) {
        form->modalResultSet(modalResult_);
    }
    if (onClick) {
        eventFire(onClick);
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
