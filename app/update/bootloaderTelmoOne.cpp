#include "app/update/bootloaderTelmoOne.h"

#include "framework/comm/OvProtocolFrame.h"

namespace {

constexpr ovU8 handshakeCommand = 0x83;
constexpr ovU8 pingCommand = 0x87;
constexpr ovU32 packetLength = 8;
constexpr ovU32 checkedLength = 6;
constexpr ovU32 typeId = 42001;
constexpr ovU32 handshakeWaitMs = 500;
constexpr ovU32 pingWaitMs = 200;

OvBinBuffer packetOf(ovU8 command) {
    OvBinBuffer packet(packetLength);
    packet[0] = command;
    const ovU16 checksum = frameChecksum(packet.data(), checkedLength);
    packet[checkedLength] = static_cast<ovU8>(checksum);
    packet[checkedLength + 1] = static_cast<ovU8>(checksum >> 8);
    return packet;
}

// A reply verifies when the checksum over its six bytes and their checksum is 0.
bool isReplyTo(const OvBinBuffer& reply, ovU8 command) {
    return reply.length() == packetLength && reply[0] == command &&
           frameChecksum(reply.data(), packetLength) == 0;
}

ovU32 typeIdOf(const OvBinBuffer& reply) {
    return static_cast<ovU32>(reply[1]) | static_cast<ovU32>(reply[2]) << 8 |
           static_cast<ovU32>(reply[3]) << 16 | static_cast<ovU32>(reply[4]) << 24;
}

} // namespace

bootloaderTelmoOne::bootloaderTelmoOne(const OvString& portName) : bootloader(portName, rate) {}

bool bootloaderTelmoOne::handshake() {
    const OvBinBuffer reply = commandSend(handshakeCommand, handshakeWaitMs);
    return !reply.empty() && typeIdOf(reply) == typeId;
}

bool bootloaderTelmoOne::ping() {
    return !commandSend(pingCommand, pingWaitMs).empty();
}

OvBinBuffer bootloaderTelmoOne::commandSend(ovU8 command, ovU32 waitMs) {
    OvBinBuffer reply = exchange(packetOf(command), packetLength, waitMs);
    return isReplyTo(reply, command) ? reply : OvBinBuffer();
}
