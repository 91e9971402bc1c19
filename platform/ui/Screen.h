#pragma once
// The screen as the forms and the hint manager see it: its size, the control under a point,
// the mouse position (a test may set it) and whether a menu or drop-down list is open.

#include <QPoint>
#include <QSizeF>
#include <QWidget>

#include <optional>

namespace ui {

class Screen {
public:
    // The size of the primary screen in logical pixels; (0, 0) when there is none.
    static QSizeF sizeGet();

    // The control under the global point: Qt's own parts of a control (no objectName, or a
    // "qt_" one, such as a spin box's line edit) give the named control they belong to.
    // Null over no window or a window transparent to the mouse.
    static QWidget* controlAt(QPoint globalPoint);
    // The control of the window under the global point, as the window's own hit test finds
    // it, Qt's own parts climbing as above: the window itself over its bare background, null
    // outside it, where another window covers it or while it is hidden. A window that lets
    // the mouse through (a hint) covers nothing.
    static QWidget* controlAt(const QWidget& window, QPoint globalPoint);

    // The mouse position in global coordinates, or the one a test set.
    static QPoint mousePos();
    // Sets the position mousePos answers; none gives it back to the mouse. Returns the one
    // it replaces.
    static std::optional<QPoint> mousePosOverride(std::optional<QPoint> position);

    // Whether a menu or a combo box's drop-down list is open.
    static bool popupOpen();
};

} // namespace ui
