#pragma once
// The screen as the forms and the hint manager see it: its size, the area of each screen that
// panels leave to windows (a test may set what they take), the control under a point, the
// mouse position and its buttons (a test may set them), and whether a menu or drop-down list is
// open.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSizeF>
#include <QWidget>

#include <optional>

class QScreen;

namespace ui {

class Screen {
public:
    // The size of the primary screen in logical pixels; (0, 0) when there is none.
    static QSizeF sizeGet();

    // The screen's geometry less what the panels docked at its edges take (or the margins a
    // test set); empty for none.
    static QRect availableGet(const QScreen* screen);
    // The area a window manager surely leaves to windows on the screen: the available one where
    // it is the only screen; where there are several, the whole screen, as Qt's area is a guess
    // then, one work area for the whole desktop, which cannot say on which a panel stands.
    static QRect trustedGet(const QScreen& screen);
    // Whether a window of the bounds stands on the screen as it is: its top edge on the screen,
    // where its title bar is taken, on no other screen, and no larger than the available area. A
    // place the window manager lets a window keep, partly under a panel or past the screen's edge.
    static bool isStandingOn(const QScreen& screen, const QRect& bounds);
    // The attached screen whose available area shows most of the bounds; null when none does.
    static QScreen* showingGet(const QRect& bounds);
    // The available area of the screen showing most of the bounds, or of the primary screen
    // where none does; empty without a screen.
    static QRect availableOf(const QRect& bounds);
    // Sets the margins taken off every screen's edges in place of the platform's panels (the
    // offscreen platform has none); none gives them back. Returns the one it replaces.
    static std::optional<QMargins> panelsOverride(std::optional<QMargins> margins);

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
    // Whether a mouse button is down now, as the window system has it, or as a test set it. A
    // window manager that moves a window with the mouse takes the press itself: Qt never hears
    // of it, and has the buttons up.
    static bool mouseButtonsDown();
    // Sets what mouseButtonsDown answers; none gives it back to the mouse. Returns the one it
    // replaces.
    static std::optional<bool> mouseButtonsDownOverride(std::optional<bool> down);

    // Whether a menu or a combo box's drop-down list is open.
    static bool popupOpen();
};

} // namespace ui
