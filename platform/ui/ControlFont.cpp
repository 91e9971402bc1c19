#include "platform/ui/ControlFont.h"

#include "platform/ui/Text.h"

namespace ui {

// A control gone reads as size 0 and takes nothing.

qreal ControlFont::sizeGet() const {
    return control_ != nullptr ? fontSizeGet(control_) : 0;
}

void ControlFont::sizeSet(qreal pixels) {
    if (control_ != nullptr) {
        fontSizeSet(control_, pixels);
    }
}

} // namespace ui
