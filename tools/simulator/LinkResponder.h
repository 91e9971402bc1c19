#pragma once

#include "tools/simulator/Frame.h"
#include "tools/simulator/FrameReceiver.h"
#include "tools/simulator/RpcProcedures.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace simulator {

// What the instrument does about one request addressed to it.
struct LinkReply {
    Frame answer;
    // Link settings the instrument takes up once the answer is out.
    std::optional<std::uint8_t> addressAfter;
    std::optional<std::uint32_t> rateAfter;
};

// The instrument's side of the frame layer: answers the link commands (ping, address change, rate
// set) and RPC calls, and refuses what it cannot execute with a protocol error code.
class LinkResponder {
public:
    LinkResponder(const RpcProcedures& procedures, std::vector<std::uint32_t> supportedRates)
        : procedures_(procedures), supportedRates_(std::move(supportedRates)) {}

    LinkReply reply(const ReceivedFrame& request, std::uint8_t ownAddress) const;

private:
    void addressChange(const ReceivedFrame& request, LinkReply& reply) const;
    void rateSet(const ReceivedFrame& request, LinkReply& reply) const;
    void rpcCall(const ReceivedFrame& request, LinkReply& reply) const;

    const RpcProcedures& procedures_;
    std::vector<std::uint32_t> supportedRates_;
};

} // namespace simulator
