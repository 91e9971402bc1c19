// The value range: membership under every kind of bound, what the factories store, and the
// life of the range object they hand back.

#include "framework/containers/OvRange.h"
#include "ContainerTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

using namespace containertest;

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();

const OvRange& rangeOf(const OvVariant& held) {
    return *dynamic_cast<const OvRange*>(static_cast<OvBaseIntf*>(held.asPointer()));
}

bool rangeHas(const OvVariant& range, const OvVariant& value) {
    return rangeOf(range).has(value);
}

TEST(OvRangeHas, ValuesAgainstBounds) {
    const OvVariant month = OvRange::createMinInclMaxIncl(1u, 12u);
    const OvVariant five = OvRange::createMinInclMaxIncl(5, 5);
    const OvVariant unitOpen = OvRange::createMinExclMaxExcl(0, 1);
    const OvVariant nullLower = OvRange::create(OvVariant::nullObjectGet(), true, 10, OvVariant());
    struct Case {
        const char* range;
        const OvVariant& held;
        OvVariant value;
        bool inside;
    } cases[] = {
        {"[1, 12]", month, 1u, true},
        {"[1, 12]", month, 12u, true},
        {"[1, 12]", month, 0u, false},
        {"[1, 12]", month, 13, false},
        {"[1, 12]", month, 12.5, false},
        {"[1, 12]", month, 11.99, true},
        {"[1, 12]", month, true, true},
        {"[1, 12]", month, false, false},
        {"[1, 12]", month, char16_t(5), true},
        {"[1, 12]", month, OvVariant(), false},
        // A text and a number compare as texts: "12" sorts before "5".
        {"[1, 12]", month, u"10", true},
        {"[1, 12]", month, u"5", false},
        {"[5, 5]", five, 5u, true},
        {"[5, 5]", five, 5.0, true},
        {"[5, 5]", five, std::int64_t(5), true},
        {"[5, 5]", five, 5.000001, false},
        {"(5, 5)", OvRange::createMinExclMaxExcl(5, 5), 5, false},
        {"[10, 1]", OvRange::createMinInclMaxIncl(10, 1), 5, false},
        {"[10, 1]", OvRange::createMinInclMaxIncl(10, 1), 10, false},
        {"(0, 1)", unitOpen, 0, false},
        {"(0, 1)", unitOpen, 0.5, true},
        {"(0, 1)", unitOpen, 1, false},
        {"open", OvRange::create(OvVariant(), 1, OvVariant(), 1), OvVariant(), true},
        {"open", OvRange::create(OvVariant(), 1, OvVariant(), 1), u"anything", true},
        {"open", OvRange::create(OvVariant(), 1, OvVariant(), 1), nan, true},
        {"(null, 10]", nullLower, -1000, true},
        {"(null, 10]", nullLower, 10, true},
        {"(null, 10]", nullLower, 11, false},
        {"[3, ...)", OvRange::createMinIncl(3), 3, true},
        {"(3, ...)", OvRange::createMinExcl(3), 3, false},
        {"(3, ...)", OvRange::createMinExcl(3), OvVariant(), false},
        {"(..., 3)", OvRange::createMaxExcl(3), 3, false},
        {"(..., 3)", OvRange::createMaxExcl(3), OvVariant(), true},
        {"(..., 3]", OvRange::createMaxIncl(3), OvVariant(), true},
        {"(..., 3]", OvRange::createMaxIncl(3), 3, true},
        {"(b, d]", OvRange::createMinExclMaxIncl(u"b", u"d"), u"c", true},
        {"(b, d]", OvRange::createMinExclMaxIncl(u"b", u"d"), u"B", false},
        {"[b, d)", OvRange::createMinInclMaxExcl(u"b", u"d"), u"d", false},
        {"[key 2, key 4]", OvRange::createMinInclMaxIncl(NumberKey::make(2), NumberKey::make(4)), 3,
         true},
        {"[key 2, key 4]", OvRange::createMinInclMaxIncl(NumberKey::make(2), NumberKey::make(4)),
         NumberKey::make(5), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.range) + " holding " + describe(c.value));
        EXPECT_EQ(rangeHas(c.held, c.value), c.inside);
    }
}

// No bound can place a NaN, so it lies in no range that has one; nor does any value pass a
// NaN bound.
TEST(OvRangeHas, ANanPassesNoBound) {
    struct Case {
        const char* range;
        OvVariant held;
        OvVariant value;
    } cases[] = {
        {"[0, 1]", OvRange::createMinInclMaxIncl(0, 1), nan},
        {"(0, 1]", OvRange::createMinExclMaxIncl(0, 1), nan},
        {"[0, 1)", OvRange::createMinInclMaxExcl(0, 1), nan},
        {"[0, ...)", OvRange::createMinIncl(0.0), nan},
        {"(..., 1]", OvRange::createMaxIncl(1u), nan},
        {"[nan, 1]", OvRange::createMinInclMaxIncl(nan, 1), 0.5},
        {"[0, nan]", OvRange::createMinInclMaxIncl(0, nan), 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.range) + " holding " + describe(c.value));
        EXPECT_FALSE(rangeHas(c.held, c.value));
    }
}

