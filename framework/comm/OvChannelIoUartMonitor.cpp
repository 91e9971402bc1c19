// The monitor notifications of OvChannelIoUart: the typed interface first, else by name.

#include "framework/comm/OvChannelIoMonitorIntf.h"
#include "framework/comm/OvChannelIoUart.h"

namespace {

const OvString& eventNameGet(std::size_t event) {
    static const OvString names[] = {
        OvString::hashed(u"channelOpened"), OvString::hashed(u"channelClosed"),
        OvString::hashed(u"channelBytesSent"), OvString::hashed(u"channelBytesReceived"),
        OvString::hashed(u"channelError")};
    return names[event];
}

} // namespace

void OvChannelIoUart::monitorNotify(Event event, const OvString& port, const ovU8* bytes,
                                    ovU32 count, const OvString& text) const {
    // A counted copy keeps the monitor alive through the call, whatever monitorSet does.
    const OvBaseIntfPtr monitor = monitor_;
    if (monitor.isNull()) {
        return;
    }
    const OvString id = idMake(port);
    const OvChannelIoMonitorIntfPtr typed(monitor);
    if (!typed.isNull()) {
        switch (event) {
        case Event::opened:
            typed->channelOpened(id);
            break;
        case Event::closed:
            typed->channelClosed(id);
            break;
        case Event::bytesSent:
            typed->channelBytesSent(id, OvBinBuffer(bytes, count));
            break;
        case Event::bytesReceived:
            typed->channelBytesReceived(id, OvBinBuffer(bytes, count));
            break;
        case Event::error:
            typed->channelError(id, text);
            break;
        }
        return;
    }
    const OvReflectedClassIntfPtr reflected(monitor);
    if (reflected.isNull()) {
        return;
    }
    const OvString& name = eventNameGet(static_cast<std::size_t>(event));
    switch (event) {
    case Event::opened:
    case Event::closed:
        reflected->call(name, OvVariant(id));
        break;
    case Event::bytesSent:
    case Event::bytesReceived:
        reflected->call(name, OvVariant(id), OvVariant(OvBinBuffer(bytes, count)));
        break;
    case Event::error:
        reflected->call(name, OvVariant(id), OvVariant(text));
        break;
    }
}
