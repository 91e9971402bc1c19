// OvDateTime's text formats: every specifier, the week rules, names through the catalogue,
// long formats, and the bounded-buffer form.

#include "DateTimeTestSupport.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/datetime/OvCalendar.h"

#include <cstdint>
#include <string>

namespace {

OvDateTime at(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hours = 0,
              std::int32_t minutes = 0, std::int32_t seconds = 0, std::int32_t milliseconds = 0) {
    ovDT value = 0;
    EXPECT_TRUE(ovDTCompose(value, year, month, day, hours, minutes, seconds, milliseconds));
    return OvDateTime(value);
}

TEST(OvDateTimeFormat, Specifiers) {
    const OvDateTime y2k = at(2000, 1, 1);
    const OvDateTime late = at(2024, 12, 31, 13, 5, 9, 45);
    struct Case {
        const OvDateTime& dateTime;
        const char16_t* format;
        const char16_t* text;
    } cases[] = {
        {y2k, u"%c", u"Sat Jan 01 00:00:00 2000"},
        {y2k, u"%x", u"Jan 01 2000"},
        {y2k, u"%F", u"2000-01-01"},
        {y2k, u"%j", u"000"},
        {y2k, u"%l", u"000"},
        {y2k, u"%w", u"6"},
        {y2k, u"%y", u"00"},
        {y2k, u"%I%p", u"12AM"},
        {y2k, u"%U%W", u"0101"},
        {late, u"%I %p", u"01 PM"},
        {late, u"%H:%M:%S.%l", u"13:05:09.045"},
        {late, u"%j", u"365"},
        {late, u"%B %b", u"December Dec"},
        {late, u"%A %a", u"Tuesday Tue"},
        {late, u"%w", u"2"},
        {late, u"%U %W", u"54 53"},
        {late, u"%y %Y %m %d %X", u"24 2024 12 31 13:05:09"},
        {at(2024, 1, 8), u"%U %W", u"02 01"},
        {at(2023, 1, 1), u"%U %W", u"00 01"},
        {at(2024, 1, 1), u"%U %W", u"01 00"},
        {at(2024, 7, 4, 12), u"%I%p %A", u"12PM Thursday"},
        {at(2024, 5, 6, 23), u"%I %B %b", u"11 May May"},
        {at(-5, 3, 1), u"%y %Y %F", u"-5 -5 -005-03-01"},
        {at(7, 3, 1), u"%F", u"0007-03-01"},
        {y2k, u"%q %5 %E", u"q 5 E"},
        {y2k, u"%%", u"%"},
        {y2k, u"abc%", u"abc"},
        {y2k, u"", u""},
        {y2k, u"%", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.format));
        EXPECT_EQ(c.dateTime.asString(c.format), c.text);
    }
}

TEST(OvDateTimeFormat, FixedForms) {
    const OvDateTime y2k(0);
    EXPECT_EQ(y2k.asString(), u"2000-01-01 00:00:00");
    EXPECT_EQ(y2k.asDateString(), u"2000-01-01");
    EXPECT_EQ(y2k.asTimeString(), u"00:00:00");
    EXPECT_EQ(OvDateTime(1234567890123).asString(), u"2039-02-13 23:31:30");
}

OvString translated(const OvString& source) {
    if (source == u"May") {
        return u"Mai";
    }
    if (source == u"PM") {
        return u"nachm.";
    }
    if (source == u"Sat") {
        return OvString(u"Samstag ").append(OvString(std::u16string(300, u'x')));
    }
    return source;
}

class OvDateTimeFormatTranslated : public testing::Test {
protected:
    void SetUp() override { OvCoreHooks::translatorSet(&translated); }
    void TearDown() override { OvCoreHooks::translatorSet(nullptr); }
};

TEST_F(OvDateTimeFormatTranslated, NamesPassThroughTheCatalogueEachTime) {
    const OvDateTime may = at(2024, 5, 6, 15);
    EXPECT_EQ(may.asString(u"%B %b %p %a"), u"Mai Mai nachm. Mon");
    OvCoreHooks::translatorSet(nullptr);
    EXPECT_EQ(may.asString(u"%B %p"), u"May PM");
}

TEST_F(OvDateTimeFormatTranslated, NestedExpansionsOfAnyLengthComeOutWhole) {
    // A translated name longer than the old fixed nested buffer of 160 units.
    const OvString text = OvDateTime(0).asString(u"%c|%x");
    EXPECT_EQ(text, OvString(u"Samstag ")
                        .append(OvString(std::u16string(300, u'x')))
                        .append(OvString(u" Jan 01 00:00:00 2000|Jan 01 2000")));
}

TEST(OvDateTimeFormat, LongExpansionsComeOutWhole) {
    // Each "%c" grows by 22 units, far beyond the format's length plus 128.
    std::u16string format;
    for (int i = 0; i < 200; ++i) {
        format += u"%c";
    }
    std::u16string expected;
    for (int i = 0; i < 200; ++i) {
        expected += u"Sat Jan 01 00:00:00 2000";
    }
    EXPECT_EQ(OvDateTime(0).asString(OvString(format)), OvString(expected));
}

TEST(OvDateTimeFormat, BoundedBuffer) {
    const OvDateTime y2k(0);
    struct Case {
        std::uint32_t capacity;
        const char16_t* format;
        std::uint32_t result;
        const char16_t* text; // Null: the text does not fit and the buffer is untouched.
    } cases[] = {
        {0, u"a", 0, nullptr}, {1, u"a", 0, nullptr},          {2, u"a", 1, u"a"},
        {1, u"", 0, u""},      {11, u"%F", 10, u"2000-01-01"}, {10, u"%F", 0, nullptr},
        {4, u"%a", 3, u"Sat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.capacity << ' ' << ovTestText(c.format));
        std::u16string buffer(15, u'#');
        EXPECT_EQ(y2k.formatStr(buffer.data(), c.capacity, c.format), c.result);
        EXPECT_EQ(OvString(buffer.c_str()),
                  c.text == nullptr ? OvString(u"###############") : OvString(c.text));
    }
}

} // namespace
