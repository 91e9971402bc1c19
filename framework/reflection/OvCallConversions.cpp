#include "framework/reflection/OvCallConversions.h"

#include "framework/core/OvNumericCheck.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace OvCallConvert {

ovU16 wordOf(const OvVariant& item) {
    const std::uint32_t value = item.asULong(OvLocale::defaultGet());
    OvNumericCheck::checkRangeUInteger(0, std::numeric_limits<ovU16>::max(), value, OvString());
    return static_cast<ovU16>(value);
}

ovF floatOf(const OvVariant& item) {
    const double value = item.asDouble(OvLocale::defaultGet());
    // Infinities and NaN have float forms; only finite values can be out of range.
    if (std::isfinite(value)) {
        OvNumericCheck::checkRangeFloat(-FLT_MAX, FLT_MAX, value, OvString());
    }
    return static_cast<ovF>(static_cast<float>(value));
}

double floatResultOf(ovF value) {
    const double wide = static_cast<double>(value);
    // Rounding beyond the float range overflows to an infinity, as the hardware does.
    if (std::isfinite(wide) && std::fabs(wide) > FLT_MAX) {
        return std::copysign(std::numeric_limits<double>::infinity(), wide);
    }
    return static_cast<double>(static_cast<float>(wide));
}

} // namespace OvCallConvert
