// OvDateTime's reflected comparison and arithmetic with spans, date-times and counts: the
// results, the refused operands, and results beyond the ovDT range.

#include "DateTimeTestSupport.h"

#include <cstdint>
#include <functional>
#include <limits>

namespace {

constexpr ovDT lowest = std::numeric_limits<ovDT>::min();
constexpr ovDT highest = std::numeric_limits<ovDT>::max();

TEST(OvDateTimeArithmetic, AddAndSubtract) {
    struct Case {
        ovDT start;
        bool subtract;
        OvVariant operand;
        ovDT result;
    } cases[] = {
        {1000, false, OvTimeSpan::variantFromValue(-400), 600},
        {1000, false, OvVariant(-250), 750},
        {1000, true, OvVariant(250), 750},
        {1000, true, OvTimeSpan::variantFromValue(1000), 0},
        {1000, false, OvVariant(0), 1000},
        {1000, false, OvVariant(1.5), 1002},
        {1000, false, OvVariant(-1.5), 998},
        {1000, true, OvVariant(u"1000"), 0},
        {lowest + 5, true, OvVariant(5), lowest},
        {highest - 5, false, OvTimeSpan::variantFromValue(5), highest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << (c.subtract ? " - " : " + "));
        const OvDateTime start(c.start);
        const OvVariant result = c.subtract ? start.subtract(c.operand) : start.add(c.operand);
        const OvDateTime* made = heldAs<OvDateTime>(result);
        ASSERT_NE(made, nullptr);
        EXPECT_NE(made, &start);
        EXPECT_EQ(made->valueGet(), c.result);
        EXPECT_EQ(made->refCountGet(), 1);
        EXPECT_EQ(start.valueGet(), c.start);
    }
}

TEST(OvDateTimeArithmetic, AZeroResultIsTheTurnOfTheMillennium) {
    const OvVariant zero = OvDateTime(3600000).subtract(OvVariant(3600000));
    EXPECT_EQ(heldAs<OvDateTime>(zero)->asString(u"%F %X.%l %j"), u"2000-01-01 00:00:00.000 000");
}

TEST(OvDateTimeArithmetic, DifferenceOfTwoDateTimesIsASpan) {
    const OvBaseIntfPtr owner = OvDateTime::create(90061001);
    const OvDateTime& later = *dynamic_cast<OvDateTime*>(owner.get());
    EXPECT_EQ(spanValueOf(later.subtract(OvVariant(owner))), 0);
    EXPECT_EQ(spanValueOf(later.subtract(OvDateTime::variantFromValue(1))), 90061000);
    EXPECT_EQ(spanValueOf(OvDateTime(0).subtract(OvVariant(owner))), -90061001);
}

TEST(OvDateTimeArithmetic, ASpanWithChangedComponentsCountsThemAndKeepsTheSum) {
    const OvBaseIntfPtr spanOwner = OvTimeSpan::create(5);
    OvTimeSpan& span = *dynamic_cast<OvTimeSpan*>(spanOwner.get());
    span.minutesSet(2);
    EXPECT_EQ(dateTimeValueOf(OvDateTime(0).add(OvVariant(spanOwner))), 120000);
    EXPECT_EQ(span.allMillisecondsGet(), 120000);
}

TEST(OvDateTimeArithmetic, ResultsBeyondTheRangeAreRefused) {
    struct Case {
        ovDT start;
        bool subtract;
        OvVariant operand;
    } cases[] = {
        {highest, false, OvVariant(1)},
        {lowest, true, OvVariant(1)},
        {lowest, false, OvTimeSpan::variantFromValue(-1)},
        {highest, true, OvDateTime::variantFromValue(-1)},
        {lowest, true, OvDateTime::variantFromValue(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << (c.subtract ? " - " : " + "));
        const OvDateTime start(c.start);
        EXPECT_EQ(
            ovThrownMessage([&] { c.subtract ? start.subtract(c.operand) : start.add(c.operand); }),
            u"Date time arithmetic result is out of the ovDT range");
    }
}

TEST(OvDateTimeArithmetic, RefusedOperands) {
    const OvVariant plain(ovCreate<OvBaseIntf, PlainObject>(u"OvDateTime"));
    const OvVariant dateTime = OvDateTime::variantFromValue(1);
    const OvVariant span = OvTimeSpan::variantFromValue(1);
    const OvDateTime start(10);
    struct Case {
        const char* name;
        std::function<void()> call;
        const char16_t* message;
    } cases[] = {
        {"add a date-time", [&] { start.add(dateTime); },
         u"Could not add incompatible value and OvDateTime object"},
        {"add a plain object", [&] { start.add(plain); },
         u"Could not add incompatible value and OvDateTime object"},
        {"subtract a plain object", [&] { start.subtract(plain); },
         u"Could not subtract incompatible value from OvDateTime object"},
        {"add nothing", [&] { start.add(OvVariant()); }, u"No value exists"},
        {"subtract a null object", [&] { start.subtract(OvVariant::nullObjectGet()); },
         u"Could not convert variant of type 'VAR_OBJECT' to 64 bit signed integer"},
        {"compare a span", [&] { start.compare(span); },
         u"Could not compare OvDateTime object with incompatible value"},
        {"compare a count", [&] { start.compare(OvVariant(10)); },
         u"Could not compare OvDateTime object with incompatible value"},
        {"compare a text", [&] { start.compare(OvVariant(u"10")); },
         u"Could not compare OvDateTime object with incompatible value"},
        {"compare a null object", [&] { start.compare(OvVariant::nullObjectGet()); },
         u"Could not compare OvDateTime object with incompatible value"},
        {"compare a plain object", [&] { start.compare(plain); },
         u"Could not compare OvDateTime object with incompatible value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ovThrownMessage(c.call), c.message);
        EXPECT_EQ(start.valueGet(), 10);
    }
}

TEST(OvDateTimeArithmetic, CompareWithAnotherDateTime) {
    const OvBaseIntfPtr owner = OvDateTime::create(500);
    const OvDateTime& self = *dynamic_cast<OvDateTime*>(owner.get());
    struct Case {
        OvVariant other;
        std::int32_t result;
    } cases[] = {
        {OvVariant(owner), 0},
        {OvDateTime::variantFromValue(500), 0},
        {OvDateTime::variantFromValue(501), -1},
        {OvDateTime::variantFromValue(lowest), 1},
    };
    for (const Case& c : cases) {
        const OvVariant result = self.compare(c.other);
        EXPECT_EQ(result.typeGet(), OvVariant::VAR_INT);
        EXPECT_EQ(result.asLong(), c.result);
    }
}

} // namespace
