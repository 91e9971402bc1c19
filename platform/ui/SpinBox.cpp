#include "platform/ui/SpinBox.h"

#include "platform/ui/EventFire.h"

namespace ui {

SpinBox::SpinBox(QWidget* parent) : QSpinBox(parent) {
    // A typed number counts once it is committed, not at each digit on the way.
    setKeyboardTracking(false);
    connect(this, &QSpinBox::valueChanged, this, [this] { eventFire(onChange); });
}

} // namespace ui
