#pragma once
// The master side of one instrument link: it owns the link's protocol context, holds the byte
// channel the link runs on and fills the channel adapter from it, tells an optional monitor
// of every frame, and serialises the request/response transactions with its call lock.
// Created by OvRpcMaster::create or by class name ("new"); held through OvRpcMasterIntfPtr;
// reachable by name through reflection.
//
// The call lock covers every exchange from the request to the status check and every change
// of the settings, channel or monitor. Lock order: the call lock first, then the own lock of
// an interface pointer. Activation, the channel tests and the id run without it.

#include "framework/comm/OvChannelAdapter.h"
#include "framework/comm/OvChannelIoIntf.h"
#include "framework/comm/OvProtocolContext.h"
#include "framework/comm/OvRateCtlIntf.h"
#include "framework/comm/OvRpcMasterIntf.h"
#include "framework/core/OvCriticalSection.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>

class OvRpcMaster : public OvReflectedRc<OvRpcMaster, OvRpcMasterIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"OvRpcMaster";

    // A new master in the only reference of the pointer: no channel, no monitor, address
    // 255, packet time-out 100 ms.
    static OvRpcMasterIntfPtr create();
    static const OvClassDescriptor& classInfoGetStatic();

    OvRpcMaster();
    // Closes the channel when one is set.
    ~OvRpcMaster() override;
    OvRpcMaster(const OvRpcMaster&) = delete;
    OvRpcMaster& operator=(const OvRpcMaster&) = delete;

    OvString idGet() const override;
    bool tryLock() override;
    void lock() override;
    void unlock() override;
    void clientAddrSet(ovU8 address) override;
    ovU8 clientAddrGet() const override;
    void packetTimeoutSet(ovU32 milliseconds) override;
    ovU32 packetTimeoutGet() const override;
    void headerByteAvoid(ovU8 avoided) override;
    void channelSet(const OvChannelIoIntfPtr& channel) override;
    OvChannelIoIntfPtr channelGet() const override;
    ovU32 currentRateGet() const override;
    bool hasChannel() const override;
    bool isActive() const override;
    void activate() override;
    void deactivate() override;
    OvBaseIntfPtr monitorGet() const override;
    void monitorSet(const OvBaseIntfPtr& monitor) override;

    bool ping() override;
    bool changeAddr(ovU32 address) override;
    bool rateSet(ovU32 rate, bool doThrow) override;
    // An empty reply gives an empty collection; an odd last byte is ignored.
    OvVariant getImplementedRPCs() override;
    ovU32 getHealthInfo() override;
    void queueHealthCheck() override;
    ovDT deviceDateTimeGet() override;
    bool deviceDateTimeSet(ovDT value) override;
    void factoryReset() override;
    void shutdown() override;
    void queueBootloader(ovU32 time) override;
    // Whatever ends the search, a throw included, the channel is left open: at the rate that
    // answered, else at the rate it had before.
    bool pingEx() override;

    void VOID_Call(ovU16 rpcId) override;
    ovU8 ovU8_Call(ovU16 rpcId) override;
    ovU16 ovU16_Call(ovU16 rpcId) override;
    ovU32 ovU32_Call(ovU16 rpcId) override;
    std::uint64_t ovU64_Call(ovU16 rpcId) override;
    std::int8_t ovI8_Call(ovU16 rpcId) override;
    std::int16_t ovI16_Call(ovU16 rpcId) override;
    std::int32_t ovI32_Call(ovU16 rpcId) override;
    std::int64_t ovI64_Call(ovU16 rpcId) override;
    ovBL ovBL_Call(ovU16 rpcId) override;
    ovDT ovDT_Call(ovU16 rpcId) override;
    OvBinBuffer ovBA_Call(ovU16 rpcId) override;
    ovF ovF_Call(ovU16 rpcId) override;
    void VOID_Call_ovBA(ovU16 rpcId, ovBA bytes) override;
    void VOID_Call_ovU16(ovU16 rpcId, ovU16 value) override;
    void VOID_Call_ovF(ovU16 rpcId, ovF value) override;
    ovBL ovBL_Call_ovDT(ovU16 rpcId, ovDT value) override;
    OvBinBuffer ovBA_Call_ovU16(ovU16 rpcId, ovU16 value) override;
    void VOID_Call_ovU8(ovU16 rpcId, ovU8 value) override;
    void VOID_Call_ovU32(ovU16 rpcId, ovU32 value) override;
    void VOID_Call_ovBL(ovU16 rpcId, ovBL value) override;
    void VOID_Call_ovU8_ovF(ovU16 rpcId, ovU8 first, ovF second) override;
    ovF ovF_Call_ovU8(ovU16 rpcId, ovU8 value) override;
    ovU16 ovU16_Call_ovBA(ovU16 rpcId, ovBA bytes) override;
    ovU16 ovU16_Call_ovBA_ovBL(ovU16 rpcId, ovBA bytes, ovBL flag) override;
    OvBinBuffer ovBA_Call_ovBA(ovU16 rpcId, ovBA bytes) override;
    void VOID_Call_ovU8_ovBA(ovU16 rpcId, ovU8 value, ovBA bytes) override;
    OvBinBuffer ovBA_Call_ovU32(ovU16 rpcId, ovU32 value) override;
    OvBinBuffer ovBA_Call_ovU32_ovU32(ovU16 rpcId, ovU32 first, ovU32 second) override;
    void VOID_Call_ovU32_ovBA(ovU16 rpcId, ovU32 value, ovBA bytes) override;
    OvBinBuffer ovBA_Call_ovU8(ovU16 rpcId, ovU8 value) override;
    void VOID_Call_ovU8_ovU8_ovU16(ovU16 rpcId, ovU8 first, ovU8 second, ovU16 third) override;

    // The accessors of the reflected properties: the address as unsigned 32-bit (its low 8
    // bits kept), the channel as any object (one without OvChannelIoIntf sets none).
    ovU32 clientAddrPropertyGet() const;
    void clientAddrPropertySet(const ovU32& value);
    void packetTimeoutPropertySet(const ovU32& value);
    OvBaseIntfPtr channelPropertyGet() const;
    void channelPropertySet(const OvBaseIntfPtr& channel);

