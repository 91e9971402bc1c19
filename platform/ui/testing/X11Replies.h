#pragma once
// The X server a widget test's windows are on, asked directly: its replies are the caller's to
// free, which the pointer here does.
//
//   const auto reply = uitest::owned(xcb_get_geometry_reply(display, cookie, nullptr));

#include "platform/ui/X11Display.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace uitest {

template <class Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply> ReplyPtr<Reply> owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

} // namespace uitest
