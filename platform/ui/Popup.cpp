#include "platform/ui/Popup.h"

#include "platform/uicore/OvGuardedCall.h"

namespace ui {

Popup::Popup(QWidget* owner)
    // The tool tip kind of tool window: no platform activates it, and it is placed where asked
    // (also on Wayland, where plain tool windows cannot be placed).
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                         Qt::WindowTransparentForInput) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Popup::placementRectangleSet(const QRect& rectangle) {
    placementRectangle_ = rectangle;
    setGeometry(rectangle);
}

void Popup::open() {
    setGeometry(placementRectangle_);
    show();
}

void Popup::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A copy: the handler may delete the popup.
    if (const std::function<void()> handler = onClosePopup) {
        ovGuardedCall(handler);
    }
}

} // namespace ui
