// The bootloaders of both families, fed bytes directly: what each answers to its opening request,
// to the TelmoOne ping, to noise and to partial packets.

#include "tools/simulator/families/Px420Bootloader.h"
#include "tools/simulator/families/TelmoOneBootloader.h"

#include "FamilyRecordBytes.h"
#include "TestFrames.h"

#include <gtest/gtest.h>

namespace {

using namespace simulator;
using test::Bytes;
using test::concatenated;

// A TelmoOne packet in the clear: command, five argument bytes, checksum of those six.
Bytes packetOf(std::uint8_t command, const Bytes& arguments) {
    Bytes packet{command};
    packet.insert(packet.end(), arguments.begin(), arguments.end());
    test::wordAppend(packet, test::checksumOf(packet));
    return packet;
}

const Bytes handshake = packetOf(0x83, {0, 0, 0, 0, 0});
const Bytes ping = packetOf(0x87, {0, 0, 0, 0, 0});
// Type id 42001, version 1.
const Bytes handshakeReply = packetOf(0x83, {0x11, 0xA4, 0, 0, 1});
const Bytes pingReply = packetOf(0x87, {0, 0, 0, 0, 0});

TEST(FamilyBootloadersTest, LineRates) {
    EXPECT_EQ(px420Bootloader([] { return Bytes{}; }).rate, 9600u);
    EXPECT_EQ(telmoOneBootloader([] { return TelmoOneBootloaderSetup{}; }).rate, 115200u);
}

TEST(FamilyBootloadersTest, Px420AnswersEachEnquiry) {
    const BootloaderPersonality bootloader =
        px420Bootloader([] { return test::px420InformationBytes; });
    struct Case {
        const char* name;
        Bytes received;
        Bytes answer;
    } cases[] = {
        {"nothing", {}, {}},
        {"enquiry", {0x05}, test::px420InformationBytes},
        {"enquiries among noise",
         {0x7B, 0x05, 0x00, 0x05, 0x06},
         concatenated(test::px420InformationBytes, test::px420InformationBytes)},
        {"noise only", {0x83, 0x04, 0x06}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes pending = c.received;
        EXPECT_EQ(bootloader.answer(pending), c.answer);
        EXPECT_TRUE(pending.empty());
    }
}

TEST(FamilyBootloadersTest, TelmoOneAnswersItsPackets) {
    const BootloaderPersonality bootloader =
        telmoOneBootloader([] { return TelmoOneBootloaderSetup{}; });
    Bytes damaged = handshake;
    damaged[6] ^= 0x01;
    struct Case {
        const char* name;
        Bytes received;
        Bytes answer;
        // Bytes left for the next call.
        std::size_t pendingAfter;
    } cases[] = {
        {"handshake", handshake, handshakeReply, 0},
        {"ping", ping, pingReply, 0},
        {"two packets at once", concatenated(handshake, ping),
         concatenated(handshakeReply, pingReply), 0},
        {"part of a packet", Bytes(handshake.begin(), handshake.begin() + 5), {}, 5},
        {"noise before a packet", concatenated({0x7B, 0xFF, 0x00}, handshake), handshakeReply, 0},
        {"checksum wrong", damaged, {}, 7},
        {"other command", packetOf(0x90, {1, 2, 3, 4, 5}), {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes pending = c.received;
        EXPECT_EQ(bootloader.answer(pending), c.answer);
        EXPECT_EQ(pending.size(), c.pendingAfter);
    }
}

TEST(FamilyBootloadersTest, TelmoOneCompletesAPacketAcrossCalls) {
    const BootloaderPersonality bootloader =
        telmoOneBootloader([] { return TelmoOneBootloaderSetup{}; });
    Bytes pending(ping.begin(), ping.begin() + 3);
    EXPECT_EQ(bootloader.answer(pending), Bytes{});
    pending.insert(pending.end(), ping.begin() + 3, ping.end());
    EXPECT_EQ(bootloader.answer(pending), pingReply);
}

TEST(FamilyBootloadersTest, TelmoOneAnswersWithTheSetupInForce) {
    TelmoOneBootloaderSetup setup{.typeId = 42003, .version = 2};
    const BootloaderPersonality bootloader = telmoOneBootloader([&setup] { return setup; });
    Bytes pending = handshake;
    EXPECT_EQ(bootloader.answer(pending), packetOf(0x83, {0x13, 0xA4, 0, 0, 2}));
    setup.typeId = 0x01020304;
    pending = handshake;
    EXPECT_EQ(bootloader.answer(pending), packetOf(0x83, {0x04, 0x03, 0x02, 0x01, 2}));
}

// A stand-in for the program's packet cipher: each byte XOR its position plus 0x5A.
TelmoOnePacket scrambled(const TelmoOnePacket& packet) {
    TelmoOnePacket out = packet;
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] ^= static_cast<std::uint8_t>(0x5A + i);
    }
    return out;
}

Bytes scrambledBytes(const Bytes& packet) {
    Bytes out = packet;
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] ^= static_cast<std::uint8_t>(0x5A + i % 8);
    }
    return out;
}

TEST(FamilyBootloadersTest, TelmoOnePacketsCrossTheCipher) {
    const BootloaderPersonality bootloader = telmoOneBootloader([] {
        return TelmoOneBootloaderSetup{.cipher = {.encipher = scrambled, .decipher = scrambled}};
    });
    struct Case {
        const char* name;
        Bytes received;
        Bytes answer;
    } cases[] = {
        {"enciphered handshake", scrambledBytes(handshake), scrambledBytes(handshakeReply)},
        {"enciphered ping", scrambledBytes(ping), scrambledBytes(pingReply)},
        {"packet in the clear", handshake, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes pending = c.received;
        EXPECT_EQ(bootloader.answer(pending), c.answer);
    }
}

} // namespace
