#pragma once
// The PX420's bootloader client. The bootloader speaks at 9600 baud and answers the enquiry
// byte with its 8-byte information block: its kind (16 bits), the type id (32 bits), two
// reserved bytes, low byte first.

#include "app/update/bootloader.h"

class bootloaderPx420 : public bootloader {
public:
    static constexpr ovU32 rate = 9600;
    static constexpr const char16_t* name = u"PX420";
    static constexpr ovU32 typeId = 42003;
    // The byte the bootloader answers wherever it finds it on the line, and after which it waits
    // on for its client.
    static constexpr ovU8 enquiry = 0x05;

    // Opens a channel of its own on the port.
    explicit bootloaderPx420(const OvString& portName);
    // Adopts the instrument's channel at the bootloader's rate.
    explicit bootloaderPx420(const OvReflectedClassIntfPtr& channel);

    // The enquiry answered by a whole information block, and nothing more, that carries the
    // type id of either family.
    bool handshake() override;
    // The PX420 bootloader has no ping: always false.
    bool ping() override;
    // The known steps: the image deciphered, the information block, the type id 42003 and the
    // kind 1 or 2.
    std::int32_t flash(const OvString& image) override;
    OvString deviceName() const override { return name; }
    // Gives the instrument 3 s to start its firmware.
    void finish() override;
    ovU32 baudRate() const override { return rate; }

    // The plain firmware of the image: empty unless the version and the image are given and
    // the type is at least 2 (the PX420 takes no type-1 images).
    static OvString imageGet(const OvString& image, const OvString& imageVersion,
                             std::uint32_t type);

private:
    // The information block's content; none without a whole block of a family.
    std::optional<identity> informationRead();
};
