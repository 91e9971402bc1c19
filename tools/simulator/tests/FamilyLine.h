#pragma once

// A family's instrument on its pseudo-terminal, called from the program's end with raw bytes that
// the test encodes on its own.

#include "tools/simulator/Simulator.h"

#include "SlaveLine.h"
#include "TestFrames.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace simulator::test {

inline constexpr std::uint16_t statusSuccess = 0;
inline constexpr std::uint16_t statusParameterValue = 10;

// A value of width bytes, low byte first.
inline Bytes littleEndianOf(std::uint64_t value, std::size_t width) {
    Bytes bytes;
    for (std::size_t i = 0; i < width; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    return bytes;
}

// A byte array as the wire carries it: 32-bit count, then the bytes.
inline Bytes arrayOf(const Bytes& bytes) {
    Bytes array = littleEndianOf(bytes.size(), 4);
    array.insert(array.end(), bytes.begin(), bytes.end());
    return array;
}

// Request parameters with the fill byte that an odd length takes.
inline Bytes withFill(Bytes parameters) {
    if (parameters.size() % 2 != 0) {
        parameters.push_back(0);
    }
    return parameters;
}

// The data of an RPC answer: RPC id, status, value, and a 0 byte when their length is odd.
inline Bytes rpcAnswerOf(std::uint16_t rpcId, std::uint16_t status, const Bytes& value = {}) {
    Bytes data;
    wordAppend(data, rpcId);
    wordAppend(data, status);
    data.insert(data.end(), value.begin(), value.end());
    return withFill(data);
}

inline SimulatorOptions unpacedOptions() {
    SimulatorOptions options;
    options.paced = false;
    return options;
}

// How long a bootloader entered without a named time waits for a client, in tests.
inline constexpr std::chrono::milliseconds briefStay{300};

inline SimulatorOptions briefStayOptions() {
    SimulatorOptions options = unpacedOptions();
    options.bootloaderStayMs = static_cast<std::uint32_t>(briefStay.count());
    return options;
}

class FamilyLineTest : public testing::Test {
protected:
    explicit FamilyLineTest(SimulatorOptions options = unpacedOptions())
        : simulator(std::move(options)), line(simulator.slavePath()) {}

    // Sends bytes and checks that exactly the expected answer comes back.
    void expectReply(const Bytes& request, const Bytes& reply) {
        line.write(request);
        Bytes got = line.read(reply.size(), 1000);
        const Bytes stray = line.readAll(reply.empty() ? 150 : 10);
        got.insert(got.end(), stray.begin(), stray.end());
        EXPECT_EQ(got, reply);
    }

    // Calls a procedure and checks the data of its answer frame.
    void expectCall(std::uint16_t rpcId, std::uint16_t signatureId, const Bytes& parameters,
                    const Bytes& answerData) {
        ++sequence;
        expectReply(requestOf(255, 0x20, sequence, rpcDataOf(rpcId, signatureId, parameters)),
                    answerOf(255, 0x8020, sequence, answerData));
    }

    Simulator simulator;
    SlaveLine line;
    std::uint16_t sequence = 0;
};

} // namespace simulator::test
