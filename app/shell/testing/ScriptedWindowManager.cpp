#include "app/shell/testing/ScriptedWindowManager.h"

#include "platform/ui/X11Display.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/ui/testing/X11Replies.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <vector>

namespace shelltest {

namespace {

using uitest::owned;

// Only a failure waits this long.
constexpr int answerPatienceMs = 60'000;

// The response type's high bit only says the event was sent by another client.
constexpr std::uint8_t sentByClient = 0x80;

xcb_window_t idOf(const QWidget& window) {
    return static_cast<xcb_window_t>(window.winId());
}

void itemsSet(xcb_connection_t* display, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
              const std::vector<std::uint32_t>& items) {
    xcb_change_property(display, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                        static_cast<std::uint32_t>(items.size()), items.data());
}

// Until the server has done all the connection asked before.
void roundTrip(xcb_connection_t* display) {
    owned(xcb_get_input_focus_reply(display, xcb_get_input_focus(display), nullptr));
}

constexpr std::uint16_t placeBits =
    XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;

void configureServe(xcb_connection_t* display, const xcb_configure_request_event_t& request) {
    // As asked, the values in the order of their bits.
    const std::uint16_t mask = request.value_mask & placeBits;
    std::vector<std::uint32_t> values;
    if ((mask & XCB_CONFIG_WINDOW_X) != 0) {
        values.push_back(static_cast<std::uint32_t>(request.x));
    }
    if ((mask & XCB_CONFIG_WINDOW_Y) != 0) {
        values.push_back(static_cast<std::uint32_t>(request.y));
    }
    if ((mask & XCB_CONFIG_WINDOW_WIDTH) != 0) {
        values.push_back(request.width);
    }
    if ((mask & XCB_CONFIG_WINDOW_HEIGHT) != 0) {
        values.push_back(request.height);
    }
    xcb_configure_window(display, request.window, mask, values.data());
}

} // namespace

ScriptedWindowManager::ScriptedWindowManager() {
    display_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(display_) != 0) {
        ADD_FAILURE() << "no X display to manage";
        return;
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(display_)).data->root;
    const std::uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (owned(xcb_request_check(display_,
                                xcb_change_window_attributes_checked(display_, root_, XCB_CW_EVENT_MASK, &redirect)))) {
        ADD_FAILURE() << "another window manager manages the display";
        return;
    }
    check_ = xcb_generate_id(display_);
    xcb_create_window(display_, XCB_COPY_FROM_PARENT, check_, root_, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    markerType_ = atomGet("TELMOLAB_REQUESTS_SERVED");
    hearing_ = std::make_unique<PropertyChangeHearing>(markerType_);
    supportedPublish();
    server_ = std::thread([this] { serve(); });
    requestsServed();
}

ScriptedWindowManager::~ScriptedWindowManager() {
    if (server_.joinable()) {
        markerSend(1);
        server_.join();
        for (const char* published : {"_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "TELMOLAB_REQUESTS_SERVED"}) {
            xcb_delete_property(display_, root_, atomGet(published));
        }
        roundTrip(display_);
    }
    hearing_.reset();
    xcb_disconnect(display_);
}

std::uint32_t ScriptedWindowManager::atomGet(const char* name) const {
    return uitest::atomGet(display_, name);
}

void ScriptedWindowManager::supportedPublish() {
    // Qt reads the frame a window manager publishes only from one that says it publishes it.
    const std::vector<std::uint32_t> supported = {atomGet("_NET_FRAME_EXTENTS"), atomGet("_NET_WM_STATE"),
                                                  atomGet("_NET_WM_STATE_MAXIMIZED_VERT"),
                                                  atomGet("_NET_WM_STATE_MAXIMIZED_HORZ")};
    const xcb_atom_t checkAtom = atomGet("_NET_SUPPORTING_WM_CHECK");
    itemsSet(display_, check_, checkAtom, XCB_ATOM_WINDOW, {check_});
    itemsSet(display_, root_, checkAtom, XCB_ATOM_WINDOW, {check_});
    itemsSet(display_, root_, atomGet("_NET_SUPPORTED"), XCB_ATOM_ATOM, supported);
    xcb_flush(display_);
}

void ScriptedWindowManager::serve() {
    bool serving = true;
    while (serving) {
        const auto event = owned(xcb_wait_for_event(display_));
        if (event == nullptr) {
            return;
        }
        switch (event->response_type & ~sentByClient) {
        case XCB_MAP_REQUEST:
            xcb_map_window(display_, reinterpret_cast<const xcb_map_request_event_t*>(event.get())->window);
            break;
        case XCB_CONFIGURE_REQUEST: {
            const auto* request = reinterpret_cast<const xcb_configure_request_event_t*>(event.get());
            configureServe(display_, *request);
            if ((request->value_mask & placeBits) == placeBits) {
                askedKeep(QRect(request->x, request->y, request->width, request->height));
            }
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if (message->type == markerType_) {
                serving = markerServe(message->data.data32[0]);
            }
            break;
        }
        default:
            break;
        }
        xcb_flush(display_);
    }
}

void ScriptedWindowManager::askedKeep(const QRect& asked) {
    const std::lock_guard lock(askedGuard_);
    asked_.push_back(asked);
}

std::vector<QRect> ScriptedWindowManager::askedGet() const {
    const std::lock_guard lock(askedGuard_);
    return asked_;
}

bool ScriptedWindowManager::markerServe(std::uint32_t stop) {
    if (stop != 0) {
        return false;
    }
    itemsSet(display_, root_, markerType_, XCB_ATOM_CARDINAL, {0});
    return true;
}

void ScriptedWindowManager::markerSend(std::uint32_t stop) {
    // Sent to the window's maker, this window manager itself.
    xcb_client_message_event_t marker{};
    marker.response_type = XCB_CLIENT_MESSAGE;
    marker.format = 32;
    marker.window = check_;
    marker.type = markerType_;
    marker.data.data32[0] = stop;
    xcb_send_event(display_, 0, check_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&marker));
    xcb_flush(display_);
}

void ScriptedWindowManager::frameGive(const QWidget& window, const QMargins& frame) {
    const auto part = [](int pixels) { return static_cast<std::uint32_t>(pixels); };
    itemsSet(display_, idOf(window), atomGet("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL,
             {part(frame.left()), part(frame.right()), part(frame.top()), part(frame.bottom())});
    roundTrip(display_);
}

void ScriptedWindowManager::maximisedStateSet(const QWidget& window, bool maximised) {
    std::vector<std::uint32_t> states;
    if (maximised) {
        states = {atomGet("_NET_WM_STATE_MAXIMIZED_VERT"), atomGet("_NET_WM_STATE_MAXIMIZED_HORZ")};
    }
    itemsSet(display_, idOf(window), atomGet("_NET_WM_STATE"), XCB_ATOM_ATOM, states);
    roundTrip(display_);
}

void ScriptedWindowManager::insidePlace(const QWidget& window, const QRect& inside) {
    const std::vector<std::uint32_t> values = {
        static_cast<std::uint32_t>(inside.x()), static_cast<std::uint32_t>(inside.y()),
        static_cast<std::uint32_t>(inside.width()), static_cast<std::uint32_t>(inside.height())};
    xcb_configure_window(display_, idOf(window),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values.data());
    roundTrip(display_);
}

void ScriptedWindowManager::insideTell(const QWidget& window, const QRect& inside) {
    uitest::insideTell(display_, window, inside);
    roundTrip(display_);
}

void ScriptedWindowManager::requestsServed() {
    // The program's requests reach the server before the marker, the events they bring the
    // window manager before the marker's, and the program hears the marker served after the
    // events its serving sent it.
    ASSERT_NE(hearing_, nullptr) << "no window manager of the test's on the display";
    roundTrip(ui::x11DisplayGet());
    const std::uint32_t awaited = hearing_->heardGet() + 1;
    markerSend(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hearing_->heardGet() >= awaited; }, answerPatienceMs))
        << "the requests never served";
    // Qt hands the window its new place and state after the events.
    uitest::settle();
}

} // namespace shelltest
