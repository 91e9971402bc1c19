#include "platform/ui/Button.h"

#include "platform/ui/Form.h"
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
    }
}

} // namespace ui
