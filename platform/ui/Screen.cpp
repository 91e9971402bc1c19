#include "platform/ui/Screen.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace ui {

namespace {

std::optional<QPoint>& mousePosOverridden() {
    static std::optional<QPoint> position;
    return position;
}

bool isQtPart(const QWidget* widget) {
    const QString name = widget->objectName();
    return name.isEmpty() || name.startsWith(QLatin1String("qt_"));
}

} // namespace

QSizeF Screen::sizeGet() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? QSizeF(screen->geometry().size()) : QSizeF(0, 0);
}

QWidget* Screen::controlAt(QPoint globalPoint) {
    QWidget* widget = QApplication::widgetAt(globalPoint);
    while (widget != nullptr && !widget->isWindow() && isQtPart(widget)) {
        widget = widget->parentWidget();
    }
    return widget;
}

QPoint Screen::mousePos() {
    return mousePosOverridden().value_or(QCursor::pos());
}

std::optional<QPoint> Screen::mousePosOverride(std::optional<QPoint> position) {
    return std::exchange(mousePosOverridden(), position);
}

bool Screen::popupOpen() {
    return QApplication::activePopupWidget() != nullptr;
}

} // namespace ui
