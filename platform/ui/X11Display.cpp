#include "platform/ui/X11Display.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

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

} // namespace ui
