#include "tools/simulator/LinkResponder.h"

#include "tools/simulator/WireReader.h"

#include <algorithm>

namespace simulator {

namespace {

constexpr std::size_t addressChangeDataSize = 2;
constexpr std::size_t rateSetDataSize = 4;
constexpr std::uint16_t assignableAddressLast = 254;

void refuse(LinkReply& reply, std::uint16_t error) {
    reply.answer.command = error;
    reply.answer.data.clear();
}

} // namespace

LinkReply LinkResponder::reply(const ReceivedFrame& request, std::uint8_t ownAddress) const {
    LinkReply reply;
    reply.answer.start = answerStart;
    reply.answer.address = ownAddress;
    reply.answer.command = request.header.command ^ answerBit;
    reply.answer.sequence = request.header.sequence;
    if (request.error != 0) {
        refuse(reply, request.error);
        return reply;
    }
    switch (request.header.command) {
    case command::ping:
        if (!request.data.empty() || request.header.length != 0) {
            refuse(reply, protocolError::dataSizeUnexpected);
        }
        break;
    case command::addressChange:
        addressChange(request, reply);
        break;
    case command::rateSet:
        rateSet(request, reply);
        break;
    case command::rpc:
        rpcCall(request, reply);
        break;
    default:
        refuse(reply, protocolError::commandUnknown);
        break;
    }
    return reply;
}

// The new address travels as a 16-bit word (the address, then 0); any word above 254 is refused.
void LinkResponder::addressChange(const ReceivedFrame& request, LinkReply& reply) const {
    if (request.data.size() != addressChangeDataSize) {
        refuse(reply, protocolError::dataSizeUnexpected);
        return;
    }
    const std::uint16_t address = WireReader(request.data).u16();
    if (address > assignableAddressLast) {
        refuse(reply, protocolError::addressOutOfRange);
        return;
    }
    reply.addressAfter = static_cast<std::uint8_t>(address);
}

void LinkResponder::rateSet(const ReceivedFrame& request, LinkReply& reply) const {
    if (request.data.size() != rateSetDataSize) {
        refuse(reply, protocolError::dataSizeUnexpected);
        return;
    }
    const std::uint32_t rate = WireReader(request.data).u32();
    if (std::find(supportedRates_.begin(), supportedRates_.end(), rate) == supportedRates_.end()) {
        refuse(reply, protocolError::rateUnsupported);
        return;
    }
    reply.rateAfter = rate;
}

void LinkResponder::rpcCall(const ReceivedFrame& request, LinkReply& reply) const {
    std::optional<std::vector<std::uint8_t>> answer = procedures_.answer(request.data);
    if (!answer) {
        refuse(reply, protocolError::dataSizeUnexpected);
        return;
    }
    // The frame layer takes only an even number of data bytes; the master ignores the fill byte.
    if (answer->size() % 2 != 0) {
        answer->push_back(0);
    }
    reply.answer.data = std::move(*answer);
}

} // namespace simulator
