#pragma once
// The TelmoOne's bootloader client, as far as recognising the bootloader: it speaks at
// 115200 baud in 8-byte packets (the command, five argument bytes and the frames' checksum of
// those six, low byte first); a reply repeats the command.

#include "app/update/bootloader.h"

class bootloaderTelmoOne : public bootloader {
public:
    static constexpr ovU32 rate = 115200;

    explicit bootloaderTelmoOne(const OvString& portName);

    // Command 0x83 answered with the TelmoOne's type id, 42001.
    bool handshake() override;
    // Command 0x87 answered within 200 ms.
    bool ping() override;

private:
    // The reply to the command with zero arguments; empty unless a whole, sound reply to
    // that command came.
    OvBinBuffer commandSend(ovU8 command, ovU32 waitMs);
};
