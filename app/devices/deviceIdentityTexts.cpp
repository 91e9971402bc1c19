#include "app/devices/deviceIdentityTexts.h"

#include "app/data/valuetexts/textUtilities.h"
#include "framework/core/OvLocale.h"
#include "framework/reflection/OvVariant.h"

#include <optional>

namespace {

constexpr std::uint32_t serialTextLength = 18;

struct textGroup {
    std::uint32_t start;
    std::uint32_t length;
};

// The decimal number of a group of digits; nothing when a unit is not a digit.
std::optional<ovU32> groupValue(const OvString& text, textGroup group) {
    ovU32 value = 0;
    for (std::uint32_t index = group.start; index < group.start + group.length; ++index) {
        const char16_t unit = text[index];
        if (unit < u'0' || unit > u'9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<ovU32>(unit - u'0');
    }
    return value;
}

} // namespace

OvString serialNumberText(const deviceIdentity& identity) {
    OvString text = OvString::format(
        OvLocale::defaultGet(), u"%2u%2u%2u-%4u-%6u", identity.serialGroup1, identity.serialGroup2,
        identity.serialGroup3, identity.regionNumber, identity.orderNumber);
    charReplace(text, u' ', u'0');
    return text;
}

OvString versionText(const deviceIdentity& identity) {
    return OvString::format(OvLocale::defaultGet(), u"%d.%d", identity.firmwareMajor,
                            identity.firmwareMinor);
}

deviceIdentity serialTextParse(const OvString& text) {
    if (text.length() != serialTextLength) {
        return {};
    }
    const auto group1 = groupValue(text, {0, 2});
    const auto group2 = groupValue(text, {2, 2});
    const auto group3 = groupValue(text, {4, 2});
    const auto region = groupValue(text, {7, 4});
    const auto order = groupValue(text, {12, 6});
    if (!group1 || !group2 || !group3 || !region || !order) {
        return {};
    }
    deviceIdentity identity;
    identity.serialGroup1 = static_cast<ovU8>(*group1);
    identity.serialGroup2 = static_cast<ovU8>(*group2);
    identity.serialGroup3 = static_cast<ovU16>(*group3);
    identity.regionNumber = static_cast<ovU16>(*region);
    identity.orderNumber = *order;
    return identity;
}

bool hasRegion0643(const OvString& serialText) {
    const std::uint32_t at = serialText.find(u"-0643-");
    return at != ovNpos && at > 0;
}
