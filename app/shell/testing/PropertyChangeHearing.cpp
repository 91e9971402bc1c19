#include "app/shell/testing/PropertyChangeHearing.h"

#include "platform/ui/X11Display.h"

#include <QByteArray>
#include <QCoreApplication>

#include <xcb/xcb.h>

namespace shelltest {

namespace {

// The response type's high bit only says the event was sent by another client.
constexpr std::uint8_t clientSentBit = 0x80;

} // namespace

PropertyChangeHearing::PropertyChangeHearing(std::uint32_t property) : property_(property) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

PropertyChangeHearing::~PropertyChangeHearing() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool PropertyChangeHearing::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    ui::x11EventOrderTake(ui::x11DisplayGet());
    const auto& event = *static_cast<const xcb_generic_event_t*>(message);
    if ((event.response_type & ~clientSentBit) == XCB_PROPERTY_NOTIFY &&
        reinterpret_cast<const xcb_property_notify_event_t&>(event).atom == property_) {
        ++heard_;
    }
    return false;
}

} // namespace shelltest
