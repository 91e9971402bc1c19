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

// Only a failure waits this long: a window manager answers in far less, even on a busy machine.
constexpr int windowManagerPatienceMs = 60'000;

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
// _NET_MOVERESIZE_WINDOW, as a pager or a script moves a window, and resizes it where a size is
// given: with north-west gravity the place is the frame's, with static gravity the inside's; the
// size is the inside's. In the X server's pixels.
enum class gravity { northWest = 1, staticPlace = 10 };
void moveResizeAsk(const QWidget& window, gravity by, const QPoint& at, const QSize& size = {});
// _NET_ACTIVE_WINDOW from a pager: shown again where minimised, and raised.
void activateAsk(const QWidget& window);
// The window manager names it its active window, or says it has the focus.
bool isActive(const QWidget& window);
// Waits until the window manager has handled every request and every input sent before: asked to
// change a state of a window it manages, of the test's own (whether a task bar lists it), it does so
// in turn. False where it never does.
bool windowManagerCaughtUp(const QWidget& managed);
// Waits until the program has taken in every event the X server sent it before: a property of
// the window's own, changed now, is heard after them. A window manager's answer the server holds
// already may yet be on its way to the program, and what the program does once it hears it (asks
// the window manager in turn) come after a request the test sends next. False where it never
// hears it.
bool programCaughtUp(const QWidget& window);
// Whether the mouse at the middle of the window's title bar reaches it, no other window stacked
// above it there: a window manager may name a window active before it has raised it (metacity).
bool isUppermostAtTitleBar(const QWidget& window);
// A double click of the first button at the middle of the window's title bar.
void titleBarDoubleClick(const QWidget& window);
// The title bar held near its middle with the first button and dragged by the given distance, in
// the X server's pixels.
void titleBarDrag(const QWidget& window, const QPoint& by);

} // namespace shelltest
