#include "framework/core/OvStringNumbers.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvString.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <optional>
#include <sstream>

namespace {

const std::locale& loc() {
    return OvLocale::defaultGet();
}

// Decimal comma, full stop between groups of three.
class GroupedPunct : public std::numpunct<wchar_t> {
protected:
    wchar_t do_decimal_point() const override { return L','; }
    wchar_t do_thousands_sep() const override { return L'.'; }
    std::string do_grouping() const override { return "\3"; }
};

const std::locale& groupedLocale() {
    static const std::locale shared(OvLocale::defaultGet(), new GroupedPunct);
    return shared;
}

std::wstring widened(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

// What a wide stream with the radix's base reads from the whole text: the reference the
// conversions follow.
template <class T>
std::optional<T> streamRead(std::u16string_view text, int radix, const std::locale& locale) {
    std::wistringstream in(widened(text));
    in.imbue(locale);
    T value{};
    in >> std::setbase(radix) >> value;
    if (in.fail()) {
        return std::nullopt;
    }
    in.peek();
    return in.eof() ? std::optional<T>(value) : std::nullopt;
}

template <class T>
std::optional<T> ovRead(std::u16string_view text, int radix, const std::locale& locale) {
    try {
        std::uint32_t stop = 0;
        return OvStringNumbers::toIntegral<T>(text, radix, locale, true, stop);
    } catch (const OvException&) {
        return std::nullopt;
    }
}

const char16_t* const integerTexts[] = {
    u"",
    u" ",
    u"0",
    u"00",
    u"0x",
    u"0X1f",
    u"0x1F",
    u"017",
    u"09",
    u"1,000",
    u"+7",
    u"-7",
    u"- 7",
    u"  42",
    u"42 ",
    u"\t-42",
    u"2147483647",
    u"2147483648",
    u"-2147483648",
    u"-2147483649",
    u"4294967295",
    u"4294967296",
    u"-1",
    u"-4294967295",
    u"ff",
    u"FF",
    u"fg",
    u"0xffffffff",
    u"777",
    u"778",
    u"1.5",
    u"+",
    u"-",
    u"0x-1",
    u"--1",
    u"+-1",
    u"12a",
    u"0b101",
    u"101",
    u"0x10",
    u"1.000",
    u"1.000.000",
    u"1.00",
    u".1",
    u"10.",
    u"18446744073709551615",
    u"18446744073709551616",
    u"-9223372036854775808",
    u"9223372036854775808",
    u"-0",
    u"0x0",
    u"00x1",
};

template <class T> void expectSameAsStream(const std::locale& locale) {
    for (const char16_t* text : integerTexts) {
        for (int radix : {2, 8, 10, 16}) {
            SCOPED_TRACE(testing::Message() << ovTestText(text) << " radix " << radix);
            EXPECT_EQ(ovRead<T>(text, radix, locale), streamRead<T>(text, radix, locale));
        }
    }
}

TEST(OvStringToIntegral, ReadsAsAWideStreamDoes) {
    expectSameAsStream<std::int32_t>(loc());
    expectSameAsStream<std::uint32_t>(loc());
    expectSameAsStream<std::int64_t>(loc());
    expectSameAsStream<std::uint64_t>(loc());
}

TEST(OvStringToIntegral, ReadsGroupedDigitsAsAWideStreamDoes) {
    expectSameAsStream<std::int32_t>(groupedLocale());
    expectSameAsStream<std::uint64_t>(groupedLocale());
    EXPECT_EQ(OvString::toLong(u"-1.234.567", 10, groupedLocale()), -1234567);
    EXPECT_THROW(OvString::toLong(u"1.23.4", 10, groupedLocale()), OvException);
}

struct ToLongCase {
    const char16_t* text;
    std::int32_t radix;
    std::int32_t expected;
};

TEST(OvStringToLong, WorkedExamples) {
    const ToLongCase cases[] = {
        {u"42", 10, 42},
        {u"  -42", 10, -42},
        {u"+7", 10, 7},
        {u"2147483647", 10, 2147483647},
        {u"-2147483648", 10, std::numeric_limits<std::int32_t>::min()},
        {u"017", 10, 17},
        {u"ff", 16, 255},
        {u"0xFF", 16, 255},
        {u"0x1F", 0, 31},
        {u"017", 0, 15},
        {u"0", 0, 0},
        {u" 42", 0, 42},
        {u"101", 2, 101},
        {u"0x10", 2, 16},
        {u"-0x10", 0, -16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ovTestText(c.text));
        EXPECT_EQ(OvString::toLong(c.text, c.radix, loc()), c.expected);
    }
}

struct FailureCase {
    const char16_t* text;
    std::int32_t radix;
    const char16_t* message;
};

TEST(OvStringToLong, Failures) {
    const FailureCase cases[] = {
        {u"42 ", 10, u"Could not convert string '42 ' to int32_t"},
        {u"12a", 10, u"Could not convert string '12a' to int32_t"},
        {u"", 10, u"Could not convert string '' to int32_t"},
        {u"2147483648", 10, u"Could not convert string '2147483648' to int32_t"},
        {u"09", 0, u"Could not convert string '09' to int32_t"},
        {u"5", 1, u"Value 'Radix'=1 is out of [2, 16] range"},
        {u"5", 17, u"Value 'Radix'=17 is out of [2, 16] range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ovTestText(c.text));
        EXPECT_EQ(ovThrownMessage([&] { OvString::toLong(c.text, c.radix, loc()); }), c.message);
    }
}

TEST(OvStringToLong, ParseFailureIsGeneric) {
    const OvException failure = ovThrownBy([] { OvString::toLong(u"x", 10, loc()); });
    EXPECT_EQ(failure.codeGet(), 0u);
    EXPECT_EQ(failure.severityGet(), 1u);
    EXPECT_EQ(failure.facilityGet(), OvException::facilityGeneric);
}

TEST(OvStringToUnsigned, WrapsNegativeAndRefusesOverflow) {
    EXPECT_EQ(OvString::toULong(u"-1", 10, loc()), 4294967295u);
    EXPECT_EQ(OvString::toUInt64(u"-1", 0, loc()), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(OvString::toULong(u"ff", 16, loc()), 255u);
    EXPECT_EQ(OvString::toULong(u"0xff", 16, loc()), 255u);
    EXPECT_EQ(OvString::toInt64(u"-0x8000000000000000", 0, loc()),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ovThrownMessage([] { OvString::toULong(u"4294967296", 10, loc()); }),
              u"Could not convert string '4294967296' to uint32_t");
    EXPECT_EQ(ovThrownMessage([] { OvString::toULong(u"0xff", 10, loc()); }),
              u"Could not convert string '0xff' to uint32_t");
    EXPECT_EQ(ovThrownMessage([] { OvString::toUInt64(u"18446744073709551616", 0, loc()); }),
              u"Could not convert string '18446744073709551616' to uint64_t");
}

TEST(OvStringToIntegral, StopsWhereTheNumberEndsWhenNotConsumingAll) {
    std::uint32_t stop = 0;
    EXPECT_EQ(OvStringNumbers::toIntegral<std::int32_t>(u"65;", 10, loc(), false, stop), 65);
    EXPECT_EQ(stop, 2u);
    EXPECT_EQ(OvStringNumbers::toIntegral<std::int32_t>(u"65", 10, loc(), false, stop), 65);
    EXPECT_EQ(stop, 2u);
    EXPECT_EQ(OvStringNumbers::toIntegral<std::int32_t>(u"1F;", 16, loc(), false, stop), 31);
    EXPECT_EQ(stop, 2u);
    EXPECT_EQ(ovThrownMessage([&] {
                  OvStringNumbers::toIntegral<std::int32_t>(u"65;", 10, loc(), true, stop);
              }),
              u"Could not convert string '65;' to int32_t");
}

struct IntegerTextCase {
    OvString text;
    const char16_t* expected;
};

TEST(OvStringFromInteger, WorkedExamples) {
    const IntegerTextCase cases[] = {
        {OvString::fromLong(255, 10, loc()), u"255"},
        {OvString::fromLong(255, 16, loc()), u"ff"},
        {OvString::fromLong(255, 8, loc()), u"377"},
        {OvString::fromLong(255, 2, loc()), u"255"},
        {OvString::fromLong(255, 3, loc()), u"255"},
        {OvString::fromLong(-5, 7, loc()), u"-5"},
        {OvString::fromLong(-123, 10, loc()), u"-123"},
        {OvString::fromLong(-123, 16, loc()), u"ffffff85"},
        {OvString::fromLong(-123, 8, loc()), u"37777777605"},
        {OvString::fromLong(std::numeric_limits<std::int32_t>::min(), 10, loc()), u"-2147483648"},
        {OvString::fromULong(4294967295u, 16, loc()), u"ffffffff"},
        {OvString::fromInt64(-1, 16, loc()), u"ffffffffffffffff"},
        {OvString::fromInt64(std::numeric_limits<std::int64_t>::min(), 10, loc()),
         u"-9223372036854775808"},
        {OvString::fromUInt64(std::numeric_limits<std::uint64_t>::max(), 8, loc()),
         u"1777777777777777777777"},
        {OvString::fromLong(0, 16, loc()), u"0"},
        {OvString::fromLong(-1234567, 10, groupedLocale()), u"-1.234.567"},
        {OvString::fromLong(123, 10, groupedLocale()), u"123"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(OvStringFromInteger, RadixOutsideTwoToSixteenFailsBeforeAnyText) {
    for (std::int32_t radix : {0, 1, 17}) {
        const OvException failure = ovThrownBy([&] { OvString::fromULong(255, radix, loc()); });
        EXPECT_EQ(failure.messageGet(),
                  OvString::format(loc(), u"Value 'Radix'=%d is out of [2, 16] range", radix));
        EXPECT_EQ(failure.facilityGet(), OvException::facilityNumeric);
    }
}

std::u16string streamDoubleText(double value, const std::locale& locale) {
    std::wostringstream out;
    out.imbue(locale);
    out << value;
    const std::wstring text = out.str();
    return std::u16string(text.begin(), text.end());
}

TEST(OvStringFromDouble, WritesAsAWideStreamDoes) {
    const double values[] = {0.5,        100,    123456, 1234567, 0.0001,        0.00001,
                             3.14159265, -2.5,   0.0,    -0.0,    1e300,         -1e-300,
                             999999.5,   1234.5, 5e-324, 1.0 / 3, 123456789012.0};
    for (double value : values) {
        SCOPED_TRACE(value);
        EXPECT_EQ(OvString::fromDouble(value, loc()).units(), streamDoubleText(value, loc()));
        EXPECT_EQ(OvString::fromDouble(value, groupedLocale()).units(),
                  streamDoubleText(value, groupedLocale()));
    }
    EXPECT_EQ(OvString::fromDouble(1234567, loc()), u"1.23457e+06");
    EXPECT_EQ(OvString::fromDouble(0.00001, loc()), u"1e-05");
    EXPECT_EQ(OvString::fromDouble(0.5, groupedLocale()), u"0,5");
}

std::optional<double> streamDouble(std::u16string_view text, const std::locale& locale) {
    std::wistringstream in(widened(text));
    in.imbue(locale);
    double value = 0;
    in >> value;
    return in.fail() ? std::nullopt : std::optional<double>(value);
}

std::optional<double> ovDouble(std::u16string_view text, const std::locale& locale) {
    try {
        return OvString::toDouble(OvString::fromUnits(text), locale);
    } catch (const OvException&) {
        return std::nullopt;
    }
}

TEST(OvStringToDouble, ReadsAsAWideStreamDoes) {
    const char16_t* const texts[] = {
        u"2.5kg",      u"2.5 ",  u"1e3",           u"2,5",     u"abc",     u"",       u" ",
        u"  -1.5e-3x", u"1e",    u"1e+",           u"1e+5",    u".5",      u"5.",     u".",
        u"-",          u"+.5",   u"1e999",         u"-1e999",  u"1e-400",  u"0x1p3",  u"inf",
        u"nan",        u"00012", u"1.2.3",         u"1,234.5", u"1.234,5", u"1.23,5", u"12.345.678",
        u"e5",         u"1E2E3", u"0.000001e-320",
    };
    for (const std::locale* locale : {&loc(), &groupedLocale()}) {
        for (const char16_t* text : texts) {
            SCOPED_TRACE(testing::Message()
                         << ovTestText(text) << (locale == &loc() ? "" : " grouped"));
            EXPECT_EQ(ovDouble(text, *locale), streamDouble(text, *locale));
        }
    }
}

TEST(OvStringToDouble, WorkedExamplesAndFailure) {
    EXPECT_EQ(OvString::toDouble(u"2.5kg", loc()), 2.5);
    EXPECT_EQ(OvString::toDouble(u"2,5", loc()), 2.0);
    EXPECT_EQ(OvString::toDouble(u"1e3", loc()), 1000.0);
    EXPECT_EQ(OvString::toDouble(u"1.234,5", groupedLocale()), 1234.5);
    EXPECT_EQ(OvString::toDouble(u"1e-400", loc()), 0.0);
    EXPECT_THROW(OvString::toDouble(u"1e400", loc()), OvException);
    EXPECT_TRUE(std::signbit(OvString::toDouble(u"-0", loc())));
    EXPECT_EQ(ovThrownMessage([] { OvString::toDouble(u"abc", loc()); }),
              u"Could not convert string 'abc' to floating point value");
    EXPECT_EQ(ovThrownMessage([] { OvString::toDouble(u"", loc()); }),
              u"Could not convert string '' to floating point value");
}

TEST(OvStringEightBitCheck, PassesSignedAndUnsignedBytesOnly) {
    for (std::int32_t code : {-128, -1, 0, 0x1F, 255}) {
        EXPECT_NO_THROW(OvStringNumbers::eightBitCheck(code)) << code;
    }
    EXPECT_EQ(ovThrownMessage([] { OvStringNumbers::eightBitCheck(256); }),
              u"Wide character with code 0x100 encountered in place where only eight-bit "
              u"characters allowed");
    EXPECT_EQ(ovThrownMessage([] { OvStringNumbers::eightBitCheck(300); }),
              u"Wide character with code 0x12C encountered in place where only eight-bit "
              u"characters allowed");
    for (std::int32_t code : {-129, std::numeric_limits<std::int32_t>::max(),
                              std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_THROW(OvStringNumbers::eightBitCheck(code), OvException) << code;
    }
}

} // namespace
