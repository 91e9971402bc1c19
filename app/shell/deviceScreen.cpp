#include "app/shell/deviceScreen.h"

#include <map>
#include <utility>

namespace {

std::map<deviceFamily, deviceScreenMaker>& makers() {
    static std::map<deviceFamily, deviceScreenMaker> registered;
    return registered;
}

} // namespace

void deviceScreenMakerSet(deviceFamily family, deviceScreenMaker maker) {
    if (maker) {
        makers()[family] = std::move(maker);
    } else {
        makers().erase(family);
    }
}

deviceScreen* deviceScreenMake(deviceFamily family, QWidget* parent, OvRpcMasterIntfPtr* link, screenMode mode) {
    const auto found = makers().find(family);
    return found == makers().end() ? nullptr : found->second(parent, link, mode);
}
