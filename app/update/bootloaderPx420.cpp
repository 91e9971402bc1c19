#include "app/update/bootloaderPx420.h"

namespace {

constexpr ovU8 enquiry = 0x05;
constexpr ovU32 informationBlockLength = 8;
// Enough for the block at 9600 baud and the bootloader's moment to answer.
constexpr ovU32 answerWaitMs = 300;

} // namespace

bootloaderPx420::bootloaderPx420(const OvString& portName) : bootloader(portName, rate) {}

bool bootloaderPx420::handshake() {
    const OvBinBuffer request(&enquiry, 1);
    return exchange(request, informationBlockLength, answerWaitMs).length() ==
           informationBlockLength;
}

bool bootloaderPx420::ping() {
    return false;
}
