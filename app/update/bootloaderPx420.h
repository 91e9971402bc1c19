#pragma once
// The PX420's bootloader client, as far as recognising the bootloader: it speaks at 9600
// baud and answers the enquiry byte with its 8-byte information block.

#include "app/update/bootloader.h"

class bootloaderPx420 : public bootloader {
public:
    static constexpr ovU32 rate = 9600;

    explicit bootloaderPx420(const OvString& portName);

    // The enquiry answered by a whole information block.
    bool handshake() override;
    // The PX420 bootloader has no ping: always false.
    bool ping() override;
};
