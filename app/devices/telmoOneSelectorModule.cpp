#include "app/devices/telmoOneSelectorModule.h"

#include "app/update/bootloaderTelmoOne.h"
#include "framework/core/OvThread.h"

namespace {

constexpr std::uint32_t bootloaderSettleMs = 500;

} // namespace

telmoOneSelectorModule::telmoOneSelectorModule() : deviceSelectorModule(traits()) {}

bool telmoOneSelectorModule::bootloaderCheck() {
    const bool confirmed = [this] {
        const std::unique_ptr<bootloader> client = bootloaderCreate();
        return client->handshake() && client->ping();
    }();
    if (confirmed) {
        OvThread::sleep(bootloaderSettleMs);
    }
    return confirmed;
}

std::unique_ptr<bootloader> telmoOneSelectorModule::bootloaderCreate() const {
    return std::make_unique<bootloaderTelmoOne>(portNameGet());
}

const deviceSelectorModule::familyTraits& telmoOneSelectorModule::traits() {
    static const familyTraits telmoOne{u"TELMO ONE", deviceIdentity::telmoOneTypeId,
                                       u"TELMO ONE   S/N:  %s", u"TELMO ONE BOOTLOADER",
                                       deviceFamily::telmoOne};
    return telmoOne;
}
