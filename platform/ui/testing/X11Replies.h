#pragma once
// The X server a widget test's windows are on, asked directly: its replies are the caller's to
// free, which the pointer here does.
//
//   const auto reply = uitest::owned(xcb_get_geometry_reply(display, cookie, nullptr));

#include "platform/ui/X11Display.h"

#include <QRect>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace uitest {

// The window's id on the X server, made where it has none yet.
inline xcb_window_t idOf(const QWidget& window) {
    return static_cast<xcb_window_t>(window.winId());
}

template <class Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply> ReplyPtr<Reply> owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

// The display's atom of the name, interned there; none where the server does not answer.
inline xcb_atom_t atomGet(xcb_connection_t* display, const char* name) {
    const auto reply = owned(xcb_intern_atom_reply(
        display, xcb_intern_atom(display, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window told its inside stands there, as a window manager tells a window it moved (a sent
// ConfigureNotify), while it stays where it is; Qt takes the place in as the message has it.
inline void insideTell(xcb_connection_t* display, const QWidget& window, const QRect& inside) {
    xcb_configure_notify_event_t told{};
    told.response_type = XCB_CONFIGURE_NOTIFY;
    told.event = idOf(window);
    told.window = idOf(window);
    told.x = static_cast<std::int16_t>(inside.x());
    told.y = static_cast<std::int16_t>(inside.y());
    told.width = static_cast<std::uint16_t>(inside.width());
    told.height = static_cast<std::uint16_t>(inside.height());
    xcb_send_event(display, 0, idOf(window), XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&told));
}

// WM_NORMAL_HINTS (ICCCM): eighteen items, the flags first; none where the window has none.
inline constexpr int sizeHintItems = 18;
using SizeHints = std::array<std::int32_t, sizeHintItems>;

inline std::optional<SizeHints> sizeHintsGet(xcb_connection_t* display, xcb_window_t window) {
    const auto reply = owned(xcb_get_property_reply(
        display, xcb_get_property(display, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, sizeHintItems),
        nullptr));
    if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) < sizeHintItems * 4) {
        return std::nullopt;
    }
    SizeHints hints{};
    std::memcpy(hints.data(), xcb_get_property_value(reply.get()), sizeof(hints));
    return hints;
}

} // namespace uitest
