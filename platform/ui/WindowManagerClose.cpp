#include "platform/ui/WindowManagerClose.h"

#include "platform/ui/Form.h"
#include "platform/ui/X11Display.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>

#include <xcb/xcb.h>

#include <cstdlib>

namespace ui {

namespace {

class closeRequestFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        x11EventOrderTake(display);
        const auto& event = *static_cast<const xcb_generic_event_t*>(message);
        if (isFrameChange(event)) {
            frameChangeTell(reinterpret_cast<const xcb_property_notify_event_t&>(event).window);
            return false;
        }
        if (!isCloseRequest(event)) {
            return false;
        }
        const auto& request = *static_cast<const xcb_client_message_event_t*>(message);
        auto* form = qobject_cast<Form*>(QWidget::find(request.window));
        if (form != nullptr && form->isBlockedGet()) {
            emit form->closeBlocked();
        }
        // Qt goes on with the request as ever.
        return false;
    }

    windowCloseAtoms atoms;
    // _NET_FRAME_EXTENTS, the frame the window manager gives a window; none without a display.
    std::uint32_t frameExtents = 0;
    // The display the events come from; none on a platform without one (a test then hands the
    // messages in itself).
    xcb_connection_t* display = nullptr;

private:
    // The response type's high bit only says the event was sent by another client.
    static constexpr std::uint8_t sentByClient = 0x80;

    bool isFrameChange(const xcb_generic_event_t& event) const {
        return frameExtents != 0 && (event.response_type & ~sentByClient) == XCB_PROPERTY_NOTIFY &&
               reinterpret_cast<const xcb_property_notify_event_t&>(event).atom == frameExtents;
    }

    // Told once Qt has taken the new frame in, after this event.
    static void frameChangeTell(xcb_window_t window) {
        if (auto* form = qobject_cast<Form*>(QWidget::find(window))) {
            QMetaObject::invokeMethod(form, &Form::frameChanged, Qt::QueuedConnection);
        }
    }

    bool isCloseRequest(const xcb_generic_event_t& event) const {
        if ((event.response_type & ~sentByClient) != XCB_CLIENT_MESSAGE) {
            return false;
        }
        const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
        return message.format == 32 && message.type == atoms.protocols && message.data.data32[0] == atoms.deleteWindow;
    }
};

closeRequestFilter& filter() {
    static closeRequestFilter watching;
    return watching;
}

} // namespace

void windowManagerCloseWatch(std::optional<windowCloseAtoms> atoms) {
    xcb_connection_t* display = x11DisplayGet();
    if (!atoms && display != nullptr) {
        atoms = windowCloseAtoms{x11AtomGet(display, "WM_PROTOCOLS"), x11AtomGet(display, "WM_DELETE_WINDOW")};
    }
    if (!atoms || QCoreApplication::instance() == nullptr) {
        return;
    }
    filter().atoms = *atoms;
    filter().frameExtents = display != nullptr ? x11AtomGet(display, "_NET_FRAME_EXTENTS") : 0;
    filter().display = display;
    // Installed once: a second install would only move it to the front.
    QCoreApplication::instance()->installNativeEventFilter(&filter());
}

windowCloseAtoms windowManagerCloseAtomsGet() {
    return filter().atoms;
}

} // namespace ui
