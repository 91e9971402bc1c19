#pragma once
// The window's frame placed and its inside sized in one request to the window manager, as an
// application asks it (_NET_MOVERESIZE_WINDOW, north-west gravity: the place is the frame's).
// Qt's own request names the inside's place, which a window manager may drop where it is the one
// the window has (xfwm4), taking the request for a resize alone.

class QPoint;
class QSize;
class QWidget;

namespace ui {

// In the program's pixels; nothing off X11 or before the window is on the screen.
void moveResizeAsk(const QWidget& window, const QPoint& frameAt, const QSize& inside);

} // namespace ui
