// Joining, trimming, comparing and re-encoding texts; hexadecimal digits of raw bytes.

#include "framework/core/OvLocale.h"
#include "framework/core/OvString.h"
#include "framework/core/OvStringConverter.h"
#include "framework/core/OvStringStd.h"

#include <algorithm>

namespace {

std::uint32_t lowerCased(const std::ctype<wchar_t>& ctype, char16_t unit) {
    const wchar_t lower = ctype.tolower(static_cast<wchar_t>(unit));
    return lower >= 0 && lower <= 0xFFFF ? static_cast<std::uint32_t>(lower) : unit;
}

// Each conversion keeps its converter from its first call until exit.
OvSharedPtr<OvStringConverter> toUtf8Converter() {
    static const OvSharedPtr<OvStringConverter> slot =
        OvStringConverter::converterGet("UTF-8", OvString::internalEncodingName());
    return slot;
}

OvSharedPtr<OvStringConverter> fromUtf8Converter() {
    static const OvSharedPtr<OvStringConverter> slot =
        OvStringConverter::converterGet(OvString::internalEncodingName(), "UTF-8");
    return slot;
}

OvSharedPtr<OvStringConverter> toCp1251Converter() {
    static const OvSharedPtr<OvStringConverter> slot =
        OvStringConverter::converterGet("CP1251", OvString::internalEncodingName());
    return slot;
}

} // namespace

OvString OvString::fromStringArray(const OvStringArray& items, const OvString& separator,
                                   const OvString& prefix, const OvString& suffix) {
    std::size_t length = prefix.length() + suffix.length();
    for (const OvString& item : items) {
        length += item.length() + separator.length();
    }
    OvString result;
    result.text_.reserve(length);
    result.text_ += prefix.text_;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i != 0) {
            result.text_ += separator.text_;
        }
        result.text_ += items[i].text_;
    }
    result.text_ += suffix.text_;
    return result;
}

OvString OvString::trimLeft(const OvString& text, const OvString& set) {
    if (text.empty()) {
        return null();
    }
    if (set.empty()) {
        return text;
    }
    const std::size_t first = text.text_.find_first_not_of(set.text_);
    return first == std::u16string::npos ? null() : fromUnits(text.view().substr(first));
}

OvString OvString::trimRight(const OvString& text, const OvString& set) {
    if (text.empty()) {
        return null();
    }
    if (set.empty()) {
        return text;
    }
    const std::size_t last = text.text_.find_last_not_of(set.text_);
    return last == std::u16string::npos ? null() : fromUnits(text.view().substr(0, last + 1));
}

std::int32_t OvString::cstrCompare(const char16_t* a, const char16_t* b, bool ignoreCase) {
    if (a == b) {
        return 0;
    }
    if (a == nullptr) {
        return -1;
    }
    if (b == nullptr) {
        return 1;
    }
    const auto& ctype = std::use_facet<std::ctype<wchar_t>>(OvLocale::defaultGet());
    for (;; ++a, ++b) {
        const std::uint32_t left = ignoreCase ? lowerCased(ctype, *a) : *a;
        const std::uint32_t right = ignoreCase ? lowerCased(ctype, *b) : *b;
        if (left != right) {
            return left < right ? -1 : 1;
        }
        if (left == 0) {
            return 0;
        }
    }
}

std::string OvString::toNarrow(const OvString& text) {
    std::string bytes(text.length(), '\0');
    std::transform(text.text_.begin(), text.text_.end(), bytes.begin(),
                   [](char16_t unit) { return static_cast<char>(unit & 0xFF); });
    return bytes;
}

OvString OvString::fromNarrow(std::string_view bytes) {
    OvString result;
    result.text_.resize(bytes.size());
    std::transform(bytes.begin(), bytes.end(), result.text_.begin(), OvStringStd::unitFromByte);
    return result;
}

OvString OvString::fromNarrow(const char* bytes, std::uint32_t length) {
    if (bytes == nullptr) {
        return OvString();
    }
    return fromNarrow(std::string_view(
        bytes, length == ovNpos ? OvStringStd::cstrLengthGet(bytes, ovNpos) : length));
}

std::string OvString::toUtf8(const OvString& text) {
    return toUtf8Converter()->bytesFromString(text);
}

OvString OvString::fromUtf8(std::string_view bytes) {
    return fromUtf8Converter()->stringFromBytes(bytes);
}

std::string OvString::toCp1251(const OvString& text) {
    return toCp1251Converter()->bytesFromString(text);
}

std::int32_t ovHexDigitValue(char16_t unit) {
    if (unit >= u'0' && unit <= u'9') {
        return unit - u'0';
    }
    if (unit >= u'a' && unit <= u'f') {
        return unit - u'a' + 10;
    }
    if (unit >= u'A' && unit <= u'F') {
        return unit - u'A' + 10;
    }
    return -1;
}

std::int32_t ovHexToBin(const char16_t* text, std::int32_t length, ovU8* out,
                        std::int32_t capacity) {
    // Negative sizes would turn into huge ones and run past both ends.
    if (text == nullptr || out == nullptr || length <= 0 || capacity <= 0) {
        return 0;
    }
    const std::uint32_t count =
        std::min(static_cast<std::uint32_t>(length), 2 * static_cast<std::uint32_t>(capacity));
    if (count % 2 != 0) {
        return 0;
    }
    for (std::uint32_t i = 0; i < count; i += 2) {
        const int high = ovHexDigitValue(text[i]);
        if (high < 0) {
            return static_cast<std::int32_t>(i + 1);
        }
        const int low = ovHexDigitValue(text[i + 1]);
        if (low < 0) {
            return static_cast<std::int32_t>(i + 2);
        }
        out[i / 2] = static_cast<ovU8>(high << 4 | low);
    }
    return static_cast<std::int32_t>(count);
}

std::int32_t ovBinToHex(const ovU8* data, std::int32_t count, OvString& out) {
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    if (data == nullptr || count <= 0) {
        return 0;
    }
    std::u16string units(2 * static_cast<std::size_t>(count), u'\0');
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        units[2 * i] = digits[data[i] >> 4];
        units[2 * i + 1] = digits[data[i] & 0x0F];
    }
    OvString text = OvString::fromUnits(units);
    out.swap(text);
    return count;
}
