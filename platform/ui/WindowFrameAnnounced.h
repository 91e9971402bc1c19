#pragma once
// The frame the window manager is to give a window it has not mapped yet, asked of it before the
// window first shows (_NET_REQUEST_FRAME_EXTENTS), so that the window's first size leaves room for
// its frame. Mapped larger than the screen holds with its frame, a window may be given that size
// back by the window manager later, though it was fitted meanwhile (xfwm4, at the next drag).
//
// The answer comes as a property of the window, which is waited for a short while: a window
// manager may say it answers and not do so before the map (fluxbox). Nothing off X11, without a
// window manager that answers, or before the window has a native window.

#include <QMargins>

#include <optional>

class QWidget;

namespace ui {

// In the program's pixels.
std::optional<QMargins> frameAnnouncedAsk(const QWidget& window);

} // namespace ui
