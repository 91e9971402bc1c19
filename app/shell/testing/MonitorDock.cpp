#include "app/shell/testing/MonitorDock.h"

#include "app/shell/testing/WindowManagerView.h"

#include "platform/ui/X11Display.h"
#include "platform/ui/testing/X11Replies.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>

namespace shelltest {

namespace {

using uitest::atomGet;
using uitest::owned;

void cardinalsSet(xcb_connection_t* display, xcb_window_t window, const char* name, const std::uint32_t* values,
                  std::uint32_t count) {
    xcb_change_property(display, XCB_PROP_MODE_REPLACE, window, atomGet(display, name), XCB_ATOM_CARDINAL, 32, count,
                        values);
}

// Another monitor above the bounds, within their width. The two-monitor suites run unscaled: Qt's
// places are the server's pixels.
bool isBelowAMonitor(const QRect& bounds) {
    const QRect above(bounds.left(), 0, bounds.width(), bounds.top());
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen* screen) { return screen->geometry().intersects(above); });
}

bool isViewable(xcb_connection_t* display, xcb_window_t window) {
    const auto attributes =
        owned(xcb_get_window_attributes_reply(display, xcb_get_window_attributes(display, window), nullptr));
    return attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace

MonitorDock::MonitorDock(const QRect& monitor, int height) : bounds_(monitor.topLeft(), QSize(monitor.width(), height)) {
    xcb_connection_t* display = ui::x11DisplayGet();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(display)).data;
    window_ = xcb_generate_id(display);
    const std::uint32_t background = screen->black_pixel;
    xcb_create_window(display, XCB_COPY_FROM_PARENT, window_, screen->root, static_cast<std::int16_t>(bounds_.x()),
                      static_cast<std::int16_t>(bounds_.y()), static_cast<std::uint16_t>(bounds_.width()),
                      static_cast<std::uint16_t>(bounds_.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, &background);
    const xcb_atom_t dock = atomGet(display, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(display, XCB_PROP_MODE_REPLACE, window_, atomGet(display, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &dock);
    // Its top reserved along the monitor's width alone, and the whole height for a window manager
    // that reads only the older strut. A strut counts from the desktop's edge: along a monitor
    // below another it would take that one's room too, and a desktop's panel there reserves none.
    if (!isBelowAMonitor(bounds_)) {
        const auto top = static_cast<std::uint32_t>(bounds_.bottom() + 1);
        const std::array<std::uint32_t, 12> partial{0, 0, top, 0, 0, 0, 0, 0, static_cast<std::uint32_t>(bounds_.left()),
                                                    static_cast<std::uint32_t>(bounds_.right()), 0, 0};
        cardinalsSet(display, window_, "_NET_WM_STRUT_PARTIAL", partial.data(), partial.size());
        cardinalsSet(display, window_, "_NET_WM_STRUT", partial.data(), 4);
    }
    xcb_map_window(display, window_);
    xcb_flush(display);
    EXPECT_TRUE(QTest::qWaitFor([&] { return isViewable(display, window_); }, windowManagerPatienceMs))
        << "the window manager never mapped the dock";
}

MonitorDock::~MonitorDock() {
    xcb_connection_t* display = ui::x11DisplayGet();
    xcb_destroy_window(display, window_);
    xcb_flush(display);
}

} // namespace shelltest