// The upper bound is compared even when the lower one has already failed.
TEST(OvRangeHas, BothBoundsAreAlwaysCompared) {
    const OvVariant range = OvRange::createMinInclMaxIncl(100, UncomparableKey::make());
    EXPECT_EQ(ovThrownMessage([&] { rangeHas(range, 5); }),
              u"Method compare, taking 1 parameters, is not found in class TestUncomparableKey");
}

TEST(OvRangeMaking, FactoriesStoreTheirBoundsAsGiven) {
    using Factory1 = OvVariant (*)(const OvVariant&);
    using Factory2 = OvVariant (*)(const OvVariant&, const OvVariant&);
    const OvVariant low(3u);
    const OvVariant high(u"x");
    struct Case {
        const char* factory;
        OvVariant held;
        OvVariant min;
        bool isStrictMin;
        OvVariant max;
        bool isStrictMax;
    } cases[] = {
        {"createMinExcl", Factory1(&OvRange::createMinExcl)(low), low, true, OvVariant(), false},
        {"createMinIncl", Factory1(&OvRange::createMinIncl)(low), low, false, OvVariant(), false},
        {"createMaxExcl", Factory1(&OvRange::createMaxExcl)(high), OvVariant(), false, high, true},
        {"createMaxIncl", Factory1(&OvRange::createMaxIncl)(high), OvVariant(), false, high, false},
        {"createMinExclMaxExcl", Factory2(&OvRange::createMinExclMaxExcl)(low, high), low, true,
         high, true},
        {"createMinInclMaxIncl", Factory2(&OvRange::createMinInclMaxIncl)(low, high), low, false,
         high, false},
        {"createMinExclMaxIncl", Factory2(&OvRange::createMinExclMaxIncl)(low, high), low, true,
         high, false},
        {"createMinInclMaxExcl", Factory2(&OvRange::createMinInclMaxExcl)(low, high), low, false,
         high, true},
        {"new", OvRange::create(2.5, true, OvVariant::nullObjectGet(), false), 2.5, true,
         OvVariant::nullObjectGet(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factory);
        EXPECT_EQ(c.held.typeGet(), OvVariant::VAR_OBJECT);
        const OvRange& range = rangeOf(c.held);
        EXPECT_EQ(range.minGet().typeGet(), c.min.typeGet());
        EXPECT_EQ(range.maxGet().typeGet(), c.max.typeGet());
        EXPECT_TRUE(range.minGet() == c.min);
        EXPECT_TRUE(range.maxGet() == c.max);
        EXPECT_EQ(range.isStrictMinGet(), c.isStrictMin);
        EXPECT_EQ(range.isStrictMaxGet(), c.isStrictMax);
    }
}

TEST(OvRangeMaking, NewReadsItsFlagsAsVariantBooleans) {
    struct Case {
        OvVariant flag;
        bool strict;
    } cases[] = {
        {u"false", false}, {u"0", false}, {u"", false},     {OvVariant(), false}, {0, false},
        {0.0, false},      {u"no", true}, {u"False", true}, {u"1", true},         {2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.flag));
        const OvVariant held = OvRange::create(0, c.flag, 10, c.flag);
        EXPECT_EQ(rangeOf(held).isStrictMinGet(), c.strict);
        EXPECT_EQ(rangeOf(held).isStrictMaxGet(), c.strict);
        EXPECT_EQ(rangeHas(held, 0), !c.strict);
        EXPECT_EQ(rangeHas(held, 10), !c.strict);
    }
}

// The returned variant holds the only reference: its copies share the range, and the last
// one to go takes the range and its bounds with it.
TEST(OvRangeMaking, TheReturnedVariantOwnsTheRange) {
    const int before = NumberKey::liveCount;
    OvVariant held = OvRange::createMinInclMaxIncl(NumberKey::make(1), NumberKey::make(9));
    const OvBaseIntf* range = static_cast<OvBaseIntf*>(held.asPointer());
    EXPECT_EQ(range->refCountGet(), 1);
    EXPECT_EQ(NumberKey::liveCount, before + 2);
    {
        const OvVariant copy = held;
        EXPECT_EQ(copy.asPointer(), held.asPointer());
        EXPECT_EQ(range->refCountGet(), 2);
    }
    EXPECT_EQ(range->refCountGet(), 1);
    held = OvVariant();
    EXPECT_EQ(NumberKey::liveCount, before);
}

} // namespace
