#pragma once
// The RPC call layer: a remote procedure call carried by protocol command 0x20. The request
// data are the RPC id, the signature id and the packed parameters (one fill byte makes their
// length even); the response data repeat the RPC id and carry a status and, on success, the
// return value. Every outcome is a status; nothing is thrown, logged or retried.

#include "framework/comm/OvProtocolContext.h"
#include "framework/comm/OvRpcSignatures.h"
#include "framework/core/OvTypes.h"

#include <type_traits>

namespace rpcStatus {
inline constexpr ovU16 success = 0;
// Made by this layer; the rest come from the device.
inline constexpr ovU16 stackCorrupt = 2;
inline constexpr ovU16 timeout = 3;
inline constexpr ovU16 tooManyParameters = 4;
inline constexpr ovU16 idMismatch = 7;
inline constexpr ovU16 communication = 8;
inline constexpr ovU16 cancelled = 16;
} // namespace rpcStatus

namespace rpcLayout {
// Offsets in the frame buffer: the parameters, and the end of the area they may fill.
inline constexpr ovU32 parametersOffset = protocolFrame::headerSize + 4;
inline constexpr ovU32 parametersEnd = 510;
inline constexpr ovU32 parametersMax = parametersEnd - parametersOffset;
} // namespace rpcLayout

// The exchange for a caller that packed length parameter bytes at data offset 4 itself.
// length is raised by one when the fill byte is added, and receives the byte count of the
// return value (from data offset 4) once a response with RPC id and status arrived. A null
// context gives 3; more than 494 parameter bytes give 4 without sending.
ovU16 rpcCallRaw(protocolContext* ctx, ovU16 rpcId, ovU16 signatureId, ovU32& length);

namespace rpcCallDetail {

template <class... Wires, class... Args>
bool parametersPack(rpcParams<Wires...>*, [[maybe_unused]] ovU8*& cursor,
                    [[maybe_unused]] const ovU8* end, const Args&... args) {
    static_assert(sizeof...(Wires) == sizeof...(Args), "the signature's parameter count");
    return (Wires::pack(cursor, end, args) && ...);
}

} // namespace rpcCallDetail

// The call of signature Id: packs the parameters in order, exchanges and unpacks the return
// value into out (null for a signature without one, or when the value is not wanted). out is
// written only with status 0, except that a cut-short ovBL value writes 0 before status 2.
// A returned byte array points into the context's buffer until its next exchange.
template <ovU16 Id, class... Args>
ovU16 rpcCallSig(protocolContext* ctx, ovU16 rpcId, typename rpcSignature<Id>::Result::Value* out,
                 const Args&... params) {
    using Result = typename rpcSignature<Id>::Result;
    if (ctx == nullptr) {
        return rpcStatus::timeout;
    }
    ovU8* const begin = ctx->frame + rpcLayout::parametersOffset;
    ovU8* cursor = begin;
    if (!rpcCallDetail::parametersPack(static_cast<typename rpcSignature<Id>::Params*>(nullptr),
                                       cursor, ctx->frame + rpcLayout::parametersEnd, params...)) {
        return rpcStatus::tooManyParameters;
    }
    auto length = static_cast<ovU32>(cursor - begin);
    const ovU16 status = rpcCallRaw(ctx, rpcId, Id, length);
    if constexpr (!std::is_void_v<typename Result::Value>) {
        if (status != rpcStatus::success) {
            return status;
        }
        const ovU8* value = begin;
        typename Result::Value read{};
        if (!Result::unpack(value, begin + length, read)) {
            if constexpr (std::is_same_v<Result, rpcWire::BL>) {
                if (out != nullptr) {
                    *out = 0;
                }
            }
            return rpcStatus::stackCorrupt;
        }
        if (out != nullptr) {
            *out = read;
        }
    }
    return status;
}
