#include "platform/ui/X11Display.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace ui {

xcb_connection_t* x11DisplayGet() {
    const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

void x11EventOrderTake(xcb_connection_t* display) {
    if (display != nullptr) {
        // Only the lock it takes matters.
        static_cast<void>(xcb_total_read(display));
    }
}

std::uint32_t x11AtomGet(xcb_connection_t* display, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(display, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(display, cookie, nullptr);
    const std::uint32_t atom = reply != nullptr ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

std::vector<std::uint32_t> x11ItemsGet(xcb_connection_t* display, std::uint32_t window, std::uint32_t property,
                                       std::uint32_t type, std::uint32_t count) {
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(display, xcb_get_property(display, 0, window, property, type, 0, count), nullptr);
    std::vector<std::uint32_t> items;
    if (reply != nullptr && reply->format == 32) {
        const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        items.assign(first, first + xcb_get_property_value_length(reply) / sizeof(std::uint32_t));
    }
    std::free(reply);
    return items;
}

void x11RootMessageSend(xcb_connection_t* display, std::uint32_t window, const char* type,
                        const std::uint32_t (&data)[5]) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = x11AtomGet(display, type);
    std::memcpy(message.data.data32, data, sizeof(data));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    xcb_send_event(display, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(display);
}

} // namespace ui
