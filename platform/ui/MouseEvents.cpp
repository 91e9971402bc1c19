#include "platform/ui/MouseEvents.h"

#include "platform/uicore/OvGuardedCall.h"

#include <QMouseEvent>

#include <utility>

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
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        clickPress(*mouse);
        if (const auto handler = onMouseDown) {
            const QPointF at = mouse->position();
            ovGuardedCall([&] { handler(mouse->button(), mouse->modifiers(), at.x(), at.y()); });
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        clickRelease(*static_cast<const QMouseEvent*>(event));
        break;
    default:
        break;
    }
    return false;
}

// Another button's press or release, the left held or not, is no part of the left's click.
void MouseEvents::clickPress(const QMouseEvent& press) {
    if (press.button() == Qt::LeftButton) {
        leftPressed_ = press.type() == QEvent::MouseButtonPress;
    }
}

void MouseEvents::clickRelease(const QMouseEvent& release) {
    if (release.button() != Qt::LeftButton) {
        return;
    }
    const bool pressed = std::exchange(leftPressed_, false);
    const auto* widget = static_cast<const QWidget*>(parent());
    if (!pressed || !widget->rect().contains(release.position().toPoint())) {
        return;
    }
    if (const std::function<void()> handler = onClick) {
        ovGuardedCall(handler);
    }
}

MouseEvents* mouseEvents(QWidget* widget) {
    if (MouseEvents* made = mouseEventsFind(*widget); made != nullptr) {
        return made;
    }
    return new MouseEvents(widget);
}

MouseEvents* mouseEventsFind(const QWidget& widget) {
    return widget.findChild<MouseEvents*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace ui
