#include "app/shell/testing/WindowManagerFit.h"

#include "app/shell/testing/ControlReach.h"
#include "platform/ui/Screen.h"

#include <QGuiApplication>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace shelltest {

namespace {

// Only a failure waits this long: a window manager answers in far less, even on a busy machine.
constexpr int patienceMs = 60'000;

// What the X server holds of the window: its inside on the screen, and what the window manager
// has given it, the frame (_NET_FRAME_EXTENTS) and the states (_NET_WM_STATE).
struct ManagedView {
    QRect inside;
    QMargins frame;
    QStringList states;
};

template <class Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;
template <class Reply> ReplyPtr<Reply> owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

xcb_connection_t* displayGet() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atomGet(xcb_connection_t* display, const char* name) {
    const auto reply = owned(xcb_intern_atom_reply(
        display, xcb_intern_atom(display, 0, static_cast<std::uint16_t>(qstrlen(name)), name), nullptr));
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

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

// As a double click on the title bar asks it: the window manager's own un-maximise, which need
// not move the window.
void windowManagerUnmaximise(const QWidget& window) {
    xcb_connection_t* display = displayGet();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = atomGet(display, "_NET_WM_STATE");
    message.data.data32[0] = 0; // remove
    message.data.data32[1] = atomGet(display, "_NET_WM_STATE_MAXIMIZED_VERT");
    message.data.data32[2] = atomGet(display, "_NET_WM_STATE_MAXIMIZED_HORZ");
    message.data.data32[3] = 1; // asked by the user's own application
    xcb_send_event(display, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(display);
}

ManagedView managedViewGet(const QWidget& window) {
    xcb_connection_t* display = displayGet();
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

QRect frameIn(const ManagedView& view) {
    return view.inside.marginsAdded(view.frame);
}

// The window manager has done what it was asked, and the window knows where it put it.
bool isSettled(const QWidget& window, const ManagedView& view) {
    return window.windowHandle()->isExposed() && !view.frame.isNull() && window.geometry() == view.inside;
}

bool isMaximisedIn(const ManagedView& view) {
    return view.states.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")) &&
           view.states.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

bool isNormalOnTheArea(const TFrmMain& window, const ManagedView& view) {
    return window.windowStateGet() == ui::WindowState::Normal && isSettled(window, view) && !isMaximisedIn(view) &&
           !view.states.contains(QStringLiteral("_NET_WM_STATE_HIDDEN")) && windowAreaGet().contains(frameIn(view));
}

QRect shownBarRect(const QScrollBar& bar) {
    return QRect(bar.mapToGlobal(QPoint()), bar.size());
}

::testing::AssertionResult windowSettled(const TFrmMain& window, const std::string& asked,
                                         const std::function<bool(const ManagedView&)>& done) {
    if (QTest::qWaitFor([&] { return done(managedViewGet(window)); }, patienceMs)) {
        return ::testing::AssertionSuccess();
    }
    const ManagedView view = managedViewGet(window);
    return ::testing::AssertionFailure()
           << "never " << asked << ": inside " << placeText(window.geometry()) << ", state "
           << static_cast<int>(window.windowStateGet()) << "; on the display inside " << placeText(view.inside)
           << ", frame " << placeText(frameIn(view)) << ", "
           << view.states.join(QLatin1Char(' ')).toStdString() << "; the area " << placeText(windowAreaGet());
}

} // namespace

QRect windowAreaGet() {
    return ui::Screen::availableGet(QGuiApplication::primaryScreen());
}

std::string placeText(const QRect& place) {
    return std::to_string(place.x()) + "," + std::to_string(place.y()) + " " + std::to_string(place.width()) + "x" +
           std::to_string(place.height());
}

::testing::AssertionResult normalOnTheArea(const TFrmMain& window) {
    return windowSettled(window, "normal with its frame on the area",
                         [&](const ManagedView& view) { return isNormalOnTheArea(window, view); });
}

::testing::AssertionResult maximisedOnTheArea(const TFrmMain& window) {
    return windowSettled(window, "maximised with its frame the area", [&](const ManagedView& view) {
        return window.windowStateGet() == ui::WindowState::Maximized && isSettled(window, view) &&
               isMaximisedIn(view) && frameIn(view) == windowAreaGet();
    });
}

::testing::AssertionResult minimised(const TFrmMain& window) {
    return windowSettled(window, "minimised", [&](const ManagedView& view) {
        return window.windowStateGet() == ui::WindowState::Minimized &&
               view.states.contains(QStringLiteral("_NET_WM_STATE_HIDDEN"));
    });
}

::testing::AssertionResult normalAt(const TFrmMain& window, const QRect& stood) {
    return windowSettled(window, "normal at " + placeText(stood) + " with its frame on the area",
                         [&](const ManagedView& view) { return isNormalOnTheArea(window, view) && window.geometry() == stood; });
}

void everythingReachedCheck(const TFrmMain& window, std::initializer_list<const char*> names) {
    const QRect area = windowAreaGet();
    for (const QScrollBar* bar : window.findChildren<QScrollBar*>()) {
        if (bar->isVisible() && bar->window() == &window) {
            EXPECT_TRUE(area.contains(shownBarRect(*bar)))
                << bar->orientation() << " scroll bar at " << placeText(shownBarRect(*bar)) << " off the area";
        }
    }
    for (const char* name : names) {
        EXPECT_TRUE(controlReached(window, name, area));
    }
}

void maximisedRestartCheck(MainWindowStarts& starts, const OvString& dataFile, std::initializer_list<const char*> names) {
    QRect stood;
    starts.shownStartWith(dataFile, [&](TFrmMain& window) {
        ASSERT_TRUE(normalOnTheArea(window));
        stood = window.geometry();
        window.showMaximized();
        ASSERT_TRUE(maximisedOnTheArea(window));
    });
    starts.shownStartWith(dataFile, [&](TFrmMain& window) {
        ASSERT_TRUE(maximisedOnTheArea(window));
        everythingReachedCheck(window, names);
        windowManagerUnmaximise(window);
        ASSERT_TRUE(normalAt(window, stood));
        everythingReachedCheck(window, names);
    });
}

void minimisedCloseCheck(MainWindowStarts& starts, const OvString& dataFile, bool placeSaved) {
    if (placeSaved) {
        starts.placeWrite(QRect(windowAreaGet().topLeft() + QPoint(40, 30), QSize(500, 400)));
    }
    QRect stood;
    starts.shownStartWith(dataFile, [&](TFrmMain& window) {
        ASSERT_TRUE(normalOnTheArea(window));
        stood = window.geometry();
        window.showMinimized();
        ASSERT_TRUE(minimised(window));
    });
    starts.shownStartWith(dataFile, [&](TFrmMain& window) { EXPECT_TRUE(normalAt(window, stood)); });
}

} // namespace shelltest
