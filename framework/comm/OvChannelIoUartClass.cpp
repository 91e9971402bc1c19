// The reflected class description of OvChannelIoUart and its class methods.

#include "framework/comm/OvChannelIoUart.h"

#include "framework/comm/OvExtraSerialPorts.h"
#include "framework/comm/OvSysfsSerialPorts.h"
#include "framework/comm/OvUartIoParity.h"
#include "framework/comm/OvUartIoStopBits.h"
#include "framework/containers/OvRange.h"
#include "framework/reflection/OvClassRegistration.h"

#include <cstdlib>

using OvReflection::OvUartIoParity;
using OvReflection::OvUartIoStopBits;

namespace {

using Uart = OvChannelIoUart;
using Channel = OvChannelIoIntf;
using Rate = OvRateCtlIntf;

// The ten channel properties: the eight line and buffer settings (persistent), then the
// write-only monitor and breaker.
void propertiesDeclare(OvClassRegistration& r) {
    const OvVariant none;
    r.property(u"port", u"Port name", OvString(), OvVariant(OvString()),
               OvPropertyAccessor::reader<5>(&Uart::portGet),
               OvPropertyAccessor::writer<6>(&Uart::portSet), none, true);
    r.property(u"baud", u"Baud rate", OvString(), OvVariant(9600),
               OvPropertyAccessor::reader<3>(&Uart::baudGet),
               OvPropertyAccessor::writer<4>(&Uart::baudSet), Uart::supportedRatesList(), true);
    r.property(u"bits", u"Byte size", OvString(), OvVariant(8),
               OvPropertyAccessor::reader<3>(&Uart::bitsGet),
               OvPropertyAccessor::writer<4>(&Uart::bitsSet), Uart::byteSizesList(), true);
    r.property(u"parity", u"Parity", OvString(), OvVariant(OvUartIoParity::None),
               OvPropertyAccessor::reader<3>(&Uart::parityGet),
               OvPropertyAccessor::writer<4>(&Uart::paritySet),
               OvVariant(OvUartIoParity::instanceGet()), true);
    r.property(u"stopBits", u"Stop bits", OvString(), OvVariant(OvUartIoStopBits::One),
               OvPropertyAccessor::reader<3>(&Uart::stopBitsGet),
               OvPropertyAccessor::writer<4>(&Uart::stopBitsSet),
               OvVariant(OvUartIoStopBits::instanceGet()), true);
    r.property(u"rxBuffLen", u"RX buffer size", OvString(), OvVariant(8192),
               OvPropertyAccessor::reader<3>(&Uart::rxBuffLenGet),
               OvPropertyAccessor::writer<4>(&Uart::rxBuffLenSet),
               OvRange::createMinInclMaxIncl(512, 65536), true);
    r.property(u"txBuffLen", u"TX buffer size", OvString(), OvVariant(8192),
               OvPropertyAccessor::reader<3>(&Uart::txBuffLenGet),
               OvPropertyAccessor::writer<4>(&Uart::txBuffLenSet),
               OvRange::createMinInclMaxIncl(512, 65536), true);
    r.property(u"resetOnRxTmo", u"Automatically reset channel on RX timeout", OvString(),
               OvVariant(false), OvPropertyAccessor::reader<2>(&Uart::resetOnRxTmoGet),
               OvPropertyAccessor::writer<8>(&Uart::resetOnRxTmoSet), none, true);
    r.property(u"monitor", OvString(), OvString(), none, OvPropertyAccessor::none(),
               OvPropertyAccessor::writer<114>(&Uart::monitorPropertySet), none, false);
    r.property(u"breaker", OvString(), OvString(), none, OvPropertyAccessor::none(),
               OvPropertyAccessor::writer<114>(&Uart::breakerPropertySet), none, false);
}

void channelMethodsDeclare(OvClassRegistration& r) {
    const OvIntfId& channel = Channel::intfId;
    r.interfaceMethod<1>(u"open", channel, &Channel::open, u"Open uart channel");
    r.interfaceMethod<0>(u"close", channel, &Channel::close, u"Close uart channel");
    r.interfaceMethod<2>(u"isOpen", channel, &Channel::isOpen,
                         u"Return true if uart channel is open");
    r.interfaceMethod<5>(u"idGet", channel, &Channel::idGet, u"Get channel id string");
    r.interfaceMethod<22>(
        u"bytesPut", channel,
        static_cast<ovU32 (Channel::*)(const OvBinBuffer&, ovU32)>(&Channel::bytesPut),
        u"Send bytes over a channel");
    r.interfaceMethod<23>(u"bytesGet", channel,
                          static_cast<OvBinBuffer (Channel::*)(ovU32, ovU32)>(&Channel::bytesGet),
                          u"Receive bytes from a channel");
    r.interfaceMethod<118>(u"txTimeEstimateGet", channel, &Channel::txTimeEstimateGet);
    r.interfaceMethod<0>(u"reset", channel, &Channel::reset, u"Reset channel IO buffers");
    r.interfaceMethod<3>(u"errorGet", channel, &Channel::errorGet,
                         u"Get channel-specific error code");
    r.interfaceMethod<5>(u"errorStringGet", channel, &Channel::errorStringGet,
                         u"Get channel-specific error string");
}

void rateMethodsDeclare(OvClassRegistration& r) {
    const OvIntfId& rate = Rate::intfId;
    r.interfaceMethod<200>(u"isRateSupported", rate, &Rate::isRateSupported,
                           u"Return true if requested channel rate is supported");
    r.interfaceMethod<17>(u"supportedRatesGet", rate, &Rate::supportedRatesGet,
                          u"Return variant array of supported rates");
    r.interfaceMethod<31>(u"defaultRateGet", rate, &Rate::defaultRateGet,
                          u"Return default channel rate value");
    r.interfaceMethod<31>(u"rateGet", rate, &Rate::rateGet, u"Return currently set channel rate");
    r.interfaceMethod<65>(u"rateSet", rate, &Rate::rateSet, u"Try to set channel rate");
}

bool isPassingAll(const OvVariant& usbOnly) {
    return usbOnly.typeGet() == OvVariant::VAR_EMPTY ||
           (usbOnly.typeGet() == OvVariant::VAR_OBJECT && usbOnly.asPointer() == nullptr) ||
           !usbOnly.asBool();
}

bool hasText(const OvUartInfo& info) {
    return !info.devicePath.empty() || !info.portName.empty() || !info.displayName.empty() ||
           !info.instanceId.empty();
}

OvVariant rowMake(const OvUartInfo& info) {
    OvVariant row(OvVariant::VAR_VARIANT_COLLECTION);
    row.itemAdd(info.devicePath);
    row.itemAdd(info.portName);
    row.itemAdd(info.displayName);
    row.itemAdd(info.instanceId);
    row.itemAdd(info.isUsb);
    row.itemAdd(info.spareFlag);
    return row;
}

} // namespace

