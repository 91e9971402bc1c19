// OvTimeSpan's text format: fields, reduction into larger units written earlier, the sign,
// and the refused formats.

#include "DateTimeTestSupport.h"

#include <cstdint>
#include <functional>

namespace {

constexpr std::int64_t day = 86400000;

TEST(OvTimeSpanFormat, Texts) {
    struct Case {
        std::int64_t value;
        const char16_t* format;
        const char16_t* text;
    } cases[] = {
        {90061001, u"%D %H:%M:%S.%l", u"1 01:01:01.001"},
        {90061001, u"%H:%M:%S", u"01:01:01"},
        {90061001, u"%E %D", u"0 1"},
        {90061001, u"%D days, %H h", u"1 days, 01 h"},
        {90061001, u"%%%S%%", u"%01%"},
        {-90061001, u"%D %H:%M:%S.%l", u"-1 01:01:01.001"},
        {-5000, u"T=%S", u"-T=05"},
        {-500, u"%S", u"-00"},
        {0, u"%D:%H:%M:%S.%l", u"0:00:00:00.000"},
        {10 * day, u"%E/%D", u"1/3"},
        {10 * day, u"%D/%E", u"10/1"},
        {1000 * day, u"%E weeks %D days", u"142 weeks 6 days"},
        {1000 * day, u"%D", u"1000"},
        {3723004, u"%M:%S", u"02:03"},
        {3723004, u"%l ms", u"004 ms"},
        {0, u"%%", u"%"},
        {-1, u"%%", u"-%"},
        {0, u"no fields", u"no fields"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.format));
        EXPECT_EQ(OvTimeSpan(c.value).formatStr(c.format), c.text);
    }
}

TEST(OvTimeSpanFormat, ComponentsSetBeyondTheirRange) {
    struct Case {
        std::function<void(OvTimeSpan&)> change;
        const char16_t* format;
        const char16_t* text;
    } cases[] = {
        {[](OvTimeSpan& s) { s.hoursSet(30); }, u"%H", u"30"},
        {[](OvTimeSpan& s) { s.hoursSet(30); }, u"%D %H", u"0 06"},
        {[](OvTimeSpan& s) { s.minutesSet(75); }, u"%H:%M", u"00:15"},
        {[](OvTimeSpan& s) { s.millisecondsSet(4321); }, u"%S.%l", u"00.321"},
        {[](OvTimeSpan& s) { s.millisecondsSet(4321); }, u"%l", u"4321"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.format));
        OvTimeSpan span(0);
        c.change(span);
        EXPECT_EQ(span.formatStr(c.format), c.text);
    }
}

TEST(OvTimeSpanFormat, RefusedFormats) {
    struct Case {
        const char16_t* format;
        const char16_t* message;
    } cases[] = {
        {u"", u"TimeSpan format string must not be empty"},
        {u"%d", u"TimeSpan invalid format character encountered: 'd'"},
        {u"%L", u"TimeSpan invalid format character encountered: 'L'"},
        {u"%h", u"TimeSpan invalid format character encountered: 'h'"},
        {u"%F", u"TimeSpan invalid format character encountered: 'F'"},
        // A trailing "%" is the framework's exception, not a library range error.
        {u"%S%", u"TimeSpan format string must not end with a lone '%'"},
        {u"%", u"TimeSpan format string must not end with a lone '%'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.format));
        const OvTimeSpan span(90061001);
        const OvException failure = ovThrownBy([&] { span.formatStr(c.format); });
        EXPECT_EQ(failure.messageGet(), c.message);
        EXPECT_EQ(failure.facilityGet(), OvException::facilityGeneric);
        EXPECT_EQ(span.allMillisecondsGet(), 90061001);
    }
}

} // namespace
