// Equality of doubles within units in the last place.

#include "framework/codecs/OvDoubleUlps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using limits = std::numeric_limits<double>;

double stepsUp(double value, int steps) {
    for (int i = 0; i < steps; ++i) {
        value = std::nextafter(value, limits::infinity());
    }
    return value;
}

TEST(OvDoubleUlps, Cases) {
    const double nan = limits::quiet_NaN();
    const double tiny = limits::denorm_min();
    struct Case {
        double a;
        double b;
        std::uint32_t maxUlps;
        bool equal;
    } cases[] = {
        {0.0, -0.0, 0, true},
        {1.0, stepsUp(1.0, 1), 0, true}, // maxUlps 0 behaves as 1
        {1.0, stepsUp(1.0, 1), 1, true},
        {1.0, stepsUp(1.0, 2), 1, false},
        {1.0, stepsUp(1.0, 3), 3, true},
        {1.0, stepsUp(1.0, 4), 100, true}, // the limit is at most 4
        {1.0, stepsUp(1.0, 5), 100, false},
        {-1.0, stepsUp(-1.0, 4), 4, true},
        {1.0, -1.0, 4, false},
        {tiny, -tiny, 2, true}, // two units apart across zero
        {tiny, -tiny, 1, false},
        {tiny, -tiny, 0, false},
        {limits::infinity(), limits::infinity(), 1, true},
        {limits::infinity(), limits::max(), 1, true},
        {-limits::infinity(), limits::infinity(), 4, false},
        {nan, nan, 4, false},
        {nan, 1.0, 4, false},
        {1.0, nan, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " " << c.b << " " << c.maxUlps);
        EXPECT_EQ(doubleEqualUlps(c.a, c.b, c.maxUlps), c.equal);
        EXPECT_EQ(doubleEqualUlps(c.b, c.a, c.maxUlps), c.equal);
    }
}

} // namespace