const OvClassDescriptor& OvChannelIoUart::classInfoGetStatic() {
    static const OvClassRegistration registration(
        ovTypeName, u"UART direct connection channel", nullptr,
        OvClassRegistration::Members::standard, [](OvClassRegistration& r) {
            propertiesDeclare(r);
            channelMethodsDeclare(r);
            rateMethodsDeclare(r);
            r.method<2>(u"isDeviceLost", &OvChannelIoUart::isDeviceLost,
                        u"Return true if the channel is closed because its device is gone");
            r.classMethod<32002>(u"new", &OvChannelIoUart::create, u"OvChannelIoUart constructor");
            r.classMethod<32005>(u"getMaxByteTmo", &OvChannelIoUart::getMaxByteTmo,
                                 u"Calculate per-byte timeout estimate in ms");
            r.classMethod<32028>(u"enumerate", &OvChannelIoUart::enumerateReflected);
        });
    return registration.classGet();
}

void OvChannelIoUart::enumerate(OvUartInfoList& list, bool) {
    list.clear();
    ovSysfsSerialPortsList("/sys/class/tty", list);
    if (const char* extra = std::getenv("TELMOLAB_EXTRA_PORTS")) {
        ovExtraSerialPortsList(OvString::fromUtf8(extra), list);
    }
}

OvVariant OvChannelIoUart::enumerateReflected(const OvVariant&, const OvVariant& usbOnly) {
    const bool all = isPassingAll(usbOnly);
    OvUartInfoList list;
    enumerate(list, false);
    OvVariant rows(OvVariant::VAR_VARIANT_COLLECTION);
    for (const OvSharedPtr<OvUartInfo>& info : list) {
        if (info && hasText(*info) && (all || info->isUsb)) {
            rows.itemAdd(rowMake(*info));
        }
    }
    return rows;
}
