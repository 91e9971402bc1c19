#include "framework/core/OvNumberParse.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <limits>
#include <string>
#include <type_traits>

namespace {

int digitValue(char16_t unit, unsigned base) {
    int digit = -1;
    if (unit >= u'0' && unit <= u'9') {
        digit = unit - u'0';
    } else if (unit >= u'a' && unit <= u'f') {
        digit = unit - u'a' + 10;
    } else if (unit >= u'A' && unit <= u'F') {
        digit = unit - u'A' + 10;
    }
    return digit >= 0 && static_cast<unsigned>(digit) < base ? digit : -1;
}

// Digit groups seen while reading, checked against the locale's grouping at the end.
class GroupingTracker {
public:
    explicit GroupingTracker(const OvNumericPunct& punct) : punct_(punct) {}

    bool isSeparator(char16_t unit) const { return punct_.groups() && unit == punct_.thousandsSep; }
    void digitSeen() { ++sinceSeparator_; }
    void zeroSeen(bool countsAsDigit) { sinceSeparator_ = countsAsDigit ? sinceSeparator_ + 1 : 0; }
    void restart() { sinceSeparator_ = 0; }
    bool anyDigitSeen() const { return sinceSeparator_ != 0; }
    bool anySeparatorSeen() const { return !found_.empty(); }
    // A separator may only follow a digit.
    bool separatorSeen() {
        if (sinceSeparator_ == 0) {
            return false;
        }
        found_ += static_cast<char>(sinceSeparator_);
        sinceSeparator_ = 0;
        return true;
    }
    void groupEnd() { found_ += static_cast<char>(sinceSeparator_); }
    // The groups read, right to left, must match the grouping; the leftmost may be shorter.
    bool matches() const {
        if (found_.empty()) {
            return true;
        }
        const std::string& grouping = punct_.grouping;
        const std::size_t n = found_.size() - 1;
        const std::size_t last = std::min(n, grouping.size() - 1);
        std::size_t i = n;
        bool ok = true;
        for (std::size_t j = 0; j < last && ok; --i, ++j) {
            ok = found_[i] == grouping[j];
        }
        for (; i != 0 && ok; --i) {
            ok = found_[i] == grouping[last];
        }
        if (static_cast<signed char>(grouping[last]) > 0 && grouping[last] != CHAR_MAX) {
            ok = ok && found_[0] <= grouping[last];
        }
        return ok;
    }

private:
    const OvNumericPunct& punct_;
    int sinceSeparator_ = 0;
    std::string found_;
};

// The characters of a floating-point number as standard input collects them for strtod.
struct FloatingChars {
    std::string chars;
    std::size_t stop = 0;
    bool grouped = true;
};

FloatingChars floatingCollect(std::u16string_view text, const OvNumericPunct& punct) {
    FloatingChars collected;
    std::string& chars = collected.chars;
    GroupingTracker groups(punct);
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && punct.isSpace(text[i])) {
        ++i;
    }
    const auto isSign = [&](char16_t unit) {
        return (unit == u'+' || unit == u'-') && !groups.isSeparator(unit) &&
               unit != punct.decimalPoint;
    };
    if (i < n && isSign(text[i])) {
        chars += static_cast<char>(text[i++]);
    }
    bool foundMantissa = false;
    for (; i < n && text[i] == u'0'; ++i) {
        if (!foundMantissa) {
            chars += '0';
            foundMantissa = true;
        }
        groups.digitSeen();
    }
    bool foundPoint = false;
    bool foundExponent = false;
    for (; i < n; ++i) {
        const char16_t unit = text[i];
        if (groups.isSeparator(unit)) {
            if (foundPoint || foundExponent) {
                break;
            }
            if (!groups.separatorSeen()) {
                chars.clear();
                break;
            }
        } else if (unit == punct.decimalPoint) {
            if (foundPoint || foundExponent) {
                break;
            }
            if (groups.anySeparatorSeen()) {
                groups.groupEnd();
            }
            chars += '.';
            foundPoint = true;
        } else if (unit >= u'0' && unit <= u'9') {
            chars += static_cast<char>(unit);
            foundMantissa = true;
            groups.digitSeen();
        } else if ((unit == u'e' || unit == u'E') && !foundExponent && foundMantissa) {
            if (groups.anySeparatorSeen() && !foundPoint) {
                groups.groupEnd();
            }
            chars += 'e';
            foundExponent = true;
            if (i + 1 < n && isSign(text[i + 1])) {
                chars += static_cast<char>(text[++i]);
            }
        } else {
            break;
        }
    }
    collected.stop = i;
    if (groups.anySeparatorSeen()) {
        if (!foundPoint && !foundExponent) {
            groups.groupEnd();
        }
        collected.grouped = groups.matches();
    }
    return collected;
}

