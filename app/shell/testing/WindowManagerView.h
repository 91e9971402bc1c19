#pragma once
// The window manager's side of a window, as the X server holds it, and the requests a user makes
// of the window manager: by the title bar, as a pager or a task bar sends them, or by a drag.
// For the suites that run under a window manager (scripts/tests/window-manager-test.sh).

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace shelltest {

struct ManagedView {
    // Its inside on the screen.
    QRect inside;
    // _NET_FRAME_EXTENTS: the frame the window manager gives it.
    QMargins frame;
    // _NET_WM_STATE, by the atoms' names.
    QStringList states;
};

ManagedView managedViewGet(const QWidget& window);
QRect frameIn(const ManagedView& view);
bool isMaximisedIn(const ManagedView& view);

// The window manager the suite runs under, as the script names it.
QString windowManagerName();

// _NET_WM_STATE's actions on both maximised states, as a pager asks them.
enum class stateAction { remove = 0, add = 1, toggle = 2 };
void maximisedStateAsk(const QWidget& window, stateAction action);
// As a task bar minimises a window (WM_CHANGE_STATE to the iconic state).
void minimiseAsk(const QWidget& window);
// _NET_MOVERESIZE_WINDOW, as a pager or a script moves and resizes a window: the frame's place
// and the inside's size.
void moveResizeAsk(const QWidget& window, const QRect& frameAt);
// A double click of the first button at the middle of the window's title bar.
void titleBarDoubleClick(const QWidget& window);
// The title bar held at its middle with the first button and dragged by the given distance, in
// the X server's pixels.
void titleBarDrag(const QWidget& window, const QPoint& by);

} // namespace shelltest
