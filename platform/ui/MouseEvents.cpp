#include "platform/ui/MouseEvents.h"

#include "platform/uicore/OvGuardedCall.h"

#include <QMouseEvent>

namespace ui {

MouseEvents::MouseEvents(QWidget* widget) : QObject(widget) {
    widget->installEventFilter(this);
}

bool MouseEvents::eventFilter(QObject* watched, QEvent* event) {
    if (watched != parent()) {
        return false;
    }
    // Copies: a handler may delete the widget, and with it these events.
    switch (event->type()) {
    case QEvent::Enter:
        if (const std::function<void()> handler = onMouseEnter) {
            ovGuardedCall(handler);
        }
        break;
    case QEvent::Leave:
        if (const std::function<void()> handler = onMouseLeave) {
            ovGuardedCall(handler);
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (const auto handler = onMouseDown) {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            const QPointF at = mouse->position();
            ovGuardedCall([&] { handler(mouse->button(), mouse->modifiers(), at.x(), at.y()); });
        }
        break;
    default:
        break;
    }
    return false;
}

MouseEvents* mouseEvents(QWidget* widget) {
    if (auto* made = widget->findChild<MouseEvents*>(QString(), Qt::FindDirectChildrenOnly); made != nullptr) {
        return made;
    }
    return new MouseEvents(widget);
}

} // namespace ui
