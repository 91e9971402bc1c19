#include "tools/simulator/families/TelmoOneBootloader.h"

#include "tools/simulator/FrameChecksum.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace simulator {

namespace {

constexpr std::size_t checkedBytes = 6;

TelmoOnePacket ciphered(const std::function<TelmoOnePacket(const TelmoOnePacket&)>& step,
                        const TelmoOnePacket& packet) {
    return step ? step(packet) : packet;
}

bool checksumSound(const TelmoOnePacket& packet) {
    const std::uint16_t stored =
        static_cast<std::uint16_t>(packet[checkedBytes] | packet[checkedBytes + 1] << 8);
    return frameChecksum(packet.data(), checkedBytes) == stored;
}

// The reply in the clear: the command, the arguments, their checksum.
TelmoOnePacket replyOf(std::uint8_t command, std::uint32_t word, std::uint8_t lastByte) {
    TelmoOnePacket reply{command,
                         static_cast<std::uint8_t>(word),
                         static_cast<std::uint8_t>(word >> 8),
                         static_cast<std::uint8_t>(word >> 16),
                         static_cast<std::uint8_t>(word >> 24),
                         lastByte};
    const std::uint16_t checksum = frameChecksum(reply.data(), checkedBytes);
    reply[checkedBytes] = static_cast<std::uint8_t>(checksum);
    reply[checkedBytes + 1] = static_cast<std::uint8_t>(checksum >> 8);
    return reply;
}

std::optional<TelmoOnePacket> replyTo(const TelmoOnePacket& command,
                                      const TelmoOneBootloaderSetup& setup) {
    switch (command[0]) {
    case telmoOneBootloaderCommand::handshake:
        return replyOf(command[0], setup.typeId, setup.version);
    case telmoOneBootloaderCommand::ping:
        return replyOf(command[0], 0, 0);
    default:
        return std::nullopt;
    }
}

std::vector<std::uint8_t> packetsAnswer(std::vector<std::uint8_t>& pending,
                                        const TelmoOneBootloaderSetup& setup) {
    std::vector<std::uint8_t> answer;
    while (pending.size() >= telmoOnePacketSize) {
        TelmoOnePacket received{};
        std::copy_n(pending.begin(), telmoOnePacketSize, received.begin());
        const TelmoOnePacket command = ciphered(setup.cipher.decipher, received);
        if (!checksumSound(command)) {
            pending.erase(pending.begin());
            continue;
        }
        pending.erase(pending.begin(), pending.begin() + telmoOnePacketSize);
        if (const std::optional<TelmoOnePacket> reply = replyTo(command, setup)) {
            const TelmoOnePacket sent = ciphered(setup.cipher.encipher, *reply);
            answer.insert(answer.end(), sent.begin(), sent.end());
        }
    }
    return answer;
}

} // namespace

BootloaderPersonality telmoOneBootloader(std::function<TelmoOneBootloaderSetup()> setup) {
    BootloaderPersonality personality;
    personality.rate = telmoOneBootloaderRate;
    personality.answer = [setup = std::move(setup)](std::vector<std::uint8_t>& pending) {
        return packetsAnswer(pending, setup());
    };
    return personality;
}

} // namespace simulator
