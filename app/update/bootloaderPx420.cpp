#include "app/update/bootloaderPx420.h"

#include "app/update/bootloaderTelmoOne.h"
#include "app/update/firmwareImage.h"
#include "app/update/firmwareKeys.h"

namespace {

constexpr ovU32 informationBlockLength = 8;
// Enough for the block at 9600 baud and the bootloader's moment to answer.
constexpr ovU32 answerWaitMs = 300;
constexpr ovU32 firmwareStartMs = 3000;

bool isFlashedKind(ovU32 kind) {
    return kind == 1 || kind == 2;
}

// Any other eight bytes are no bootloader's: the TelmoOne's type id is taken too, so that
// flashing tells it as the other family's.
bool isFamilyTypeId(ovU32 typeId) {
    return typeId == bootloaderPx420::typeId || typeId == bootloaderTelmoOne::typeId;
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
    // More bytes after the block: part of a longer answer, such as a late one of the firmware.
    if (block.length() != informationBlockLength || lineDrain() != 0) {
        return std::nullopt;
    }
    const ovU32 blockTypeId = wordAt(block, 2);
    if (!isFamilyTypeId(blockTypeId)) {
        return std::nullopt;
    }
    const ovU32 kind = block[0] | block[1] << 8;
    return identity{.typeId = blockTypeId, .accepted = isFlashedKind(kind)};
}
