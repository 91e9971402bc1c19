#include "tools/simulator/RpcProcedures.h"

#include "tools/simulator/Frame.h"
#include "tools/simulator/RpcSignatures.h"
#include "tools/simulator/WireReader.h"
#include "tools/simulator/WireWriter.h"

#include <exception>
#include <set>
#include <stdexcept>

namespace simulator {

namespace {

constexpr std::size_t callHeaderSize = 4;

} // namespace

void RpcProcedures::procedureSet(std::uint16_t rpcId, std::uint16_t signatureId,
                                 RpcHandler handler) {
    if (!signatureIdKnown(signatureId)) {
        throw std::invalid_argument("signature id outside 1..32");
    }
    if (!handler) {
        throw std::invalid_argument("procedure without a handler");
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    procedures_[{rpcId, signatureId}] = std::move(handler);
}

std::optional<std::vector<std::uint8_t>>
RpcProcedures::answer(const std::vector<std::uint8_t>& request) const {
    if (request.size() < callHeaderSize) {
        return std::nullopt;
    }
    WireReader in(request);
    RpcCall rpc;
    rpc.rpcId = in.u16();
    rpc.signatureId = in.u16();
    const std::vector<std::uint8_t> parameterBytes(request.begin() + callHeaderSize, request.end());
    RpcAnswer result = call(rpc, parameterBytes);
    if (callHeaderSize + result.value.size() > frameDataMax) {
        // No instrument can send a value longer than one frame.
        result = RpcAnswer::failure(rpcStatus::stackCorrupt);
    }
    WireWriter out;
    out.u16(rpc.rpcId).u16(result.status);
    if (result.status == rpcStatus::success) {
        out.raw(result.value);
    }
    return out.bytes();
}

RpcAnswer RpcProcedures::call(const RpcCall& call,
                              const std::vector<std::uint8_t>& parameterBytes) const {
    std::uint16_t refusal = rpcStatus::success;
    const RpcHandler handler = handlerFind(call, refusal);
    if (!handler) {
        return RpcAnswer::failure(refusal);
    }
    RpcCall checked = call;
    if (!rpcParametersTake(call.signatureId, parameterBytes, checked.parameters)) {
        return RpcAnswer::failure(rpcStatus::stackCorrupt);
    }
    try {
        return handler(checked);
    } catch (const std::exception&) {
        // A procedure that cannot make sense of its call reads as a broken call stack.
        return RpcAnswer::failure(rpcStatus::stackCorrupt);
    }
}

// The procedure that answers the call (the built-in list of implemented procedures unless one was
// set in its place), or an empty handler and the status that refuses the call.
RpcHandler RpcProcedures::handlerFind(const RpcCall& call, std::uint16_t& refusal) const {
    if (!signatureIdKnown(call.signatureId)) {
        refusal = rpcStatus::signatureUnknown;
        return {};
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    if (const auto found = procedures_.find({call.rpcId, call.signatureId});
        found != procedures_.end()) {
        return found->second;
    }
    const auto sameId = procedures_.lower_bound({call.rpcId, 0});
    if (sameId != procedures_.end() && sameId->first.first == call.rpcId) {
        refusal = rpcStatus::signatureMismatch;
        return {};
    }
    if (call.rpcId != implementedListRpcId) {
        refusal = rpcStatus::notImplemented;
        return {};
    }
    if (call.signatureId != implementedListSignatureId) {
        refusal = rpcStatus::signatureMismatch;
        return {};
    }
    return [this](const RpcCall&) { return RpcAnswer::success(implementedList()); };
}

// The ids of every procedure, the list itself included, as little-endian 16-bit words.
std::vector<std::uint8_t> RpcProcedures::implementedList() const {
    std::set<std::uint16_t> ids{implementedListRpcId};
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [key, handler] : procedures_) {
            ids.insert(key.first);
        }
    }
    WireWriter list;
    for (const std::uint16_t id : ids) {
        list.u16(id);
    }
    return WireWriter().byteArray(list.bytes()).bytes();
}

} // namespace simulator
