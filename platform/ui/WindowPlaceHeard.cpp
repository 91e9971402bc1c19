#include "platform/ui/WindowPlaceHeard.h"

#include "platform/ui/X11Display.h"

#include <QRect>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace ui {

namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// In the server's pixels, as Qt rounds them on a screen scaled by a fraction.
QRect serverPixelsOf(const QRect& rect, qreal scale) {
    return {qRound(rect.x() * scale), qRound(rect.y() * scale), qRound(rect.width() * scale),
            qRound(rect.height() * scale)};
}

// The same but for the pixel a screen scaled by a fraction rounds either way.
bool isAbout(const QRect& one, const QRect& other) {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    return near(one.x(), other.x()) && near(one.y(), other.y()) && near(one.width(), other.width()) &&
           near(one.height(), other.height());
}

} // namespace

bool isPlaceHeard(const QWindow& window, const QRect& heard) {
    xcb_connection_t* display = x11DisplayGet();
    if (display == nullptr || window.handle() == nullptr) {
        return true;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const Owned<xcb_get_geometry_reply_t> own(xcb_get_geometry_reply(display, xcb_get_geometry(display, id), nullptr),
                                              &std::free);
    if (own == nullptr) {
        return false;
    }
    const Owned<xcb_translate_coordinates_reply_t> inside(
        xcb_translate_coordinates_reply(display, xcb_translate_coordinates(display, id, own->root, 0, 0), nullptr),
        &std::free);
    return inside != nullptr && isAbout(QRect(inside->dst_x, inside->dst_y, own->width, own->height),
                                        serverPixelsOf(heard, window.devicePixelRatio()));
}

} // namespace ui
