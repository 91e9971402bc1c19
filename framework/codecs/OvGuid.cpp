#include "framework/codecs/OvGuid.h"

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvRegEx.h"
#include "framework/reflection/OvVariant.h"

namespace {

// Sub-match 1 is the dashed form with its groups 2 to 6, sub-match 7 the 32 digits.
constexpr const char16_t* guidPattern =
    u"(\\{?([a-fA-F0-9]{8})\\-([a-fA-F0-9]{4})\\-([a-fA-F0-9]{4})\\-([a-fA-F0-9]{4})\\-"
    u"([a-fA-F0-9]{12})\\}?)|([a-fA-F0-9]{32})";

// Compiled once per thread: an expression object keeps the state of its last search.
OvRegEx& guidExpression() {
    thread_local OvRegEx expression(guidPattern, 0);
    return expression;
}

// The digits of the sub-match as bytes, most significant first.
void groupDecode(const OvRegEx& expression, std::uint32_t group, ovU8* out,
                 std::int32_t byteCount) {
    const OvString digits = expression.matchGet(group);
    ovHexToBin(digits.data(), static_cast<std::int32_t>(digits.length()), out, byteCount);
}

template <std::size_t N> std::uint64_t bigEndianOf(const ovU8 (&bytes)[N]) {
    std::uint64_t value = 0;
    for (const ovU8 byte : bytes) {
        value = value << 8 | byte;
    }
    return value;
}

GUID dashedFormDecode(const OvRegEx& expression) {
    ovU8 data1[4];
    ovU8 data2[2];
    ovU8 data3[2];
    groupDecode(expression, 2, data1, 4);
    groupDecode(expression, 3, data2, 2);
    groupDecode(expression, 4, data3, 2);
    GUID guid;
    guid.Data1 = static_cast<std::uint32_t>(bigEndianOf(data1));
    guid.Data2 = static_cast<std::uint16_t>(bigEndianOf(data2));
    guid.Data3 = static_cast<std::uint16_t>(bigEndianOf(data3));
    groupDecode(expression, 5, guid.Data4.data(), 2);
    groupDecode(expression, 6, guid.Data4.data() + 2, 6);
    return guid;
}

} // namespace

OvGuidBytes guidBytesGet(const GUID& guid) noexcept {
    OvGuidBytes bytes{};
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<ovU8>(guid.Data1 >> (8 * i));
    }
    for (int i = 0; i < 2; ++i) {
        bytes[4 + i] = static_cast<ovU8>(guid.Data2 >> (8 * i));
        bytes[6 + i] = static_cast<ovU8>(guid.Data3 >> (8 * i));
    }
    for (int i = 0; i < 8; ++i) {
        bytes[8 + i] = guid.Data4[i];
    }
    return bytes;
}

GUID guidFromBytes(const ovU8* bytes) noexcept {
    GUID guid;
    for (int i = 3; i >= 0; --i) {
        guid.Data1 = guid.Data1 << 8 | bytes[i];
    }
    guid.Data2 = static_cast<std::uint16_t>(bytes[4] | bytes[5] << 8);
    guid.Data3 = static_cast<std::uint16_t>(bytes[6] | bytes[7] << 8);
    for (int i = 0; i < 8; ++i) {
        guid.Data4[i] = bytes[8 + i];
    }
    return guid;
}

OvString guidToString(const GUID& guid, bool dashed) {
    if (!dashed) {
        const OvGuidBytes bytes = guidBytesGet(guid);
        OvString text;
        ovBinToHex(bytes.data(), static_cast<std::int32_t>(bytes.size()), text);
        return text;
    }
    // Data4 reads in storage order: two bytes, a hyphen, six bytes.
    const OvString head =
        OvString::format(OvLocale::defaultGet(), u"%08lX-%04hX-%04hX-", OvVariant(guid.Data1),
                         OvVariant(static_cast<std::int32_t>(guid.Data2)),
                         OvVariant(static_cast<std::int32_t>(guid.Data3)));
    OvString clockSequence;
    OvString node;
    ovBinToHex(guid.Data4.data(), 2, clockSequence);
    ovBinToHex(guid.Data4.data() + 2, 6, node);
    return head + clockSequence + u"-" + node;
}

GUID guidFromString(const OvString& text) {
    if (text.empty()) {
        return GUID();
    }
    OvRegEx& expression = guidExpression();
    expression.textSet(text);
    if (!expression.matchesGet()) {
        const OvString pattern = OvCoreHooks::translate(u"'%s' is not a valid GUID string");
        OvException::Throw(pattern.c_str(), text);
    }
    if (!expression.matchGet(1).empty()) {
        return dashedFormDecode(expression);
    }
    OvGuidBytes bytes{};
    groupDecode(expression, 7, bytes.data(), static_cast<std::int32_t>(bytes.size()));
    return guidFromBytes(bytes.data());
}
