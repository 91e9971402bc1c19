#include "platform/xls/CellFormats.h"

#include "platform/xls/BiffRecords.h"

#include <algorithm>
#include <set>
#include <string>

namespace xls {

namespace {

// The built-in format "0"; formats of our own start at 164.
constexpr std::uint16_t kFormatWhole = 1;
constexpr std::uint16_t kFirstFormatOfOurOwn = 164;

std::uint16_t numberFormatOf(std::uint16_t decimals) {
    return decimals == 0 ? kFormatWhole : static_cast<std::uint16_t>(kFirstFormatOfOurOwn + decimals - 1);
}

} // namespace

std::uint16_t CellFormats::numberXf(std::uint16_t decimals, bool centred) {
    const std::pair<std::uint16_t, bool> format{decimals, centred};
    auto found = std::find(numberXfs_.begin(), numberXfs_.end(), format);
    if (found == numberXfs_.end())
        found = numberXfs_.insert(numberXfs_.end(), format);
    return static_cast<std::uint16_t>(kXfFirstNumber + (found - numberXfs_.begin()));
}

void CellFormats::numberFormatsAppend(ByteBuffer& out) const {
    std::set<std::uint16_t> decimalsUsed;
    for (const auto& [decimals, centred] : numberXfs_)
        if (decimals > 0)
            decimalsUsed.insert(decimals);
    for (const std::uint16_t decimals : decimalsUsed)
        formatAppend(out, numberFormatOf(decimals), u"0." + std::u16string(decimals, u'0'));
}

void CellFormats::numberXfsAppend(ByteBuffer& out) const {
    for (const auto& [decimals, centred] : numberXfs_)
        cellXfAppend(out, numberFormatOf(decimals), centred);
}

} // namespace xls
