#include "framework/core/OvOsErrorText.h"

#include "framework/core/OvLocale.h"
#include "framework/reflection/OvVariant.h"

#include <climits>
#include <cstring>

OvString osErrorStringGet(std::uint32_t code) {
    // glibc describes only the codes it knows; for others strerror_r would invent a text.
    if (code <= INT_MAX && strerrordesc_np(static_cast<int>(code)) != nullptr) {
        char buffer[256];
        // The system writes its texts in UTF-8, or in ASCII under the "C" locale.
        return OvString::fromUtf8(strerror_r(static_cast<int>(code), buffer, sizeof buffer));
    }
    return OvString::format(OvLocale::defaultGet(), u"Unknown OS error %lx", OvVariant(code));
}
