#include "platform/ui/WindowInputDrop.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

namespace ui {

namespace {

// The window a popup was opened from, through the popups it was opened over.
const QWidget* ownerWindow(const QWidget& widget) {
    const QWidget* window = widget.window();
    while (window->windowType() == Qt::Popup && window->parentWidget() != nullptr) {
        window = window->parentWidget()->window();
    }
    return window;
}

} // namespace

WindowInputDrop::WindowInputDrop(const QWidget& window) : window_(window) {}

bool WindowInputDrop::isDropped(const QObject& receiver) const {
    return receiver.isWidgetType() && ownerWindow(static_cast<const QWidget&>(receiver)) == &window_;
}

void WindowInputDrop::droppingShow() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void WindowInputDrop::droppingEnd() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace ui
