#include "app/update/bootloaderTelmoOne.h"

#include "app/update/firmwareImage.h"
#include "app/update/firmwareKeys.h"
#include "framework/comm/OvProtocolFrame.h"

namespace {

constexpr ovU8 handshakeCommand = 0x83;
constexpr ovU8 pingCommand = 0x87;
constexpr ovU32 packetLength = 8;
constexpr ovU32 checkedLength = 6;
constexpr ovU32 typeIdOffset = 1;
constexpr ovU32 versionOffset = 5;
constexpr ovU8 flashedVersion = 1;
constexpr ovU32 handshakeWaitMs = 500;
constexpr ovU32 pingWaitMs = 200;
constexpr ovU32 restartWaitMs = 1000;
constexpr ovU32 firmwareRate = 9600;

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

} // namespace

bootloaderTelmoOne::bootloaderTelmoOne(const OvString& portName) : bootloader(portName, rate) {}

bootloaderTelmoOne::bootloaderTelmoOne(const OvReflectedClassIntfPtr& channel)
    : bootloader(channel, rate) {}

bool bootloaderTelmoOne::handshake() {
    const std::optional<identity> reply = handshakeReplyRead();
    return reply && reply->typeId == typeId;
}

bool bootloaderTelmoOne::ping() {
    return !commandSend(pingCommand, pingWaitMs).empty();
}

std::int32_t bootloaderTelmoOne::flash(const OvString& image) {
    return knownStepsRun(
        imageGet(image, version, imageType), [this] { return handshakeReplyRead(); }, typeId);
}

void bootloaderTelmoOne::finish() {
    pause(restartWaitMs);
    reopen(firmwareRate);
}

OvString bootloaderTelmoOne::imageGet(const OvString& image, const OvString& imageVersion,
                                      std::uint32_t type) {
    if (imageVersion.empty() || image.empty()) {
        return OvString();
    }
    return firmwareImageDecipher(image, firmwareKeys::get().modelWordTelmoOne, imageVersion, type);
}

std::optional<bootloader::identity> bootloaderTelmoOne::handshakeReplyRead() {
    const OvBinBuffer reply = commandSend(handshakeCommand, handshakeWaitMs);
    if (reply.empty()) {
        return std::nullopt;
    }
    return identity{.typeId = wordAt(reply, typeIdOffset),
                    .accepted = reply[versionOffset] == flashedVersion};
}

OvBinBuffer bootloaderTelmoOne::commandSend(ovU8 command, ovU32 waitMs) {
    OvBinBuffer reply = exchange(packetOf(command), packetLength, waitMs);
    return isReplyTo(reply, command) ? reply : OvBinBuffer();
}
