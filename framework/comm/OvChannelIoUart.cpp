#include "framework/comm/OvChannelIoUart.h"

#include "framework/comm/OvSerialPort.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvText.h"

OvChannelIoUart::OvChannelIoUart() {
    classInfoGetStatic().propertiesResetToDefault(static_cast<OvBaseIntf*>(this));
}

OvChannelIoUart::~OvChannelIoUart() {
    OvMutexLocker guard(channelLock_);
    try {
        portClose();
    } catch (...) {
        // Only the monitor throws here, after the port is released; a destructor must not.
    }
}

OvBaseIntfPtr OvChannelIoUart::create() {
    return ovCreate<OvBaseIntf, OvChannelIoUart>();
}

void OvChannelIoUart::guardedStore(std::atomic<std::int32_t>& field, std::int32_t value,
                                   const char16_t* refusal) {
    OvMutexLocker guard(channelLock_);
    if (field == value) {
        return;
    }
    if (handleGet()) {
        OvException::Throw(OvCoreHooks::translate(refusal).c_str());
    }
    field = value;
}

OvString OvChannelIoUart::portGet() const {
    OvMutexLocker guard(channelLock_);
    return port_;
}

void OvChannelIoUart::portSet(const OvString& value) {
    OvMutexLocker guard(channelLock_);
    if (OvString::compare(value, port_, false, OvLocale::defaultGet()) == 0) {
        return;
    }
    if (handleGet()) {
        OvException::Throw(
            OvCoreHooks::translate(u"Cannot change port while channel is active.").c_str());
    }
    port_ = value;
}

std::int32_t OvChannelIoUart::baudGet() const {
    OvMutexLocker guard(channelLock_);
    return baud_;
}

void OvChannelIoUart::baudSet(const std::int32_t& value) {
    OvMutexLocker guard(channelLock_);
    baudTrySet(value, true);
}

std::int32_t OvChannelIoUart::bitsGet() const {
    OvMutexLocker guard(channelLock_);
    return bits_;
}

void OvChannelIoUart::bitsSet(const std::int32_t& value) {
    guardedStore(bits_, value, ovText(u"Cannot change data bit length while channel is active."));
}

std::int32_t OvChannelIoUart::parityGet() const {
    OvMutexLocker guard(channelLock_);
    return parity_;
}

void OvChannelIoUart::paritySet(const std::int32_t& value) {
    guardedStore(parity_, value, ovText(u"Cannot change parity while channel is active."));
}

std::int32_t OvChannelIoUart::stopBitsGet() const {
    OvMutexLocker guard(channelLock_);
    return stopBits_;
}

void OvChannelIoUart::stopBitsSet(const std::int32_t& value) {
    guardedStore(stopBits_, value, ovText(u"Cannot change stop bits while channel is active."));
}

std::int32_t OvChannelIoUart::rxBuffLenGet() const {
    OvMutexLocker guard(channelLock_);
    return rxBuffLen_;
}

void OvChannelIoUart::rxBuffLenSet(const std::int32_t& value) {
    guardedStore(rxBuffLen_, value,
                 ovText(u"Cannot change RX buffer length while channel is active."));
}

std::int32_t OvChannelIoUart::txBuffLenGet() const {
    OvMutexLocker guard(channelLock_);
    return txBuffLen_;
}

void OvChannelIoUart::txBuffLenSet(const std::int32_t& value) {
    guardedStore(txBuffLen_, value,
                 ovText(u"Cannot change TX buffer length while channel is active."));
}

bool OvChannelIoUart::resetOnRxTmoGet() const {
    OvMutexLocker guard(channelLock_);
    return resetOnRxTmo_;
}

void OvChannelIoUart::resetOnRxTmoSet(const bool& value) {
    OvMutexLocker guard(channelLock_);
    resetOnRxTmo_ = value;
}

void OvChannelIoUart::monitorPropertySet(const OvBaseIntfPtr& monitor) {
    monitorSet(monitor);
}

void OvChannelIoUart::breakerPropertySet(const OvBaseIntfPtr& breaker) {
    breakerSet(breaker);
}

OvString OvChannelIoUart::idMake(const OvString& port) const {
    return OvString::format(OvLocale::defaultGet(), u"%s-%s", classNameGet(), port);
}

OvString OvChannelIoUart::idGet() const {
    OvMutexLocker guard(channelLock_);
    return idMake(port_);
}

OvBaseIntfPtr OvChannelIoUart::monitorGet() const {
    OvMutexLocker guard(channelLock_);
    return monitor_;
}

void OvChannelIoUart::monitorSet(const OvBaseIntfPtr& monitor) {
    OvMutexLocker guard(channelLock_);
    monitor_ = monitor;
}

OvBaseIntfPtr OvChannelIoUart::breakerGet() const {
    OvMutexLocker guard(channelLock_);
    return breaker_;
}

void OvChannelIoUart::breakerSet(const OvBaseIntfPtr& breaker) {
    OvMutexLocker guard(channelLock_);
    breaker_ = breaker;
}
