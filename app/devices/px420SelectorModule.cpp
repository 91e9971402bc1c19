#include "app/devices/px420SelectorModule.h"

#include "app/update/bootloaderPx420.h"

px420SelectorModule::px420SelectorModule() : deviceSelectorModule(traits()) {}

bool px420SelectorModule::bootloaderCheck() {
    return true;
}

std::unique_ptr<bootloader> px420SelectorModule::bootloaderCreate() const {
    return std::make_unique<bootloaderPx420>(portNameGet());
}

const deviceSelectorModule::familyTraits& px420SelectorModule::traits() {
    static const familyTraits px420{u"PX420", deviceIdentity::px420TypeId,
                                    u"PX420           S/N:  %s", u"PX420 BOOTLOADER",
                                    deviceFamily::px420};
    return px420;
}
