#pragma once
// The exception of a failed RPC call: code = the RPC status, facility 0x10005, severity 1 (0
// for a cancelled call), no data object, and a payload of four VAR_INT values: status, wire
// signature id, RPC id, protocol error code. The message names the signature, the RPC id and
// the status; a protocol error adds a details line that the log event and the base's message
// text do not carry.

#include "framework/core/OvException.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>

class OvRpcException : public OvException {
public:
    OvRpcException(std::int32_t signatureId, std::int32_t rpcId, std::int32_t status,
                   std::int32_t protocolErrorCode);

    // [status, wire signature id, RPC id, protocol error code].
    const OvVariant& payloadGet() const noexcept { return payload_; }
};

// Returns for status 0; throws OvRpcException for any other.
void rpcResultCheck(std::int32_t signatureId, std::int32_t rpcId, std::int32_t status,
                    std::int32_t protocolErrorCode);