// Whether a number that std::from_chars finds out of range is too large (else too small).
bool overflows(std::string_view chars) {
    const std::size_t e = chars.find('e');
    const std::string_view mantissa = chars.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = chars.substr(e + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
            digits.remove_prefix(1);
        }
        for (char c : digits) {
            exponent = std::min(exponent * 10 + (c - '0'), 1000000000LL);
        }
        exponent = negative ? -exponent : exponent;
    }
    const std::size_t first = mantissa.find_first_of("123456789");
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const long long order = first < point ? static_cast<long long>(point - first)
                                          : -static_cast<long long>(first - point - 1);
    return order + exponent > 0;
}

} // namespace

namespace OvNumberParse {

// The base that radix 0 stands for: 16 after "0x", 8 after another leading "0", else 10.
std::int32_t radixDetect(std::u16string_view text, const OvNumericPunct& punct) {
    std::size_t i = 0;
    while (i < text.size() && punct.isSpace(text[i])) {
        ++i;
    }
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        ++i;
    }
    if (i + 1 < text.size() && text[i] == u'0') {
        return text[i + 1] == u'x' || text[i + 1] == u'X' ? 16 : 8;
    }
    return 10;
}

template <class T>
IntegralReading<T> integralRead(std::u16string_view text, unsigned basefield,
                                const OvNumericPunct& punct) {
    using U = std::make_unsigned_t<T>;
    IntegralReading<T> reading;
    GroupingTracker groups(punct);
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && punct.isSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < n) {
        const char16_t unit = text[i];
        negative = unit == u'-';
        if ((negative || unit == u'+') && !groups.isSeparator(unit) && unit != punct.decimalPoint) {
            ++i;
        }
    }
    unsigned base = basefield == 0 ? 10 : basefield;
    bool foundZero = false;
    for (; i < n; ++i) {
        const char16_t unit = text[i];
        if (groups.isSeparator(unit) || unit == punct.decimalPoint) {
            break;
        }
        if (unit == u'0' && (!foundZero || base == 10)) {
            foundZero = true;
            if (basefield == 0) {
                base = 8;
            }
            groups.zeroSeen(base != 8);
        } else if (foundZero && (unit == u'x' || unit == u'X') && (basefield == 0 || base == 16)) {
            base = 16;
            foundZero = false;
            groups.restart();
        } else {
            break;
        }
    }
    const U maximum = negative && std::is_signed_v<T>
                          ? static_cast<U>(U(0) - static_cast<U>(std::numeric_limits<T>::min()))
                          : static_cast<U>(std::numeric_limits<T>::max());
    const U beforeLastDigit = maximum / base;
    U result = 0;
    bool overflow = false;
    bool misplacedSeparator = false;
    for (; i < n; ++i) {
        const char16_t unit = text[i];
        if (groups.isSeparator(unit)) {
            if (!groups.separatorSeen()) {
                misplacedSeparator = true;
                break;
            }
            continue;
        }
        const int digit = digitValue(unit, base);
        if (digit < 0) {
            break;
        }
        if (result > beforeLastDigit) {
            overflow = true;
        } else {
            result *= base;
            overflow |= result > maximum - static_cast<U>(digit);
            result += static_cast<U>(digit);
            groups.digitSeen();
        }
    }
    reading.stop = i;
    bool grouped = true;
    if (groups.anySeparatorSeen()) {
        groups.groupEnd();
        grouped = groups.matches();
    }
    const bool anyDigits = groups.anyDigitSeen() || foundZero || groups.anySeparatorSeen();
    reading.ok = anyDigits && !misplacedSeparator && !overflow && grouped;
    reading.value = static_cast<T>(negative ? U(0) - result : result);
    return reading;
}

template IntegralReading<std::int32_t> integralRead(std::u16string_view, unsigned,
                                                    const OvNumericPunct&);
template IntegralReading<std::uint32_t> integralRead(std::u16string_view, unsigned,
                                                     const OvNumericPunct&);
template IntegralReading<std::int64_t> integralRead(std::u16string_view, unsigned,
                                                    const OvNumericPunct&);
template IntegralReading<std::uint64_t> integralRead(std::u16string_view, unsigned,
                                                     const OvNumericPunct&);

std::optional<double> floatingRead(std::u16string_view text, const OvNumericPunct& punct) {
    const FloatingChars collected = floatingCollect(text, punct);
    std::string_view chars = collected.chars;
    const bool negative = !chars.empty() && chars[0] == '-';
    if (!chars.empty() && (chars[0] == '-' || chars[0] == '+')) {
        chars.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(chars.data(), chars.data() + chars.size(), value);
    if (chars.empty() || end != chars.data() + chars.size() || !collected.grouped) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        // Too small a value reads as zero, as strtod gives it; too large fails.
        if (overflows(chars)) {
            return std::nullopt;
        }
        value = 0.0;
    }
    return negative ? -value : value;
}

} // namespace OvNumberParse
