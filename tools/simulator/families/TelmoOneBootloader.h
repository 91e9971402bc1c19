#pragma once

#include "tools/simulator/BootloaderPersonality.h"
#include "tools/simulator/families/DeviceIdentity.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace simulator {

inline constexpr std::uint32_t telmoOneBootloaderRate = 115200;

// Commands and replies travel as 8-byte packets: the command, five argument bytes, and the
// frames' checksum of those six bytes, low byte first. A reply repeats the command.
inline constexpr std::size_t telmoOnePacketSize = 8;
using TelmoOnePacket = std::array<std::uint8_t, telmoOnePacketSize>;

namespace telmoOneBootloaderCommand {
// Answered with the type id (bytes 1-4) and the bootloader's version (byte 5).
inline constexpr std::uint8_t handshake = 0x83;
// Answered with the command and five 0 bytes.
inline constexpr std::uint8_t ping = 0x87;
} // namespace telmoOneBootloaderCommand

// How packets are enciphered on the line. The key is the program's setting, so a test that talks
// to the program's bootloader client sets the cipher the program uses. An empty function leaves
// the packets in the clear.
struct TelmoOnePacketCipher {
    std::function<TelmoOnePacket(const TelmoOnePacket&)> encipher{};
    std::function<TelmoOnePacket(const TelmoOnePacket&)> decipher{};
};

// What the bootloader answers with and how it enciphers.
struct TelmoOneBootloaderSetup {
    std::uint32_t typeId = telmoOneTypeId;
    // The program flashes version 1 only.
    std::uint8_t version = 1;
    TelmoOnePacketCipher cipher{};
};

// The TelmoOne bootloader: answers the handshake and the ping with the setup in force when the
// packet arrives. A packet whose checksum fails loses its first byte, so the bootloader finds the
// packets again after noise; packets of other commands get no answer.
BootloaderPersonality telmoOneBootloader(std::function<TelmoOneBootloaderSetup()> setup);

} // namespace simulator
