#pragma once
// The TelmoOne's bootloader client. The bootloader speaks at 115200 baud in 8-byte packets
// (the command, five argument bytes and the frames' checksum of those six, low byte first); a
// reply repeats the command. The handshake's reply carries the type id (32 bits, low byte
// first) and the bootloader's version byte.

#include "app/update/bootloader.h"

class bootloaderTelmoOne : public bootloader {
public:
    static constexpr ovU32 rate = 115200;
    static constexpr const char16_t* name = u"TELMO ONE";
    static constexpr ovU32 typeId = 42001;

    // Opens a channel of its own on the port.
    explicit bootloaderTelmoOne(const OvString& portName);
    // Adopts the instrument's channel at the bootloader's rate.
    explicit bootloaderTelmoOne(const OvReflectedClassIntfPtr& channel);

    // Command 0x83 answered with the TelmoOne's type id, 42001.
    bool handshake() override;
    // Command 0x87 answered within 200 ms.
    bool ping() override;
    // The known steps: the image deciphered, the handshake's reply, the type id 42001 and the
    // bootloader's version 1.
    std::int32_t flash(const OvString& image) override;
    OvString deviceName() const override { return name; }
    // Gives the instrument 1 s to start its firmware, then takes the line back to the rate
    // the instrument's firmware speaks, 9600 baud.
    void finish() override;
    ovU32 baudRate() const override { return rate; }

    // The plain firmware of the image: empty unless the version and the image are given.
    static OvString imageGet(const OvString& image, const OvString& imageVersion,
                             std::uint32_t type);

private:
    // The handshake reply's content; none without a sound reply.
    std::optional<identity> handshakeReplyRead();
    // The reply to the command with zero arguments; empty unless a whole, sound reply to
    // that command came.
    OvBinBuffer commandSend(ovU8 command, ovU32 waitMs);
};
