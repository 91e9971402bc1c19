#include "app/update/bootloaderCreate.h"

#include "app/update/bootloaderPx420.h"
#include "app/update/bootloaderTelmoOne.h"

std::unique_ptr<bootloader> bootloaderCreate(const OvString& deviceName,
                                             const OvReflectedClassIntfPtr& channel) {
    // The names are compared before a client is made, so that a wrong one never reopens the
    // instrument's port at a bootloader's rate.
    if (deviceName == bootloaderPx420::name) {
        return std::make_unique<bootloaderPx420>(channel);
    }
    if (deviceName == bootloaderTelmoOne::name) {
        return std::make_unique<bootloaderTelmoOne>(channel);
    }
    return nullptr;
}

bool bootloaderImageEmpty(const OvString& deviceName, const OvString& image, const OvString& version,
                          std::uint32_t imageType) {
    if (deviceName == bootloaderPx420::name) {
        return bootloaderPx420::imageGet(image, version, imageType).empty();
    }
    if (deviceName == bootloaderTelmoOne::name) {
        return bootloaderTelmoOne::imageGet(image, version, imageType).empty();
    }
    return false;
}
