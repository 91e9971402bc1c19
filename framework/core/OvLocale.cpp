#include "framework/core/OvLocale.h"

namespace OvLocale {

const std::locale& defaultGet() {
    static const std::locale shared = [] {
        std::locale classic(std::locale::classic());
        std::locale::global(classic);
        return classic;
    }();
    return shared;
}

} // namespace OvLocale
