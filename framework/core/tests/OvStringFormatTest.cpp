#include "framework/core/OvLocale.h"
#include "framework/core/OvString.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/reflection/OvVariant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

const std::locale& loc() {
    return OvLocale::defaultGet();
}

using Args = std::vector<OvVariant>;

// Through the overload for the argument count, as callers format.
OvString formatted(const char16_t* pattern, const Args& a, const std::locale& locale = loc()) {
    switch (a.size()) {
    case 0:
        return OvString::format(locale, pattern);
    case 1:
        return OvString::format(locale, pattern, a[0]);
    case 2:
        return OvString::format(locale, pattern, a[0], a[1]);
    case 3:
        return OvString::format(locale, pattern, a[0], a[1], a[2]);
    case 4:
        return OvString::format(locale, pattern, a[0], a[1], a[2], a[3]);
    default:
        return OvString::format(locale, pattern, a[0], a[1], a[2], a[3], a[4]);
    }
}

// Through the core with a collection of the arguments.
OvString formattedFromCollection(const char16_t* pattern, const Args& a) {
    return OvString::formatArguments(loc(), pattern, OvVariant(OvVariant::Collection(a)));
}

struct FormatCase {
    const char16_t* pattern;
    Args args;
    const char16_t* expected;
};

void expectFormats(const std::vector<FormatCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(ovTestText(c.pattern));
        try {
            EXPECT_EQ(formatted(c.pattern, c.args), c.expected);
            if (!c.args.empty()) {
                EXPECT_EQ(formattedFromCollection(c.pattern, c.args), c.expected);
            }
        } catch (const OvException& failure) {
            ADD_FAILURE() << "threw " << ovTestText(failure.messageGet());
        }
    }
}

OvVariant u32(std::uint32_t value) {
    return OvVariant(value);
}
OvVariant i64(std::int64_t value) {
    return OvVariant(value);
}
OvVariant u64(std::uint64_t value) {
    return OvVariant(value);
}

TEST(OvStringFormat, PatternWithoutArgumentsIsLeftAsItIs) {
    const OvString pattern(u"50%% done %d");
    EXPECT_EQ(OvString::format(loc(), pattern.c_str()), pattern);
    EXPECT_EQ(OvString::formatArguments(loc(), pattern.c_str(), OvVariant()), pattern);
    EXPECT_EQ(OvString::formatArguments(loc(), pattern.c_str(), OvVariant::nullObjectGet()),
              pattern);
    EXPECT_EQ(OvString::formatArguments(loc(), pattern.c_str(),
                                        OvVariant(OvVariant::VAR_VARIANT_COLLECTION)),
              pattern);
    EXPECT_EQ(OvString::format(loc(), pattern.c_str(), OvVariant(7)), u"50% done 7");
}

TEST(OvStringFormat, NullAndEmptyPatterns) {
    EXPECT_EQ(OvString::format(loc(), nullptr), u"");
    EXPECT_EQ(OvString::format(loc(), nullptr, OvVariant(1)), u"");
    EXPECT_EQ(OvString::formatArguments(loc(), nullptr, OvVariant()), u"");
    EXPECT_EQ(OvString::format(loc(), u"", OvVariant(1)), u"");
}

TEST(OvStringFormat, ArgumentOrder) {
    expectFormats({
        {u"%2$s-%1$s", {OvVariant(u"a"), OvVariant(u"b")}, u"b-a"},
        {u"%2$s %s", {OvVariant(u"a"), OvVariant(u"b")}, u"b a"},
        {u"%s %1$s %s", {OvVariant(u"a"), OvVariant(u"b")}, u"a a b"},
        {u"%05$d", {1, 2, 3, 4, 5}, u"5"},
        {u"%*d|%-*d|", {5, 42, 4, 7}, u"   42|7   |"},
        {u"%*.*f", {8, 2, 3.14159}, u"    3.14"},
        {u"%d", {1, 2}, u"1"},
    });
}

