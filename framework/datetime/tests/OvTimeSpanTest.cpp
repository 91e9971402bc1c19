// OvTimeSpan's two views: components and totals of known spans, the setters that leave the
// value to be rebuilt, the sign, comparison and the two factories.

#include "DateTimeTestSupport.h"

#include <cstdint>
#include <functional>
#include <limits>

namespace {

constexpr std::int64_t minSpan = std::numeric_limits<std::int64_t>::min();

struct Components {
    std::uint32_t days, hours, minutes, seconds, milliseconds;
    bool operator==(const Components&) const = default;
};

Components componentsOf(const OvTimeSpan& span) {
    return {span.daysGet(), span.hoursGet(), span.minutesGet(), span.secondsGet(),
            span.millisecondsGet()};
}

TEST(OvTimeSpan, ComponentsAndTotalsOfAValue) {
    struct Case {
        std::int64_t value;
        Components components;
        bool negative;
        std::int64_t allDays, allHours, allMinutes, allSeconds;
        std::uint32_t weeks;
        std::int64_t allWeeks;
    } cases[] = {
        {0, {0, 0, 0, 0, 0}, false, 0, 0, 0, 0, 0, 0},
        {90061001, {1, 1, 1, 1, 1}, false, 1, 25, 1501, 90061, 0, 0},
        {-90061001, {1, 1, 1, 1, 1}, true, -1, -25, -1501, -90061, 0, 0},
        {-1, {0, 0, 0, 0, 1}, true, 0, 0, 0, 0, 0, 0},
        {13 * 86400000LL, {13, 0, 0, 0, 0}, false, 13, 312, 18720, 1123200, 1, 1},
        {-15 * 86400000LL, {15, 0, 0, 0, 0}, true, -15, -360, -21600, -1296000, 2, -2},
        // The whole-day count fits the 32-bit days component up to 2^32 - 1 days.
        {4294967295LL * 86400000,
         {4294967295u, 0, 0, 0, 0},
         false,
         4294967295LL,
         4294967295LL * 24,
         4294967295LL * 1440,
         4294967295LL * 86400,
         613566756,
         613566756},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const OvTimeSpan span(c.value);
        EXPECT_EQ(componentsOf(span), c.components);
        EXPECT_EQ(span.negativeGet(), c.negative);
        EXPECT_EQ(span.allDaysGet(), c.allDays);
        EXPECT_EQ(span.allHoursGet(), c.allHours);
        EXPECT_EQ(span.allMinutesGet(), c.allMinutes);
        EXPECT_EQ(span.allSecondsGet(), c.allSeconds);
        EXPECT_EQ(span.allMillisecondsGet(), c.value);
        EXPECT_EQ(span.weeksGet(), c.weeks);
        EXPECT_EQ(span.allWeeksGet(), c.allWeeks);
    }
}

TEST(OvTimeSpan, SettersLeaveTheValueToBeRebuiltWithoutSign) {
    struct Case {
        const char* name;
        std::int64_t start;
        std::function<void(OvTimeSpan&)> change;
        std::int64_t value;
        Components components;
    } cases[] = {
        {"hours above a day", 0, [](OvTimeSpan& s) { s.hoursSet(25); }, 90000000, {0, 25, 0, 0, 0}},
        {"days then sign",
         0,
         [](OvTimeSpan& s) {
             s.daysSet(1);
             s.negativeSet(true);
         },
         -86400000,
         {1, 0, 0, 0, 0}},
        {"a component after the sign drops it",
         0,
         [](OvTimeSpan& s) {
             s.daysSet(1);
             s.negativeSet(true);
             s.hoursSet(2);
         },
         93600000,
         {1, 2, 0, 0, 0}},
        // The old value was never decomposed, so the other components are still 0.
        {"setter before any read",
         90061001,
         [](OvTimeSpan& s) { s.hoursSet(5); },
         18000000,
         {0, 5, 0, 0, 0}},
        {"weeks replace the days",
         10 * 86400000LL,
         [](OvTimeSpan& s) {
             s.daysGet();
             s.weeksSet(1);
         },
         7 * 86400000LL,
         {7, 0, 0, 0, 0}},
        {"sign of zero", 0, [](OvTimeSpan& s) { s.negativeSet(true); }, 0, {0, 0, 0, 0, 0}},
        {"the lowest value has no positive twin", minSpan,
         [](OvTimeSpan& s) { s.negativeSet(false); }, minSpan, componentsOf(OvTimeSpan(minSpan))},
        {"every component at its maximum",
         0,
         [](OvTimeSpan& s) {
             s.daysSet(0xFFFFFFFFu);
             s.hoursSet(0xFFFFFFFFu);
             s.minutesSet(0xFFFFFFFFu);
             s.secondsSet(0xFFFFFFFFu);
             s.millisecondsSet(0xFFFFFFFFu);
         },
         0xFFFFFFFFLL * (86400000 + 3600000 + 60000 + 1000 + 1),
         {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OvTimeSpan span(c.start);
        c.change(span);
        EXPECT_EQ(componentsOf(span), c.components);
        EXPECT_EQ(span.allMillisecondsGet(), c.value);
        EXPECT_EQ(span.negativeGet(), c.value < 0);
    }
}

TEST(OvTimeSpan, CompareUsesTheFullSignedValue) {
    struct Case {
        std::int64_t left, right;
        std::int32_t result;
    } cases[] = {
        {4294967296LL, 1, 1}, {-1, 0, -1}, {7, 7, 0}, {minSpan, 0, -1}, {0, minSpan, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OvTimeSpan(c.left).compare(OvTimeSpan(c.right)), c.result)
            << c.left << " vs " << c.right;
    }
    OvTimeSpan changed(0);
    changed.hoursSet(1);
    EXPECT_EQ(OvTimeSpan(3600000).compare(changed), 0);
}

TEST(OvTimeSpan, FactoriesHandOutTheOnlyReference) {
    const OvVariant minute = OvTimeSpan::variantFromValue(60000);
    const OvTimeSpan* held = heldAs<OvTimeSpan>(minute);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->refCountGet(), 1);
    EXPECT_EQ(held->minutesGet(), 1u);

    const OvBaseIntfPtr zero = OvTimeSpan::create(0);
    EXPECT_EQ(zero.get()->refCountGet(), 1);
    EXPECT_TRUE(zero.ownGet());
    EXPECT_EQ(dynamic_cast<OvTimeSpan*>(zero.get())->allMillisecondsGet(), 0);
}

} // namespace
