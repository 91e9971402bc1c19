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
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace ui {

struct FrameAnnounced {
    // In the program's pixels, rounded as Qt rounds the frame it reads once the window is framed.
    QMargins margins;
    // As announced, in the screen's pixels, which the program's are scaled to by the ratio.
    QMargins native;
    qreal ratio = 1;

    // Whether the frame of a window of that inside, in the program's pixels, is as large as the
    // area one way or both in the screen's: on a screen scaled by a fraction, the program's
    // pixels are rounded, and a size that leaves the area a pixel may fill it there.
    bool isFilling(const QSize& inside, const QRect& area) const;
};

std::optional<FrameAnnounced> frameAnnouncedAsk(const QWidget& window);

} // namespace ui
