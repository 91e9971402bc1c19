#pragma once
// The close box of a window that a modal form blocks: Qt drops the window manager's request
// without a word, so a form that must not lose it (to close once the modal road is over) would
// never hear of it. This watch hears the request itself and tells a blocked form by its
// closeBlocked signal; Qt then drops the request as before. X11 only: there the request is the
// WM_DELETE_WINDOW client message; on other platforms nothing is watched. On X11 it also tells a
// form, by its frameChanged signal, when the window manager gives it a new frame: Qt moves
// nothing then, and says nothing.
//
//   ui::windowManagerCloseWatch();   // once the application object exists

#include <cstdint>
#include <optional>

namespace ui {

// The two atoms of the request: its message type WM_PROTOCOLS and the protocol WM_DELETE_WINDOW.
struct windowCloseAtoms {
    std::uint32_t protocols = 0;
    std::uint32_t deleteWindow = 0;
};

// Watches from now on, for the application's life: on X11 with the display's atoms, elsewhere
// only with atoms given (a test's, which hands the messages in itself). Again: the atoms change.
void windowManagerCloseWatch(std::optional<windowCloseAtoms> atoms = std::nullopt);
// The atoms watched for; zeros while nothing is watched.
windowCloseAtoms windowManagerCloseAtomsGet();

} // namespace ui
