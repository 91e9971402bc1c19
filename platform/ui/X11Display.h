#pragma once
// Qt's own connection to the X server, for what the widget layer asks or hears of the server
// itself, past Qt.

struct xcb_connection_t;

namespace ui {

// Null on another platform than X11's (offscreen, Wayland) and before the application exists.
xcb_connection_t* x11DisplayGet();

} // namespace ui