TEST(OvStringFormat, Integers) {
    expectFormats({
        {u"%d|%i", {42, -42}, u"42|-42"},
        {u"%05d", {42}, u"00042"},
        {u"%05d", {-42}, u"-0042"},
        {u"%-5d|", {42}, u"42   |"},
        {u"%+d", {5}, u"+5"},
        {u"%+u", {5}, u"5"},
        {u"% d", {5}, u"5"},
        {u"%.3d", {7}, u"  7"},
        {u"%0.3d", {7}, u"007"},
        {u"%0.3d", {-7}, u"-07"},
        {u"%8.3d", {7}, u"  7"},
        {u"%#x", {255}, u"0xff"},
        {u"%#x", {0}, u"0"},
        {u"%#X", {255}, u"0XFF"},
        {u"%o", {8}, u"10"},
        {u"%#o", {8}, u"010"},
        {u"%#o", {0}, u"0"},
        {u"%#08x", {255}, u"0x0000ff"},
        {u"%02hhX", {0x1F5}, u"F5"},
        {u"%04hX", {0x12345}, u"2345"},
        {u"%hhd", {200}, u"-56"},
        {u"%hd|%hu", {70000, 70000}, u"4464|4464"},
        {u"%hhu|%+hhu|%hhx", {300, 5, 300}, u"44|+5|2c"},
        {u"%x", {u32(0xFFFFFFFFu)}, u"ffffffff"},
        {u"%u", {u32(4294967295u)}, u"4294967295"},
        {u"%lld|%llu",
         {i64(std::numeric_limits<std::int64_t>::min()),
          u64(std::numeric_limits<std::uint64_t>::max())},
         u"-9223372036854775808|18446744073709551615"},
        {u"%I64d|%Ld|%I32d|%ld|%jd", {i64(1ll << 40), i64(-5), 7, 8, 9}, u"1099511627776|-5|7|8|9"},
        {u"%lu|%lx", {u32(4000000000u), u32(0xBEEF)}, u"4000000000|beef"},
        {u"%d", {OvVariant(u"17")}, u"17"},
        {u"%d", {2.6}, u"3"},
    });
}

TEST(OvStringFormat, WidthDigitsAreDecimalAndALeadingZeroPadsWithZeros) {
    expectFormats({
        {u"%-010d|", {42}, u"42        |"},
        {u"%+08d", {42}, u"+0000042"},
        {u"%+08d", {-42}, u"-0000042"},
        {u"%08x", {0x1A}, u"0000001a"},
        {u"%09d", {1}, u"000000001"},
        {u"%.08f", {1.5}, u"1.50000000"},
        {u"%10d", {-42}, u"       -42"},
    });
}

TEST(OvStringFormat, FloatingPoint) {
    const double infinity = std::numeric_limits<double>::infinity();
    expectFormats({
        {u"%.1f", {2.25}, u"2.2"},
        {u"%.3g", {2}, u"2.00"},
        {u"%g", {2}, u"2"},
        {u"%g|%g|%g", {100000.0, 1000000.0, 0.0001}, u"100000|1e+06|0.0001"},
        {u"%.0e", {2}, u"2.000000e+00"},
        {u"%.0g", {1234567.0}, u"1.23457e+06"},
        {u"%.0f", {2.4}, u"2"},
        {u"%0.1f %%", {42.34}, u"42.3 %"},
        {u"%f|%e|%E", {1.5, -1.5, 12345.678}, u"1.500000|-1.500000e+00|1.234568E+04"},
        {u"%G|%.1g", {1e-10, 2.0}, u"1E-10|2."},
        {u"%a|%A|%.3a", {1.0, 1.0, 1.5}, u"0x1.000000p+0|0X1.000000P+0|0x1.800p+0"},
        {u"%+.2f|%08.2f|%-8.1f|", {1.5, -1.5, 2.0}, u"+1.50|-0001.50|2.0     |"},
        {u"%f|%E|%010f", {infinity, -infinity, infinity}, u"inf|-INF|       inf"},
        {u"%#f", {1.0}, u"1.000000"},
        {u"%f", {7}, u"7.000000"},
    });
}

TEST(OvStringFormat, CharactersAndTexts) {
    expectFormats({
        {u"%5s|", {OvVariant(u"ab")}, u"ab|"},
        {u"%.2s|%.0s|%.9s", {OvVariant(u"abc"), OvVariant(u"abc"), OvVariant(u"abc")}, u"ab||abc"},
        {u"[%s]", {OvVariant(u"")}, u"[]"},
        {u"[%-8s]", {OvVariant(u"")}, u"[]"},
        {u"%5c|", {OvVariant(u'A')}, u"A|"},
        {u"[%c]", {OvVariant(char16_t{0})}, u"[]"},
        {u"[%s]", {OvVariant(OvString::fromUnits(std::u16string_view(u"ab\0cd", 5)))}, u"[ab]"},
        {u"%lc|%I32c", {65, 66}, u"65|66"},
        {u"%s|%s", {42, 2.5}, u"42|2.5"},
    });
}

