#include "platform/ui/WindowInputDrop.h"

#include "platform/ui/MouseEvents.h"
#include "platform/ui/Slider.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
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

// The control's release as though the mouse had left it first: it comes up, a move back onto
// it presses it no more, and the user's own release clicks nothing.
void releaseOffSend(QWidget& control) {
    const QPointF off(-1, -1);
    QMouseEvent release(QEvent::MouseButtonRelease, off, control.mapToGlobal(off), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&control, &release);
}

// Whether a press made before the drop may be under way on what a release clicks: a button down
// (by its mouse or its space bar), a widget clicked through its mouse events with the left
// pressed, or a switch, which a release off it leaves as it is. A drag's press (a slider's, a
// scroll bar's) ends with its own release.
bool isClickUnderWay(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control); button != nullptr && button->isDown()) {
        return true;
    }
    if (const MouseEvents* events = mouseEventsFind(control); events != nullptr && events->isLeftPressed()) {
        return true;
    }
    return qobject_cast<const Slider*>(&control) != nullptr;
}

} // namespace

WindowInputDrop::WindowInputDrop(const QWidget& window) : window_(window) {}

bool WindowInputDrop::isDropped(const QObject& receiver) const {
    return receiver.isWidgetType() && ownerWindow(static_cast<const QWidget&>(receiver)) == &window_;
}

void WindowInputDrop::droppingShow() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Releases pass; one would click what was pressed before.
    for (QWidget* control : QApplication::allWidgets()) {
        if (ownerWindow(*control) == &window_ && isClickUnderWay(*control)) {
            releaseOffSend(*control);
        }
    }
}

void WindowInputDrop::droppingEnd() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace ui
