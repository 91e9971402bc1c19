// Construction, the call lock, the link settings, the channel, activation and the monitor of
// OvRpcMaster.

#include "framework/comm/OvRpcMaster.h"

#include "framework/comm/OvRateCtlIntf.h"
#include "framework/comm/OvRpcMasterMonitor.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvThread.h"

namespace {

// The pause after opening, while the device settles.
constexpr ovU32 activationPauseMs = 100;

} // namespace

OvRpcMaster::OvRpcMaster() {
    channelAdapterInit(&adapter_, nullptr);
    context_.owner = this;
    protocolContextInit(&context_, &adapter_);
    protocolMonitorHooksInit(hooks_, *this);
    classInfoGetStatic().propertiesResetToDefault(static_cast<OvBaseIntf*>(this));
}

OvRpcMaster::~OvRpcMaster() {
    try {
        if (!channel_.isNull()) {
            channel_->close();
        }
    } catch (...) {
        // Only a channel's monitor throws from close; a destructor must not.
    }
}

OvRpcMasterIntfPtr OvRpcMaster::create() {
    return ovCreate<OvRpcMasterIntf, OvRpcMaster>();
}

OvBaseIntfPtr OvRpcMaster::createReflected() {
    return OvBaseIntfPtr(create());
}

OvString OvRpcMaster::idGet() const {
    return OvString::format(OvLocale::defaultGet(), u"%s-%p", OvVariant(classNameGet()),
                            OvVariant(static_cast<void*>(const_cast<OvRpcMaster*>(this))));
}

bool OvRpcMaster::tryLock() {
    return lock_.tryEnter();
}

void OvRpcMaster::lock() {
    lock_.enter();
}

void OvRpcMaster::unlock() {
    lock_.leave();
}

void OvRpcMaster::clientAddrSet(ovU8 address) {
    OvCriticalSectionLocker guard(lock_);
    context_.deviceAddress = address;
}

ovU8 OvRpcMaster::clientAddrGet() const {
    OvCriticalSectionLocker guard(lock_);
    return context_.deviceAddress;
}

void OvRpcMaster::packetTimeoutSet(ovU32 milliseconds) {
    OvCriticalSectionLocker guard(lock_);
    context_.packetTimeout = milliseconds;
}

ovU32 OvRpcMaster::packetTimeoutGet() const {
    OvCriticalSectionLocker guard(lock_);
    return context_.packetTimeout;
}

void OvRpcMaster::headerByteAvoid(ovU8 avoided) {
    OvCriticalSectionLocker guard(lock_);
    context_.avoidedByte = avoided;
    context_.byteAvoided = 1;
}

void OvRpcMaster::channelSet(const OvChannelIoIntfPtr& channel) {
    OvCriticalSectionLocker guard(lock_);
    if (!channel.isNull() && !channel_.isNull() && channel == channel_) {
        return;
    }
    if (!channel_.isNull()) {
        channel_->close();
    }
    channel_ = channel;
    if (channel.isNull()) {
        // Nothing may reach the channel that was dropped through stale callbacks.
        channelAdapterInit(&adapter_, nullptr);
    } else {
        channel->channelAdapterGet(adapter_);
    }
}

OvChannelIoIntfPtr OvRpcMaster::channelGet() const {
    OvCriticalSectionLocker guard(lock_);
    return channel_;
}

ovU32 OvRpcMaster::currentRateGet() const {
    const OvRateCtlIntfPtr rateControl(channelRequired());
    if (rateControl.isNull()) {
        rateControlMissingThrow();
    }
    return rateControl->rateGet();
}

bool OvRpcMaster::hasChannel() const {
    return !channel_.isNull();
}

bool OvRpcMaster::isActive() const {
    const OvChannelIoIntfPtr channel = channel_;
    return !channel.isNull() && channel->isOpen();
}

void OvRpcMaster::activate() {
    channelRequired()->open();
    OvThread::sleep(activationPauseMs);
}

void OvRpcMaster::deactivate() {
    const OvChannelIoIntfPtr channel = channel_;
    if (!channel.isNull()) {
        channel->close();
    }
}

OvBaseIntfPtr OvRpcMaster::monitorGet() const {
    OvCriticalSectionLocker guard(lock_);
    return monitor_;
}

void OvRpcMaster::monitorSet(const OvBaseIntfPtr& monitor) {
    OvCriticalSectionLocker guard(lock_);
    monitor_ = monitor;
    hookTableSet(&context_, monitor_.isNull() ? nullptr : &hooks_);
}

ovU32 OvRpcMaster::clientAddrPropertyGet() const {
    return clientAddrGet();
}

void OvRpcMaster::clientAddrPropertySet(const ovU32& value) {
    clientAddrSet(static_cast<ovU8>(value));
}

void OvRpcMaster::packetTimeoutPropertySet(const ovU32& value) {
    packetTimeoutSet(value);
}

OvBaseIntfPtr OvRpcMaster::channelPropertyGet() const {
    return OvBaseIntfPtr(channelGet());
}

void OvRpcMaster::channelPropertySet(const OvBaseIntfPtr& channel) {
    channelSet(OvChannelIoIntfPtr(channel));
}

OvChannelIoIntfPtr OvRpcMaster::channelRequired() const {
    OvChannelIoIntfPtr channel = channel_;
    if (channel.isNull()) {
        OvException::Throw(OvCoreHooks::translate(u"Channel is not set.").c_str());
    }
    return channel;
}

void OvRpcMaster::channelCheck() const {
    channelRequired();
}

void OvRpcMaster::activeCheck() const {
    if (!isActive()) {
        OvException::Throw(OvCoreHooks::translate(u"RPC Server is inactive.").c_str());
    }
}

OvRateCtlIntfPtr OvRpcMaster::rateControlGet() const {
    return OvRateCtlIntfPtr(channel_);
}

void OvRpcMaster::rateControlMissingThrow() const {
    OvException::Throw(
        OvCoreHooks::translate(u"Rate control functionality is not supported in '%s'").c_str(),
        channelRequired()->typeNameGet());
}

void OvRpcMaster::channelReset() {
    const OvChannelIoIntfPtr channel = channel_;
    if (!channel.isNull()) {
        channel->reset();
    }
}
