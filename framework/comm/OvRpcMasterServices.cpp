// The link services and the standard services of OvRpcMaster.

#include "framework/comm/OvRpcMaster.h"

#include "framework/comm/OvProtocolLink.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/OvNumericCheck.h"

namespace {

// The standard services' RPC ids.
namespace serviceRpc {
constexpr ovU16 implementedRpcs = 0;
constexpr ovU16 healthInfo = 4;
constexpr ovU16 healthCheck = 5;
constexpr ovU16 dateTimeSet = 6;
constexpr ovU16 dateTimeGet = 7;
constexpr ovU16 factoryReset = 8;
constexpr ovU16 shutdown = 9;
constexpr ovU16 bootloader = 10;
} // namespace serviceRpc

constexpr std::int32_t assignableAddressLast = 254;

} // namespace

bool OvRpcMaster::ping() {
    OvCriticalSectionLocker guard(lock_);
    channelCheck();
    activeCheck();
    const bool answered = protoPing(&context_) == 1;
    if (!answered) {
        channelReset();
    }
    return answered;
}

bool OvRpcMaster::changeAddr(ovU32 address) {
    OvNumericCheck::checkRangeInteger(0, assignableAddressLast, static_cast<std::int32_t>(address),
                                      OvCoreHooks::translate(u"Slave address"));
    OvCriticalSectionLocker guard(lock_);
    channelCheck();
    activeCheck();
    const bool answered = protoAddrChange(&context_, static_cast<ovU8>(address)) == 1;
    if (!answered) {
        channelReset();
    }
    return answered;
}

bool OvRpcMaster::rateSet(ovU32 rate, bool doThrow) {
    channelCheck();
    activeCheck();
    if (rateControlGet().isNull()) {
        if (doThrow) {
            rateControlMissingThrow();
        }
        return false;
    }
    bool switched = false;
    {
        OvCriticalSectionLocker guard(lock_);
        switched = protoRateSet(&context_, rate) != 0;
    }
    if (!switched && doThrow) {
        OvException::Throw(OvCoreHooks::translate(u"Set rate query failed").c_str());
    }
    return switched;
}

OvVariant OvRpcMaster::getImplementedRPCs() {
    const OvBinBuffer bytes = ovBA_Call(serviceRpc::implementedRpcs);
    OvVariant ids(OvVariant::VAR_VARIANT_COLLECTION);
    const ovU8* data = bytes.data();
    for (ovU32 offset = 0; offset + 1 < bytes.length(); offset += 2) {
        ids.itemAdd(OvVariant(static_cast<std::int32_t>(data[offset] | (data[offset + 1] << 8))));
    }
    return ids;
}

ovU32 OvRpcMaster::getHealthInfo() {
    return ovU32_Call(serviceRpc::healthInfo);
}

void OvRpcMaster::queueHealthCheck() {
    VOID_Call(serviceRpc::healthCheck);
}

ovDT OvRpcMaster::deviceDateTimeGet() {
    return ovDT_Call(serviceRpc::dateTimeGet);
}

bool OvRpcMaster::deviceDateTimeSet(ovDT value) {
    return ovBL_Call_ovDT(serviceRpc::dateTimeSet, value) == 1;
}

void OvRpcMaster::factoryReset() {
    VOID_Call(serviceRpc::factoryReset);
}

void OvRpcMaster::shutdown() {
    VOID_Call(serviceRpc::shutdown);
}

void OvRpcMaster::queueBootloader(ovU32 time) {
    VOID_Call_ovU32(serviceRpc::bootloader, time);
}
