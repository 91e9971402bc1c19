#pragma once
// The application's single door to a connected instrument: stateless requests on the shared
// holder of the instrument's RPC master, each reporting its outcome as a deviceLinkResult
// instead of an exception, so that no protocol failure reaches a worker loop. Output
// arguments are written only on success. The holder's lock guards only the reading of its
// pointer; the master serialises whole transactions, so several threads may share a holder.
//
//   deviceIdentity identity;
//   if (deviceLink::identityRead(link, identity) == deviceLinkResult::success) { ... }

#include "app/devices/deviceIdentity.h"
#include "app/devices/deviceLinkResult.h"
#include "framework/comm/OvRpcMasterIntf.h"
#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvTypes.h"
#include "framework/datetime/OvDateTime.h"

#include <array>
#include <cstdint>

// The 7 bytes of RPC 11 as they came: a 32-bit word, a 16-bit word and the flags byte.
using deviceStatus = std::array<ovU8, 7>;

namespace deviceLink {

inline constexpr ovU16 identityRpc = 1;
inline constexpr ovU16 statusRpc = 11;

// A protocol ping. Raises only what the master raises for a channel lost meanwhile.
deviceLinkResult ping(const OvRpcMasterIntfPtr& link);
// The answer's bytes, whatever their count; only framework exceptions become failed.
deviceLinkResult bytesRead(const OvRpcMasterIntfPtr& link, ovU16 rpcId, OvBinBuffer& bytes);
// RPC 1; failed unless exactly 20 bytes came.
deviceLinkResult identityRead(const OvRpcMasterIntfPtr& link, deviceIdentity& identity);
// RPC 11; failed unless exactly 7 bytes came.
deviceLinkResult statusRead(const OvRpcMasterIntfPtr& link, deviceStatus& status);
deviceLinkResult dateTimeRead(const OvRpcMasterIntfPtr& link, OvDateTime& dateTime);
// Failed also when the instrument refuses the time.
deviceLinkResult dateTimeWrite(const OvRpcMasterIntfPtr& link, const OvDateTime& dateTime);
// RPC 10 with 0 seconds. Skips the activity test: an inactive master gives failed.
deviceLinkResult bootloaderQueue(const OvRpcMasterIntfPtr& link);
deviceLinkResult bytesWrite(const OvRpcMasterIntfPtr& link, ovU16 rpcId, const OvBinBuffer& bytes);
// value is true for any non-zero answer.
deviceLinkResult boolCall(const OvRpcMasterIntfPtr& link, ovU16 rpcId, bool& value);
deviceLinkResult voidCall(const OvRpcMasterIntfPtr& link, ovU16 rpcId);
deviceLinkResult u16Write(const OvRpcMasterIntfPtr& link, ovU16 rpcId, ovU16 value);
deviceLinkResult u16Read(const OvRpcMasterIntfPtr& link, ovU16 rpcId, ovU16& value);
// One page of a download by index, whatever its length. Skips the activity test: an inactive
// master gives failed.
deviceLinkResult pageRead(const OvRpcMasterIntfPtr& link, ovU16 rpcId, ovU16 index,
                          OvBinBuffer& bytes);
// The index of the last page holding any of count records of recordSize bytes; count at
// least 1, recordSize 1..494, else it raises.
std::uint32_t lastPageIndexGet(std::uint32_t count, std::uint32_t recordSize);

} // namespace deviceLink