TEST(OvStringFormat, PointerInLowerCaseHexadecimal) {
    int target = 0;
    void* address = &target;
    char expected[32];
    std::snprintf(expected, sizeof expected, "name-%llx",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(address)));
    const std::u16string wide(expected, expected + std::char_traits<char>::length(expected));
    EXPECT_EQ(OvString::format(loc(), u"%s-%p", OvVariant(u"name"), OvVariant(address)),
              OvString(wide));
    EXPECT_EQ(OvString::format(loc(), u"%p|%#p", OvVariant(255), OvVariant(255)), u"ff|0xff");
}

TEST(OvStringFormat, TextThatIsNoSpecifierIsCopied) {
    expectFormats({
        {u"%5% %F %-+5d %1$-5d %.f %y %d", {7}, u"%5% %F %-+5d %1$-5d %.f %y 7"},
        {u"100%", {1}, u"100%"},
        {u"%%d %d%%", {3}, u"%d 3%"},
        {u"%5%d", {3}, u"%53"},
        {u"%lld%l", {i64(1)}, u"1%l"},
    });
}

TEST(OvStringFormat, PatternsUsedAcrossTheSystem) {
    expectFormats({
        {u"%2d%2d%2d-%4d-%6d", {1, 2, 3, 4, 5}, u" 1 2 3-   4-     5"},
        {u"%04d-%02d-%02d", {2024, 3, 7}, u"2024-03-07"},
        {u"%04X%04X|%06X|%08x", {0xAB, 0x1234, 0xABCDE, 0xBEEF}, u"00AB1234|0ABCDE|0000beef"},
        {u"%03d%03d|%d.%d", {1, 22, 4, 12}, u"001022|4.12"},
        {u"&#%u;|%.0f|%.1f|%c", {233, 2.5, 0.25, OvVariant(u'x')}, u"&#233;|2|0.2|x"},
        {u"%08lX-%04hX-%04hX-%02hhX%02hhX-",
         {u32(0x12345678u), 0x9ABC, 0xDEF0, 0x12, 0x34},
         u"12345678-9ABC-DEF0-1234-"},
    });
}

// Where the formatter follows C, snprintf is the reference. A precision given to "g" keeps
// trailing zeros, as C's "#" does.
std::string cPattern(const std::string& flag, const std::string& width,
                     const std::string& precision, char letter) {
    const std::string cFlag =
        letter == 'g' || letter == 'G' ? (precision.empty() ? flag : flag + "#") : flag;
    return "%" + cFlag + width + precision + letter;
}

OvString widenedAscii(const std::string& text) {
    return OvString(std::u16string(text.begin(), text.end()));
}

TEST(OvStringFormat, FloatingPointAsCFormatsIt) {
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             -1.5,
                             0.5,
                             2.5,
                             123456.789,
                             1e-5,
                             9.9999995,
                             1e300,
                             5e-324,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (const char* flag : {"", "-", "+", "0"}) {
        for (const char* width : {"", "1", "12"}) {
            for (const char* precision : {"", ".1", ".3", ".10"}) {
                for (char letter : {'e', 'E', 'f', 'g', 'G'}) {
                    const std::string pattern =
                        std::string("%") + flag + width + precision + letter;
                    const std::string reference = cPattern(flag, width, precision, letter);
                    for (double value : values) {
                        char expected[400];
                        std::snprintf(expected, sizeof expected, reference.c_str(), value);
                        SCOPED_TRACE(testing::Message() << pattern << " of " << value);
                        EXPECT_EQ(OvString::format(loc(), widenedAscii(pattern).c_str(),
                                                   OvVariant(value)),
                                  widenedAscii(expected));
                    }
                }
            }
        }
    }
}

