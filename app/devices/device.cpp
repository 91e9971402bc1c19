#include "app/devices/device.h"

#include "app/devices/deviceLink.h"
#include "framework/core/OvException.h"
#include "framework/core/OvThread.h"
#include "framework/reflection/OvVariant.h"

namespace {

// Lets the port settle between opening and the open test.
constexpr std::uint32_t openPauseMs = 1;

constexpr const char16_t* nothingRecognised = u"NULL";

} // namespace

void device::connectionSet(const OvReflectedClassIntfPtr& channel, const OvRpcMasterIntfPtr& master,
                           const OvString& portName) {
    master_ = master;
    channel_ = channel;
    portName_ = portName;
}

bool device::open() {
    close();
    const OvReflectedClassIntfPtr channel = channelRequired();
    channel->call(u"reset");
    channel->propertySet(u"port", OvVariant(portName_));
    channel->propertySet(u"baud", OvVariant(rate));
    channel->call(u"open");
    OvThread::sleep(openPauseMs);
    return channel->call(u"isOpen").asBool();
}

bool device::close() {
    const OvReflectedClassIntfPtr channel = channelRequired();
    channel->call(u"close");
    return channel->call(u"isOpen").asBool();
}

deviceIdentity device::identify() {
    deviceIdentity identity;
    if (!open()) {
        return identity;
    }
    try {
        const OvRpcMasterIntfPtr master = masterRequired();
        master->channelSet(OvChannelIoIntfPtr(channelRequired()));
        deviceLink::identityRead(master, identity);
    } catch (...) {
        // The port is not left open for the next user of the channel.
        close();
        throw;
    }
    close();
    return identity;
}

bool device::probe(const OvString&) {
    return false;
}

bool device::bootloaderProbe() {
    return false;
}

bool device::bootloaderCheck() {
    return false;
}

OvString device::captionGet() const {
    return nothingRecognised;
}

OvString device::bootloaderCaptionGet() const {
    return nothingRecognised;
}

ovU32 device::familyIdGet() const {
    return 0;
}

bool device::nameMatches(const OvString& text, const OvString& name) const {
    return text.find(name, 0) != ovNpos;
}

OvReflectedClassIntfPtr device::channelRequired() const {
    OvReflectedClassIntfPtr channel(channel_);
    if (channel.isNull()) {
        OvException::Throw(u"The port probe of '%s' has no channel", portName_);
    }
    return channel;
}

OvRpcMasterIntfPtr device::masterRequired() const {
    OvRpcMasterIntfPtr master(master_);
    if (master.isNull()) {
        OvException::Throw(u"The port probe of '%s' has no RPC master", portName_);
    }
    return master;
}
