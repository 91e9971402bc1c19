#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace simulator {

namespace rpcStatus {
inline constexpr std::uint16_t success = 0;
inline constexpr std::uint16_t notImplemented = 1;
inline constexpr std::uint16_t stackCorrupt = 2;
inline constexpr std::uint16_t signatureUnknown = 5;
inline constexpr std::uint16_t signatureMismatch = 6;
inline constexpr std::uint16_t notReady = 9;
// Value error of parameter n (from 0) is parameterValue + n.
inline constexpr std::uint16_t parameterValue = 10;
} // namespace rpcStatus

// The procedure id of the standard list of implemented procedures.
inline constexpr std::uint16_t implementedListRpcId = 0;
inline constexpr std::uint16_t implementedListSignatureId = 12;

// One call as the procedure sees it.
struct RpcCall {
    std::uint16_t rpcId = 0;
    std::uint16_t signatureId = 0;
    // The parameters packed as on the wire, without the fill byte; read them with WireReader.
    std::vector<std::uint8_t> parameters;
};

// What a procedure answers: a status and, on success, the return value packed as on the wire.
struct RpcAnswer {
    std::uint16_t status = rpcStatus::success;
    std::vector<std::uint8_t> value;

    static RpcAnswer success(std::vector<std::uint8_t> value = {}) {
        return {rpcStatus::success, std::move(value)};
    }
    static RpcAnswer failure(std::uint16_t status) { return {status, {}}; }
};

using RpcHandler = std::function<RpcAnswer(const RpcCall&)>;

// The instrument's procedures, keyed by RPC id and wire signature id, and the answer to a call.
// Safe to fill from one thread while another answers; handlers run without the table's lock, so
// a handler may change the table or the simulator.
class RpcProcedures {
public:
    // Adds or replaces a procedure. Throws std::invalid_argument for a signature id outside 1..32
    // or an empty handler.
    void procedureSet(std::uint16_t rpcId, std::uint16_t signatureId, RpcHandler handler);

    // The answer data to the data of an RPC request: RPC id, status and, on success, the value.
    // None when the request data cannot even hold the RPC id and signature id.
    std::optional<std::vector<std::uint8_t>> answer(const std::vector<std::uint8_t>& request) const;

private:
    using Key = std::pair<std::uint16_t, std::uint16_t>;

    RpcAnswer call(const RpcCall& call, const std::vector<std::uint8_t>& parameterBytes) const;
    RpcHandler handlerFind(const RpcCall& call, std::uint16_t& refusal) const;
    std::vector<std::uint8_t> implementedList() const;

    mutable std::mutex mutex_;
    std::map<Key, RpcHandler> procedures_;
};

} // namespace simulator
