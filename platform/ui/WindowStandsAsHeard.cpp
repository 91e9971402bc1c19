#include "platform/ui/WindowStandsAsHeard.h"

#include "platform/ui/X11Display.h"

#include <QPoint>
#include <QRect>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace ui {

namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

struct StateAtoms {
    xcb_atom_t state = XCB_ATOM_NONE;
    // The states a window manager holds a window in, giving back a place it took.
    std::array<xcb_atom_t, 4> held{};
};

// Asked of the server once for each display.
const StateAtoms& atomsGet(xcb_connection_t* display) {
    static xcb_connection_t* askedOf = nullptr;
    static StateAtoms atoms;
    if (askedOf != display) {
        askedOf = display;
        atoms.state = x11AtomGet(display, "_NET_WM_STATE");
        atoms.held = {x11AtomGet(display, "_NET_WM_STATE_MAXIMIZED_VERT"),
                      x11AtomGet(display, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                      x11AtomGet(display, "_NET_WM_STATE_FULLSCREEN"), x11AtomGet(display, "_NET_WM_STATE_HIDDEN")};
    }
    return atoms;
}

// Whether the window manager holds the window in a state of its own (maximised, full-screen,
// minimised) as the server has it now: Qt may not have heard it yet.
bool isHeldInAState(xcb_connection_t* display, xcb_window_t window) {
    const StateAtoms& atoms = atomsGet(display);
    const std::vector<std::uint32_t> states = x11ItemsGet(display, window, atoms.state, XCB_ATOM_ATOM, 64);
    return std::any_of(states.begin(), states.end(), [&](std::uint32_t state) {
        return std::find(atoms.held.begin(), atoms.held.end(), state) != atoms.held.end();
    });
}

// In the server's pixels, as Qt rounds them on a screen scaled by a fraction.
QRect serverPixelsOf(const QRect& rect, qreal scale) {
    return {qRound(rect.x() * scale), qRound(rect.y() * scale), qRound(rect.width() * scale),
            qRound(rect.height() * scale)};
}

// The same but for the pixel a screen scaled by a fraction rounds either way.
bool isNear(int one, int other) {
    return std::abs(one - other) <= 1;
}

bool isAbout(const QRect& one, const QRect& other) {
    return isNear(one.x(), other.x()) && isNear(one.y(), other.y()) && isNear(one.width(), other.width()) &&
           isNear(one.height(), other.height());
}

bool isPlaceHeard(xcb_connection_t* display, xcb_window_t window, const QRect& heard) {
    const Owned<xcb_get_geometry_reply_t> own(xcb_get_geometry_reply(display, xcb_get_geometry(display, window), nullptr),
                                              &std::free);
    if (own == nullptr) {
        return false;
    }
    const Owned<xcb_translate_coordinates_reply_t> inside(
        xcb_translate_coordinates_reply(display, xcb_translate_coordinates(display, window, own->root, 0, 0), nullptr),
        &std::free);
    return inside != nullptr && isAbout(QRect(inside->dst_x, inside->dst_y, own->width, own->height), heard);
}

} // namespace

bool isStandingAsHeard(const QWindow& window, const QRect& heard) {
    xcb_connection_t* display = x11DisplayGet();
    if (display == nullptr || window.handle() == nullptr) {
        return true;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    return !isHeldInAState(display, id) && isPlaceHeard(display, id, serverPixelsOf(heard, window.devicePixelRatio()));
}

bool isInsideReadWhereHeard(const QWindow& window, const QRect& heard, const QPoint& read) {
    const QRect server = serverPixelsOf(heard, window.devicePixelRatio());
    return isNear(server.x(), read.x()) && isNear(server.y(), read.y());
}

} // namespace ui
