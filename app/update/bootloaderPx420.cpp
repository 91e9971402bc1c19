#include "app/update/bootloaderPx420.h"

#include "app/update/firmwareImage.h"
#include "app/update/firmwareKeys.h"

namespace {

constexpr ovU8 enquiry = 0x05;
constexpr ovU32 informationBlockLength = 8;
// Enough for the block at 9600 baud and the bootloader's moment to answer.
constexpr ovU32 answerWaitMs = 300;
constexpr ovU32 firmwareStartMs = 3000;

bool isFlashedKind(ovU32 kind) {
    return kind == 1 || kind == 2;
}

} // namespace

bootloaderPx420::bootloaderPx420(const OvString& portName) : bootloader(portName, rate) {}

bootloaderPx420::bootloaderPx420(const OvReflectedClassIntfPtr& channel)
    : bootloader(channel, rate) {}

bool bootloaderPx420::handshake() {
    return informationRead().has_value();
}

bool bootloaderPx420::ping() {
    return false;
}

std::int32_t bootloaderPx420::flash(const OvString& image) {
    return knownStepsRun(
        imageGet(image, version, imageType), [this] { return informationRead(); }, typeId);
}

void bootloaderPx420::finish() {
    pause(firmwareStartMs);
}

OvString bootloaderPx420::imageGet(const OvString& image, const OvString& imageVersion,
                                   std::uint32_t type) {
    if (imageVersion.empty() || image.empty() || type < 2) {
        return OvString();
    }
    return firmwareImageDecipher(image, firmwareKeys::get().modelWordPx420, imageVersion, type);
}

std::optional<bootloader::identity> bootloaderPx420::informationRead() {
    const OvBinBuffer request(&enquiry, 1);
    const OvBinBuffer block = exchange(request, informationBlockLength, answerWaitMs);
    if (block.length() != informationBlockLength) {
        return std::nullopt;
    }
    const ovU32 kind = block[0] | block[1] << 8;
    return identity{.typeId = wordAt(block, 2), .accepted = isFlashedKind(kind)};
}
