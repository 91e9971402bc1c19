#include "framework/gui/widgets/OvCoreGuiUtilities.h"

#include "platform/ui/Measure.h"
#include "platform/ui/UiString.h"

namespace OvCoreGuiUtilities {

QRectF canvasTextRectGet(const ui::Measure* canvas, const OvString& text, bool wordWrap,
                         const QRectF& bounds) {
    if (canvas == nullptr) {
        return bounds;
    }
    return canvas->textRect(ui::qt(text), wordWrap, bounds);
}

QRectF fontTextRectGet(const QFont& font, const OvString& text, bool wordWrap,
                       const QRectF& bounds) {
    return ui::Measure::fontTextRect(font, ui::qt(text), wordWrap, bounds);
}

QRectF controlTextRectGet(const QWidget& control, const OvString& text, bool wordWrap,
                          const QRectF& bounds) {
    return ui::Measure::controlTextRect(control, ui::qt(text), wordWrap, bounds);
}

} // namespace OvCoreGuiUtilities
