#pragma once
// The X server a widget test's windows are on, asked directly: its replies are the caller's to
// free, which the pointer here does.
//
//   const auto reply = uitest::owned(xcb_get_geometry_reply(display, cookie, nullptr));

#include "platform/ui/X11Display.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace uitest {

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

} // namespace uitest
