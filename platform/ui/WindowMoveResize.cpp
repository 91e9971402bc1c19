#include "platform/ui/WindowMoveResize.h"

#include "platform/ui/X11Display.h"

#include <QPoint>
#include <QSize>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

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
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = x11AtomGet(display, "_NET_MOVERESIZE_WINDOW");
    message.data.data32[0] = northWest | allGiven | fromApplication;
    message.data.data32[1] = nativeOf(frameAt.x(), ratio);
    message.data.data32[2] = nativeOf(frameAt.y(), ratio);
    message.data.data32[3] = nativeOf(inside.width(), ratio);
    message.data.data32[4] = nativeOf(inside.height(), ratio);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    xcb_send_event(display, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(display);
}

} // namespace ui
