#include "platform/ui/Button.h"

#include "platform/ui/EventFire.h"
#include "platform/ui/Form.h"

namespace ui {

Button::Button(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { clickHandle(); });
}

void Button::clickHandle() {
    if (auto* form = qobject_cast<Form*>(window()); form != nullptr && modalResult_ != 0) {
        form->modalResultSet(modalResult_);
    }
    eventFire(onClick);
}

} // namespace ui
