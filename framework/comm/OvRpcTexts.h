#pragma once
// The words of RPC reports: wire signature names, RPC status texts and protocol error texts,
// translated through the catalogue (signature names are fixed and never translated).

#include "framework/core/OvString.h"

#include <cstdint>

// "VOID_RpcSig" ... "VOID_RpcSig_ovU8_ovU8_ovU16" for 1..32, else "Unknown signature".
OvString rpcSignatureName(std::int32_t signatureId);
// The text of an RPC status; "Unknown RPC status" outside 0..16.
OvString rpcStatusText(std::int32_t status);
// The text of protocol error 0xFF00..0xFF08, else "Unknown error %d." with the code.
OvString protocolErrorText(std::int32_t code);
