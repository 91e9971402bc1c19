#pragma once
// Whether a top-level window stands on the X server as the program has heard it does: in the
// normal state, its inside where heard. A window manager's events may still be on their way while
// it has done its next step (on a busy machine, a maximise's last step heard once the window
// manager has restored the window again, or a restore heard once it has maximised it again): what
// the program does for a place it heard may then meet the window elsewhere, or held maximised.
// Its next event tells. Qt's window hears of a place before its widget does.
//
//   if (ui::isStandingAsHeard(*window.windowHandle(), window.geometry())) { ... }

class QPoint;
class QRect;
class QWindow;

namespace ui {

// The inside's place heard, in Qt's pixels. Always where there is no X11 display or the window is
// not yet made (nothing comes later there); never where the server has lost the window.
bool isStandingAsHeard(const QWindow& window, const QRect& heard);

// Whether the inside's place read of the server (in its pixels) is the one heard: read later than
// the window was found standing so, it may be a step the window manager has made since.
bool isInsideReadWhereHeard(const QWindow& window, const QRect& heard, const QPoint& read);

} // namespace ui
