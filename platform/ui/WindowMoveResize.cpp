#include "platform/ui/WindowMoveResize.h"

#include "platform/ui/X11Display.h"

#include <QPoint>
#include <QSize>
#include <QWidget>
#include <QWindow>

#include <cstdint>

namespace ui {

namespace {

constexpr std::uint32_t northWest = 1;
// x, y, width and height given.
constexpr std::uint32_t allGiven = 0xfU << 8;
constexpr std::uint32_t fromApplication = 1U << 12;

std::uint32_t nativeOf(int logical, qreal ratio) {
    return static_cast<std::uint32_t>(qRound(logical * ratio));
}

} // namespace

void moveResizeAsk(const QWidget& window, const QPoint& frameAt, const QSize& inside) {
    xcb_connection_t* display = x11DisplayGet();
    const QWindow* handle = window.windowHandle();
    if (display == nullptr || handle == nullptr || !window.isVisible()) {
        return;
    }
    const qreal ratio = handle->devicePixelRatio();
    x11RootMessageSend(display, static_cast<std::uint32_t>(window.winId()), "_NET_MOVERESIZE_WINDOW",
                       {northWest | allGiven | fromApplication, nativeOf(frameAt.x(), ratio),
                        nativeOf(frameAt.y(), ratio), nativeOf(inside.width(), ratio),
                        nativeOf(inside.height(), ratio)});
}

} // namespace ui
