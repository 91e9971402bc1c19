#include "app/devices/deviceSelectorModule.h"

#include "app/devices/deviceIdentityTexts.h"
#include "framework/core/OvLocale.h"
#include "framework/reflection/OvVariant.h"

bool deviceSelectorModule::probe(const OvString& portText) {
    identified_ = false;
    nameMatched_ = portTextNamesModel(portText);
    if (!nameMatched_) {
        return false;
    }
    identity_ = identify();
    identified_ = identity_.typeId == traits_.typeId;
    return identified_;
}

bool deviceSelectorModule::portTextNamesModel(const OvString& portText) const {
    return nameMatches(portText, traits_.modelName);
}

bool deviceSelectorModule::bootloaderProbe() {
    return nameMatched_ && bootloaderCreate()->handshake();
}

OvString deviceSelectorModule::captionGet() const {
    if (!identified_) {
        return device::captionGet();
    }
    return OvString::format(OvLocale::defaultGet(), traits_.captionPattern,
                            OvVariant(serialNumberText(identity_)));
}

OvString deviceSelectorModule::bootloaderCaptionGet() const {
    return traits_.bootloaderCaption;
}

ovU32 deviceSelectorModule::familyIdGet() const {
    return static_cast<ovU32>(traits_.family);
}
