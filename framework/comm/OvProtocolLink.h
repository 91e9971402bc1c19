#pragma once
// The link commands of the instrument protocol (ping, change address, set rate) and the
// address scan that finds the instruments of a shared line. Each is a thin function over
// frameTransact that reports through its result and the context's last error.

#include "framework/comm/OvProtocolContext.h"
#include "framework/core/OvTypes.h"

namespace protocolCommand {
inline constexpr ovU16 ping = 0;
inline constexpr ovU16 addressChange = 1;
inline constexpr ovU16 rateSet = 3;
inline constexpr ovU16 rpc = 0x20;
} // namespace protocolCommand

// The packet time-out of an address change, which the device needs to store its address.
inline constexpr ovU32 addressChangeTimeoutMs = 355;

// 1 when a response came from the context's address, also one carrying an error code.
int protoPing(protocolContext* ctx);
// Asks the device at the context's address to take newAddress; 1 when it answered (lastError
// tells an error code). The context keeps its own address.
int protoAddrChange(protocolContext* ctx, ovU8 newAddress);
// Asks the device to switch to rate, then switches the local channel: a channel that refuses
// while its port is open is closed, switched and opened again, so that both ends keep one
// rate. 1 when the device confirmed without error and the local channel took the rate; 0
// when the adapter does not support the rate (nothing sent) and in every other case.
int protoRateSet(protocolContext* ctx, ovU32 rate);

// Called for each instrument found; 0 stops the scan.
using addressScanCallback = int (*)(protocolContext* ctx, ovU8 address, void* user);
// Pings first..last (last 255 counts as 254). An address nobody answers is offered to an
// unconfigured instrument at 255; the scan ends at the first address where neither answers.
// The number of instruments for which the callback ran and did not stop the scan.
ovU8 addressRangeScan(protocolContext* ctx, ovU8 first, ovU8 last, addressScanCallback callback,
                      void* user);
