#include "platform/xls/ColumnWidth.h"

#include <algorithm>
#include <cmath>

namespace xls {

namespace {
constexpr double kZeroWidthPx = 7.0;
constexpr int kPaddingPx = 5;
constexpr double kMaxUnits = 255 * 256;
} // namespace

std::uint16_t columnWidthUnits(int pixels) {
    const double characters = std::max(0, pixels - kPaddingPx) / kZeroWidthPx;
    return static_cast<std::uint16_t>(std::min(kMaxUnits, std::round(characters * 256)));
}

} // namespace xls
