#include "tools/simulator/AnswerFaults.h"

#include <algorithm>

namespace simulator {

namespace {

constexpr std::size_t lengthFieldOffset = 4;
constexpr std::size_t headerChecksumOffset = 10;

} // namespace

std::vector<std::uint8_t> AnswerFaults::answerEncode(Frame answer) const {
    if (errorCode != 0) {
        answer.command = errorCode;
        answer.data.clear();
    }
    if (commandUnflipped) {
        answer.command ^= answerBit;
    }
    if (startByteWrong) {
        answer.start = requestStart;
    }
    if (addressWrong) {
        ++answer.address;
    }
    answer.sequence = sequence.value_or(answer.sequence);
    const bool hasData = !answer.data.empty();
    std::vector<std::uint8_t> bytes = frameEncode(answer);
    if (lengthField) {
        bytes[lengthFieldOffset] = static_cast<std::uint8_t>(*lengthField);
        bytes[lengthFieldOffset + 1] = static_cast<std::uint8_t>(*lengthField >> 8);
        headerChecksumRefresh(bytes.data());
    }
    if (headerChecksumDamaged) {
        bytes[headerChecksumOffset] ^= 0xFF;
    }
    if (dataChecksumDamaged && hasData) {
        bytes.back() ^= 0xFF;
    }
    if (truncatedLength) {
        bytes.resize(std::min(bytes.size(), *truncatedLength));
    }
    bytes.insert(bytes.begin(), noiseBefore.begin(), noiseBefore.end());
    return bytes;
}

} // namespace simulator
