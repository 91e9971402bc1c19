#pragma once
// Qt's own connection to the X server, for what the widget layer asks or hears of the server
// itself, past Qt.

#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace ui {

// Null on another platform than X11's (offscreen, Wayland) and before the application exists.
xcb_connection_t* x11DisplayGet();

// Called by a native event filter before it reads an event of the display (none: nothing). Qt's
// xcb reader thread takes each event from libxcb under libxcb's own lock and hands it over
// through atomics ThreadSanitizer does not see; taking that lock orders the reading after the
// event's writing where the tool sees it too.
void x11EventOrderTake(xcb_connection_t* display);

// The atom the server gives the name (XCB_ATOM_NONE where it answers none).
std::uint32_t x11AtomGet(xcb_connection_t* display, const char* name);

// A window property's 32-bit items, at most count; none where the window has none of that type.
std::vector<std::uint32_t> x11ItemsGet(xcb_connection_t* display, std::uint32_t window, std::uint32_t property,
                                       std::uint32_t type, std::uint32_t count);

// Sends the window manager a message about the window, as EWMH asks a client to (to the root
// window, substructure redirect and notify).
void x11RootMessageSend(xcb_connection_t* display, std::uint32_t window, const char* type,
                        const std::uint32_t (&data)[5]);

} // namespace ui
