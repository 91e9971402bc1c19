#pragma once
// The interface through which the application holds an instrument's RPC master: the call
// lock, the link settings, the channel and its activation, the monitor, the link services,
// the standard services and the 32 typed RPC calls. Failures are exceptions: OvException for
// a missing or inactive channel, OvRpcException for a failed RPC.

#include "framework/comm/OvChannelIoIntf.h"
#include "framework/core/OvBaseIntf.h"
#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"

#include <cstdint>

class OvVariant;
class OvRpcMasterIntf;

using OvRpcMasterIntfPtr = OvIntfPtr<OvRpcMasterIntf>;

class OvRpcMasterIntf : public virtual OvBaseIntf {
public:
    OV_INTF_ID(0xE10F84C7, 0x3C384C34, 0x8064F310, 0xBB8B2B51);

    // The class name, a hyphen and the master's address: distinct for every live master.
    virtual OvString idGet() const = 0;
    // The call lock that every exchange takes, for callers that keep several calls together;
    // re-entrant; one unlock per lock and per successful tryLock.
    virtual bool tryLock() = 0;
    virtual void lock() = 0;
    virtual void unlock() = 0;
    // The device address written into requests; 255 after construction.
    virtual void clientAddrSet(ovU8 address) = 0;
    virtual ovU8 clientAddrGet() const = 0;
    // Added to the transmit estimate of every reply read; 100 ms after construction.
    virtual void packetTimeoutSet(ovU32 milliseconds) = 0;
    virtual ovU32 packetTimeoutGet() const = 0;
    // A byte that no request header carries from then on (none after construction), for a
    // listener on the line that would take it for a request of its own, such as a bootloader's
    // enquiry: the sequence numbers that would put it there are passed over. The request data
    // are the caller's.
    virtual void headerByteAvoid(ovU8 avoided) = 0;
    // Closes the previous channel unless it is the same object; neither opens nor tests the
    // new one.
    virtual void channelSet(const OvChannelIoIntfPtr& channel) = 0;
    virtual OvChannelIoIntfPtr channelGet() const = 0;
    // The channel's rate; throws without a channel or rate control.
    virtual ovU32 currentRateGet() const = 0;
    virtual bool hasChannel() const = 0;
    // A channel is set and open.
    virtual bool isActive() const = 0;
    // Opens the channel, then waits 100 ms; a failed opening leaves the master inactive.
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    // Any framework object; empty removes it.
    virtual void monitorSet(const OvBaseIntfPtr& monitor) = 0;
    virtual OvBaseIntfPtr monitorGet() const = 0;

    // True when the device answered; a silent device resets the channel's buffers.
    virtual bool ping() = 0;
    // Gives the device the address 0..254; the master keeps addressing the old one.
    virtual bool changeAddr(ovU32 address) = 0;
    // Switches the device, then the channel; false (or a throw with doThrow) on failure.
    virtual bool rateSet(ovU32 rate, bool doThrow) = 0;
    // The RPC ids the device implements, a collection of VAR_INT.
    virtual OvVariant getImplementedRPCs() = 0;
    virtual ovU32 getHealthInfo() = 0;
    virtual void queueHealthCheck() = 0;
    virtual ovDT deviceDateTimeGet() = 0;
    // True when the device answered exactly 1.
    virtual bool deviceDateTimeSet(ovDT value) = 0;
    virtual void factoryReset() = 0;
    virtual void shutdown() = 0;
    virtual void queueBootloader(ovU32 time) = 0;
    // Searches the channel's rates for one at which the device answers; the channel stays
    // open at that rate, or at its previous one when none answered.
    virtual bool pingEx() = 0;

    // The typed calls, one per wire signature id 1..32: the RPC id, then the parameters.
    virtual void VOID_Call(ovU16 rpcId) = 0;
    virtual ovU8 ovU8_Call(ovU16 rpcId) = 0;
    virtual ovU16 ovU16_Call(ovU16 rpcId) = 0;
    virtual ovU32 ovU32_Call(ovU16 rpcId) = 0;
    virtual std::uint64_t ovU64_Call(ovU16 rpcId) = 0;
    virtual std::int8_t ovI8_Call(ovU16 rpcId) = 0;
    virtual std::int16_t ovI16_Call(ovU16 rpcId) = 0;
    virtual std::int32_t ovI32_Call(ovU16 rpcId) = 0;
    virtual std::int64_t ovI64_Call(ovU16 rpcId) = 0;
    virtual ovBL ovBL_Call(ovU16 rpcId) = 0;
    virtual ovDT ovDT_Call(ovU16 rpcId) = 0;
    virtual OvBinBuffer ovBA_Call(ovU16 rpcId) = 0;
    virtual ovF ovF_Call(ovU16 rpcId) = 0;
    virtual void VOID_Call_ovBA(ovU16 rpcId, ovBA bytes) = 0;
    virtual void VOID_Call_ovU16(ovU16 rpcId, ovU16 value) = 0;
    virtual void VOID_Call_ovF(ovU16 rpcId, ovF value) = 0;
    virtual ovBL ovBL_Call_ovDT(ovU16 rpcId, ovDT value) = 0;
    virtual OvBinBuffer ovBA_Call_ovU16(ovU16 rpcId, ovU16 value) = 0;
    virtual void VOID_Call_ovU8(ovU16 rpcId, ovU8 value) = 0;
    virtual void VOID_Call_ovU32(ovU16 rpcId, ovU32 value) = 0;
    virtual void VOID_Call_ovBL(ovU16 rpcId, ovBL value) = 0;
    virtual void VOID_Call_ovU8_ovF(ovU16 rpcId, ovU8 first, ovF second) = 0;
    virtual ovF ovF_Call_ovU8(ovU16 rpcId, ovU8 value) = 0;
    virtual ovU16 ovU16_Call_ovBA(ovU16 rpcId, ovBA bytes) = 0;
    virtual ovU16 ovU16_Call_ovBA_ovBL(ovU16 rpcId, ovBA bytes, ovBL flag) = 0;
    virtual OvBinBuffer ovBA_Call_ovBA(ovU16 rpcId, ovBA bytes) = 0;
    virtual void VOID_Call_ovU8_ovBA(ovU16 rpcId, ovU8 value, ovBA bytes) = 0;
    virtual OvBinBuffer ovBA_Call_ovU32(ovU16 rpcId, ovU32 value) = 0;
    virtual OvBinBuffer ovBA_Call_ovU32_ovU32(ovU16 rpcId, ovU32 first, ovU32 second) = 0;
    virtual void VOID_Call_ovU32_ovBA(ovU16 rpcId, ovU32 value, ovBA bytes) = 0;
    virtual OvBinBuffer ovBA_Call_ovU8(ovU16 rpcId, ovU8 value) = 0;
    virtual void VOID_Call_ovU8_ovU8_ovU16(ovU16 rpcId, ovU8 first, ovU8 second, ovU16 third) = 0;
};
