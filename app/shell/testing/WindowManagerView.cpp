#include "app/shell/testing/WindowManagerView.h"

#include "app/shell/testing/PropertyChangeHearing.h"

#include "platform/ui/X11Display.h"
#include "platform/ui/testing/X11Replies.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace shelltest {

namespace {

using uitest::atomGet;
using uitest::owned;
using ui::x11DisplayGet;

QString atomName(xcb_connection_t* display, xcb_atom_t atom) {
    const auto reply = owned(xcb_get_atom_name_reply(display, xcb_get_atom_name(display, atom), nullptr));
    if (reply == nullptr) {
        return {};
    }
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
}

// The 32-bit items of a property; none where the window has not got it.
std::vector<std::uint32_t> propertyGet(xcb_connection_t* display, xcb_window_t window, const char* name, xcb_atom_t type) {
    const auto reply = owned(xcb_get_property_reply(
        display, xcb_get_property(display, 0, window, atomGet(display, name), type, 0, 64), nullptr));
    if (reply == nullptr || reply->format != 32) {
        return {};
    }
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

// A client message to the root window, as the window manager hears requests of other clients.
void rootMessageSend(const QWidget& window, const char* type, std::initializer_list<std::uint32_t> data) {
    xcb_connection_t* display = x11DisplayGet();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = atomGet(display, type);
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(display, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(display);
}

// The source of a request: 1 the window's own application, 2 a pager or a task bar.
constexpr std::uint32_t fromPager = 2;

// In the X server's pixels.
ManagedView nativeViewGet(const QWidget& window) {
    xcb_connection_t* display = x11DisplayGet();
    const auto id = static_cast<xcb_window_t>(window.winId());
    ManagedView view;
    const auto geometry = owned(xcb_get_geometry_reply(display, xcb_get_geometry(display, id), nullptr));
    if (geometry != nullptr) {
        const auto corner = owned(xcb_translate_coordinates_reply(
            display, xcb_translate_coordinates(display, id, geometry->root, 0, 0), nullptr));
        if (corner != nullptr) {
            view.inside = QRect(corner->dst_x, corner->dst_y, geometry->width, geometry->height);
        }
    }
    const std::vector<std::uint32_t> extents = propertyGet(display, id, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (extents.size() == 4) {
        view.frame = QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                              static_cast<int>(extents[3]));
    }
    for (const std::uint32_t state : propertyGet(display, id, "_NET_WM_STATE", XCB_ATOM_ATOM)) {
        view.states << atomName(display, state);
    }
    return view;
}

// In the X server's pixels.
QPoint titleBarMiddleGet(const QWidget& window) {
    const ManagedView view = nativeViewGet(window);
    const QRect frame = frameIn(view);
    return {frame.center().x(), frame.top() + view.frame.top() / 2};
}

// The window's top-level ancestor: the window manager's frame, or the window where unframed.
xcb_window_t topLevelGet(xcb_connection_t* display, xcb_window_t window) {
    for (;;) {
        const auto tree = owned(xcb_query_tree_reply(display, xcb_query_tree(display, window), nullptr));
        if (tree == nullptr || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) {
            return window;
        }
        window = tree->parent;
    }
}

// Of the program's shown windows the window manager frames, the one uppermost under the point,
// by its top-level window: hints and menus, which let the mouse through or close on a click, left
// out.
xcb_window_t uppermostAt(xcb_connection_t* display, const QPoint& at) {
    std::vector<xcb_window_t> framed;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (widget->isVisible() && (type == Qt::Window || type == Qt::Dialog)) {
            framed.push_back(topLevelGet(display, static_cast<xcb_window_t>(widget->winId())));
        }
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    const auto tree = owned(xcb_query_tree_reply(display, xcb_query_tree(display, root), nullptr));
    if (tree == nullptr) {
        return XCB_WINDOW_NONE;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int index = xcb_query_tree_children_length(tree.get()) - 1; index >= 0; --index) {
        if (std::find(framed.begin(), framed.end(), children[index]) == framed.end()) {
            continue;
        }
        const auto attributes = owned(
            xcb_get_window_attributes_reply(display, xcb_get_window_attributes(display, children[index]), nullptr));
        const auto geometry = owned(xcb_get_geometry_reply(display, xcb_get_geometry(display, children[index]), nullptr));
        if (attributes == nullptr || attributes->map_state != XCB_MAP_STATE_VIEWABLE || geometry == nullptr) {
            continue;
        }
        const int border = 2 * geometry->border_width;
        if (QRect(geometry->x, geometry->y, geometry->width + border, geometry->height + border).contains(at)) {
            return children[index];
        }
    }
    return XCB_WINDOW_NONE;
}

// As Qt scales a window's native pixels down to its own.
int logical(int native, qreal ratio) {
    return qRound(native / ratio);
}

QRect logical(const QRect& native, qreal ratio) {
    return {logical(native.x(), ratio), logical(native.y(), ratio), logical(native.width(), ratio),
            logical(native.height(), ratio)};
}

} // namespace

ManagedView managedViewGet(const QWidget& window) {
    ManagedView view = nativeViewGet(window);
    const qreal ratio = window.windowHandle()->devicePixelRatio();
    const QRect inside = logical(view.inside, ratio);
    view.frame = QMargins(inside.left() - logical(frameIn(view).left(), ratio),
                          inside.top() - logical(frameIn(view).top(), ratio),
                          logical(frameIn(view).right() + 1, ratio) - (inside.right() + 1),
                          logical(frameIn(view).bottom() + 1, ratio) - (inside.bottom() + 1));
    view.inside = inside;
    return view;
}

QRect frameIn(const ManagedView& view) {
    return view.inside.marginsAdded(view.frame);
}

bool isMaximisedIn(const ManagedView& view) {
    return view.states.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")) &&
           view.states.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

QString windowManagerName() {
    return qEnvironmentVariable("TELMOLAB_WINDOW_MANAGER", QStringLiteral("openbox"));
}

void maximisedStateAsk(const QWidget& window, stateAction action) {
    xcb_connection_t* display = x11DisplayGet();
    rootMessageSend(window, "_NET_WM_STATE",
                    {static_cast<std::uint32_t>(action), atomGet(display, "_NET_WM_STATE_MAXIMIZED_VERT"),
                     atomGet(display, "_NET_WM_STATE_MAXIMIZED_HORZ"), fromPager});
}

void minimiseAsk(const QWidget& window) {
    constexpr std::uint32_t iconicState = 3;
    rootMessageSend(window, "WM_CHANGE_STATE", {iconicState});
}

void moveResizeAsk(const QWidget& window, gravity by, const QPoint& at, const QSize& size) {
    constexpr std::uint32_t placeGiven = 0x3 << 8;
    constexpr std::uint32_t sizeGiven = 0xc << 8;
    const std::uint32_t given = placeGiven | (size.isValid() ? sizeGiven : 0);
    rootMessageSend(window, "_NET_MOVERESIZE_WINDOW",
                    {static_cast<std::uint32_t>(by) | given | fromPager << 12, static_cast<std::uint32_t>(at.x()),
                     static_cast<std::uint32_t>(at.y()), static_cast<std::uint32_t>(size.width()),
                     static_cast<std::uint32_t>(size.height())});
}

void activateAsk(const QWidget& window) {
    constexpr std::uint32_t now = 0;
    rootMessageSend(window, "_NET_ACTIVE_WINDOW", {fromPager, now, 0});
}

bool isActive(const QWidget& window) {
    xcb_connection_t* display = x11DisplayGet();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    const std::vector<std::uint32_t> active = propertyGet(display, root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
    const auto id = static_cast<std::uint32_t>(window.winId());
    return (active.size() == 1 && active.front() == id) ||
           nativeViewGet(window).states.contains(QStringLiteral("_NET_WM_STATE_FOCUSED"));
}

bool windowManagerCaughtUp(const QWidget& managed) {
    const QString state = QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR");
    const bool listed = !nativeViewGet(managed).states.contains(state);
    xcb_connection_t* display = x11DisplayGet();
    const auto action = static_cast<std::uint32_t>(listed ? stateAction::add : stateAction::remove);
    rootMessageSend(managed, "_NET_WM_STATE", {action, atomGet(display, "_NET_WM_STATE_SKIP_TASKBAR"), 0, fromPager});
    return QTest::qWaitFor([&] { return nativeViewGet(managed).states.contains(state) == listed; }, windowManagerPatienceMs);
}

bool programCaughtUp(const QWidget& window) {
    xcb_connection_t* display = x11DisplayGet();
    static const xcb_atom_t marker = atomGet(display, "TELMOLAB_PROGRAM_CAUGHT_UP");
    // Heard for the rest of the test program.
    static auto* const hearing = new PropertyChangeHearing(marker);
    const std::uint32_t awaited = hearing->heardGet() + 1;
    const std::uint32_t value = awaited;
    xcb_change_property(display, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), marker,
                        XCB_ATOM_CARDINAL, 32, 1, &value);
    xcb_flush(display);
    return QTest::qWaitFor([&] { return hearing->heardGet() >= awaited; }, windowManagerPatienceMs);
}

bool isUppermostAtTitleBar(const QWidget& window) {
    xcb_connection_t* display = x11DisplayGet();
    const auto id = static_cast<xcb_window_t>(window.winId());
    return uppermostAt(display, titleBarMiddleGet(window)) == topLevelGet(display, id);
}

void titleBarDoubleClick(const QWidget& window) {
    const QPoint at = titleBarMiddleGet(window);
    // Not --sync, which waits for the pointer to move and so never returns where it is already:
    // the server takes the move and the clicks in turn.
    const int exitCode = QProcess::execute(
        QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                    QString::number(at.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
                                    QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("40"),
                                    QStringLiteral("1")});
    EXPECT_EQ(exitCode, 0) << "xdotool did not click the title bar at " << at.x() << "," << at.y();
}

void titleBarDrag(const QWidget& window, const QPoint& by) {
    // A drag after another, as a hand drags again, past the double-click time of every window
    // manager of the suites: pressed again at once, the title bar takes a double click, which
    // maximises the window (metacity) or shades it (fluxbox).
    constexpr int dragsApartMs = 500;
    static QElapsedTimer sinceLastDrag;
    if (sinceLastDrag.isValid() && sinceLastDrag.elapsed() < dragsApartMs) {
        QTest::qWait(static_cast<int>(dragsApartMs - sinceLastDrag.elapsed()));
    }
    const QPoint from = titleBarMiddleGet(window);
    // In steps, as a hand moves: a window manager starts a move only past a few pixels, and may
    // take the first motion only to start it (fluxbox) or leave out the last (metacity), the
    // window left that much short: the first is a short one, and the last comes twice.
    constexpr int startingStep = 4;
    const QPoint start = from + QPoint(std::clamp(by.x(), -startingStep, startingStep),
                                       std::clamp(by.y(), -startingStep, startingStep));
    QStringList arguments{QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
                          QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"),
                          QStringLiteral("0.02"), QStringLiteral("mousemove"), QString::number(start.x()),
                          QString::number(start.y())};
    constexpr int steps = 10;
    for (int step = 1; step <= steps + 1; ++step) {
        const QPoint at = from + by * std::min(step, steps) / steps;
        arguments << QStringLiteral("sleep") << QStringLiteral("0.02") << QStringLiteral("mousemove")
                  << QString::number(at.x()) << QString::number(at.y());
    }
    arguments << QStringLiteral("mouseup") << QStringLiteral("1");
    // The program hears the window move as the mouse drags it, as it does under a user's hand.
    QProcess drag;
    drag.start(QStringLiteral("xdotool"), arguments);
    const bool ended = QTest::qWaitFor([&] { return drag.state() == QProcess::NotRunning; }, windowManagerPatienceMs);
    EXPECT_TRUE(ended && drag.exitStatus() == QProcess::NormalExit && drag.exitCode() == 0)
        << "xdotool did not drag the title bar from " << from.x() << "," << from.y();
    sinceLastDrag.start();
}

} // namespace shelltest
