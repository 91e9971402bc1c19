// The reflected class description of OvRpcMaster.

#include "framework/comm/OvRpcMaster.h"

#include "framework/containers/OvRange.h"
#include "framework/reflection/OvClassRegistration.h"

namespace {

using Master = OvRpcMaster;
using Intf = OvRpcMasterIntf;

constexpr ovU32 clientAddrMax = 255;
constexpr ovU32 packetTimeoutMax = 60000;

void propertiesDeclare(OvClassRegistration& r) {
    const OvVariant none;
    r.property(u"id", u"Unique Id string", OvString(), none,
               OvPropertyAccessor::reader<5>(&Master::idGet), OvPropertyAccessor::none(), none,
               false);
    r.property(u"monitor", u"Protocol io monitor", OvString(), none, OvPropertyAccessor::none(),
               OvPropertyAccessor::writer<114>(&Master::monitorSet), none, false);
    r.property(u"clientAddr", u"Client address", OvString(), OvVariant(255),
               OvPropertyAccessor::reader<31>(&Master::clientAddrPropertyGet),
               OvPropertyAccessor::writer<33>(&Master::clientAddrPropertySet),
               OvRange::createMinInclMaxIncl(OvVariant(0u), OvVariant(clientAddrMax)), true);
    r.property(u"packetTimeout", u"Packet timeout, ms", OvString(), OvVariant(100),
               OvPropertyAccessor::reader<31>(&Master::packetTimeoutGet),
               OvPropertyAccessor::writer<33>(&Master::packetTimeoutPropertySet),
               OvRange::createMinInclMaxIncl(OvVariant(0u), OvVariant(packetTimeoutMax)), true);
    r.property(u"channel", u"Master channel", OvString(), OvVariant::nullObjectGet(),
               OvPropertyAccessor::reader<15>(&Master::channelPropertyGet),
               OvPropertyAccessor::writer<114>(&Master::channelPropertySet), none, true);
}

void linkMethodsDeclare(OvClassRegistration& r) {
    const OvIntfId& intf = Intf::intfId;
    r.interfaceMethod<1>(u"tryLock", intf, &Intf::tryLock);
    r.interfaceMethod<0>(u"lock", intf, &Intf::lock);
    r.interfaceMethod<0>(u"unlock", intf, &Intf::unlock);
    r.interfaceMethod<31>(u"currentRateGet", intf, &Intf::currentRateGet,
                          u"Return currently applied io rate");
    r.interfaceMethod<2>(u"hasChannel", intf, &Intf::hasChannel,
                         u"Return true if RPC server's channel is set");
    r.interfaceMethod<2>(u"isActive", intf, &Intf::isActive,
                         u"Return true if RPC server's channel is active");
    r.interfaceMethod<0>(u"activate", intf, &Intf::activate, u"Activate RPC communication");
    r.interfaceMethod<0>(u"deactivate", intf, &Intf::deactivate, u"Deactivate RPC communication");
    r.interfaceMethod<1>(u"ping", intf, &Intf::ping, u"Peer device ping");
    r.interfaceMethod<1>(u"pingEx", intf, &Intf::pingEx, u"Extended peer ping service");
    r.interfaceMethod<65>(u"changeAddr", intf, &Intf::changeAddr, u"Peer device address set-up");
    r.interfaceMethod<64>(u"rateSet", intf, &Intf::rateSet,
                          u"Set communication rate, if underlying channel supports it");
}

void serviceMethodsDeclare(OvClassRegistration& r) {
    const OvIntfId& intf = Intf::intfId;
    r.interfaceMethod<27>(u"getImplementedRPCs", intf, &Intf::getImplementedRPCs,
                          u"Return ulong collection of RPC idGet's implemented on client side");
    r.interfaceMethod<28>(u"getHealthInfo", intf, &Intf::getHealthInfo,
                          u"Return client device health info mask");
    r.interfaceMethod<0>(u"queueHealthCheck", intf, &Intf::queueHealthCheck,
                         u"Queue client device health check");
    r.interfaceMethod<0>(u"factoryReset", intf, &Intf::factoryReset,
                         u"Initiate device's factory reset");
    r.interfaceMethod<0>(u"shutdown", intf, &Intf::shutdown, u"Initiate device's shutdown");
    r.interfaceMethod<30>(u"queueBootloader", intf, &Intf::queueBootloader,
                          u"Request device to enter bootloader mode for specified time");
}

// In wire order; the reflection signature ids are the catalogue's, not the wire's.
void typedCallsDeclare(OvClassRegistration& r) {
    const OvIntfId& intf = Intf::intfId;
    r.interfaceMethod<49>(u"VOID_Call", intf, &Intf::VOID_Call);
    r.interfaceMethod<37>(u"ovU8_Call", intf, &Intf::ovU8_Call);
    r.interfaceMethod<39>(u"ovU16_Call", intf, &Intf::ovU16_Call);
    r.interfaceMethod<41>(u"ovU32_Call", intf, &Intf::ovU32_Call);
    r.interfaceMethod<43>(u"ovU64_Call", intf, &Intf::ovU64_Call);
    r.interfaceMethod<38>(u"ovI8_Call", intf, &Intf::ovI8_Call);
    r.interfaceMethod<40>(u"ovI16_Call", intf, &Intf::ovI16_Call);
    r.interfaceMethod<42>(u"ovI32_Call", intf, &Intf::ovI32_Call);
    r.interfaceMethod<44>(u"ovI64_Call", intf, &Intf::ovI64_Call);
    r.interfaceMethod<46>(u"ovBL_Call", intf, &Intf::ovBL_Call);
    r.interfaceMethod<47>(u"ovDT_Call", intf, &Intf::ovDT_Call);
    r.interfaceMethod<48>(u"ovBA_Call", intf, &Intf::ovBA_Call);
    r.interfaceMethod<45>(u"ovF_Call", intf, &Intf::ovF_Call);
    r.interfaceMethod<50>(u"VOID_Call_ovBA", intf, &Intf::VOID_Call_ovBA);
    r.interfaceMethod<51>(u"VOID_Call_ovU16", intf, &Intf::VOID_Call_ovU16);
    r.interfaceMethod<52>(u"VOID_Call_ovF", intf, &Intf::VOID_Call_ovF);
    r.interfaceMethod<53>(u"ovBL_Call_ovDT", intf, &Intf::ovBL_Call_ovDT);
    r.interfaceMethod<54>(u"ovBA_Call_ovU16", intf, &Intf::ovBA_Call_ovU16);
    r.interfaceMethod<55>(u"VOID_Call_ovU8", intf, &Intf::VOID_Call_ovU8);
    r.interfaceMethod<56>(u"VOID_Call_ovU32", intf, &Intf::VOID_Call_ovU32);
    r.interfaceMethod<57>(u"VOID_Call_ovBL", intf, &Intf::VOID_Call_ovBL);
    r.interfaceMethod<58>(u"VOID_Call_ovU8_ovF", intf, &Intf::VOID_Call_ovU8_ovF);
    r.interfaceMethod<59>(u"ovF_Call_ovU8", intf, &Intf::ovF_Call_ovU8);
    r.interfaceMethod<60>(u"ovU16_Call_ovBA", intf, &Intf::ovU16_Call_ovBA);
    r.interfaceMethod<61>(u"ovU16_Call_ovBA_ovBL", intf, &Intf::ovU16_Call_ovBA_ovBL);
    r.interfaceMethod<62>(u"ovBA_Call_ovBA", intf, &Intf::ovBA_Call_ovBA);
    r.interfaceMethod<63>(u"VOID_Call_ovU8_ovBA", intf, &Intf::VOID_Call_ovU8_ovBA);
    r.interfaceMethod<67>(u"ovBA_Call_ovU32", intf, &Intf::ovBA_Call_ovU32);
    r.interfaceMethod<68>(u"ovBA_Call_ovU32_ovU32", intf, &Intf::ovBA_Call_ovU32_ovU32);
    r.interfaceMethod<70>(u"VOID_Call_ovU32_ovBA", intf, &Intf::VOID_Call_ovU32_ovBA);
    r.interfaceMethod<71>(u"ovBA_Call_ovU8", intf, &Intf::ovBA_Call_ovU8);
    r.interfaceMethod<153>(u"VOID_Call_ovU8_ovU8_ovU16", intf, &Intf::VOID_Call_ovU8_ovU8_ovU16);
}

} // namespace

const OvClassDescriptor& OvRpcMaster::classInfoGetStatic() {
    static const OvClassRegistration registration(
        ovTypeName, u"RPC master services over Orvantel protocol.", nullptr,
        OvClassRegistration::Members::standard, [](OvClassRegistration& r) {
            propertiesDeclare(r);
            linkMethodsDeclare(r);
            serviceMethodsDeclare(r);
            typedCallsDeclare(r);
            r.classMethod<32002>(u"new", &OvRpcMaster::createReflected);
        });
    return registration.classGet();
}