private:
    friend struct OvRpcMasterTestAccess;

    // The reflected class method "new".
    static OvBaseIntfPtr createReflected();

    // The channel, or "Channel is not set." thrown.
    OvChannelIoIntfPtr channelRequired() const;
    // Throw "Channel is not set." and "RPC Server is inactive.".
    void channelCheck() const;
    void activeCheck() const;
    // The channel's rate control; empty when it has none or no channel is set.
    OvRateCtlIntfPtr rateControlGet() const;
    [[noreturn]] void rateControlMissingThrow() const;
    // Drops what the line left in the channel's buffers.
    void channelReset();

    // One exchange of wire signature Sig under the call lock; throws OvRpcException for a
    // failed call, with the protocol error of this exchange.
    template <ovU16 Sig, class... Args> auto typedCall(ovU16 rpcId, const Args&... params);
    void resultCheck(ovU16 signatureId, ovU16 rpcId, ovU16 status) const;

    // The rate trials of pingEx; true when a device answered.
    bool rateSearch(OvRateCtlIntf& rateControl, const OvBaseIntfPtr& breaker);
    bool rateTry(OvRateCtlIntf& rateControl, ovU32 rate);
    // Back at the saved rate, open; what fails here is dropped for the failure that led here.
    void rateRestore(OvRateCtlIntf& rateControl, ovU32 rate) noexcept;

    protocolContext context_{};
    OvChannelIoIntfPtr channel_;
    channelAdapter adapter_{};
    protocolHooks hooks_{};
    mutable OvCriticalSection lock_;
    OvBaseIntfPtr monitor_;
};