TEST(OvStringFormat, IntegersAsCFormatsThem) {
    const std::int64_t values[] = {
        0, 1, -1, 42, -42, 200, 300, 70000, 2147483647, -2147483647 - 1, 1ll << 40, -(1ll << 40)};
    for (const char* flag : {"", "-", "+", "0", "#"}) {
        for (const char* width : {"", "1", "8"}) {
            for (const char* length : {"", "h", "hh", "ll"}) {
                for (char letter : {'d', 'u', 'x', 'X', 'o'}) {
                    const bool wide = std::string(length) == "ll";
                    if (letter != 'd' && std::string(length) == "hh" && std::string(flag) == "+") {
                        continue; // the low byte takes the signed way and shows its "+"
                    }
                    const std::string pattern = std::string("%") + flag + width + length + letter;
                    for (std::int64_t value : values) {
                        char expected[64];
                        OvVariant argument;
                        if (letter == 'd' && wide) {
                            std::snprintf(expected, sizeof expected, pattern.c_str(),
                                          static_cast<long long>(value));
                            argument = OvVariant(value);
                        } else if (letter == 'd') {
                            std::snprintf(expected, sizeof expected, pattern.c_str(),
                                          static_cast<int>(value));
                            argument = OvVariant(static_cast<std::int32_t>(value));
                        } else if (wide) {
                            std::snprintf(expected, sizeof expected, pattern.c_str(),
                                          static_cast<unsigned long long>(value));
                            argument = OvVariant(static_cast<std::uint64_t>(value));
                        } else {
                            std::snprintf(expected, sizeof expected, pattern.c_str(),
                                          static_cast<unsigned>(value));
                            argument = OvVariant(static_cast<std::uint32_t>(value));
                        }
                        SCOPED_TRACE(testing::Message() << pattern << " of " << value);
                        EXPECT_EQ(OvString::format(loc(), widenedAscii(pattern).c_str(), argument),
                                  widenedAscii(expected));
                    }
                }
            }
        }
    }
}

TEST(OvStringFormat, LocalePunctuation) {
    struct GroupedPunct : std::numpunct<wchar_t> {
        wchar_t do_decimal_point() const override { return L','; }
        wchar_t do_thousands_sep() const override { return L'.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale grouped(loc(), new GroupedPunct);
    EXPECT_EQ(formatted(u"%d|%.2f|%e", {1234567, 1234.5, 1234.5}, grouped),
              u"1.234.567|1.234,50|1,234500e+03");
    EXPECT_EQ(formatted(u"%08d", {-1234}, grouped), u"-001.234");
}

TEST(OvStringFormat, Failures) {
    const struct {
        const char16_t* pattern;
        Args args;
        const char16_t* message;
    } cases[] = {
        {u"%0$d",
         {1, 2},
         u"Value 'OvString::format positional specifier'=0 is out of [1, 2] range"},
        {u"%3$d",
         {1, 2},
         u"Value 'OvString::format positional specifier'=3 is out of [1, 2] range"},
        {u"%d %d", {1}, u"Value 1 is out of [-1, 0] range"},
        {u"%*d", {5}, u"Value 1 is out of [-1, 0] range"},
        {u"%d", {OvVariant()}, u"No value exists"},
        {u"%u", {-1}, u"Could not convert '-1' to unsigned integer"},
        {u"%x", {-1}, u"Could not convert '-1' to unsigned integer"},
        {u"%llu", {-1}, u"Could not convert '-1' to 64 bit unsigned integer"},
        {u"%*d", {-3, 1}, u"Could not convert '-3' to 64 bit unsigned integer"},
        {u"%.*f", {-1, 1.0}, u"Could not convert '-1' to unsigned integer"},
        {u"%99999999999d", {1}, u"Could not convert string '99999999999' to uint32_t"},
        {u"%99999999999$d", {1}, u"Could not convert string '99999999999' to uint32_t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ovTestText(c.pattern));
        EXPECT_EQ(ovThrownMessage([&] { formatted(c.pattern, c.args); }), c.message);
        EXPECT_EQ(ovThrownMessage([&] { formattedFromCollection(c.pattern, c.args); }), c.message);
    }
}

TEST(OvStringFormat, RangeFailuresAreNumericChecks) {
    const OvException failure = ovThrownBy([] { OvString::format(loc(), u"%2$d", OvVariant(1)); });
    EXPECT_EQ(failure.facilityGet(), OvException::facilityNumeric);
}

} // namespace
