#include "framework/core/OvCoreRtl.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(OvCoreRtl, ClassifiesSinglePrecisionValues) {
    using limits = std::numeric_limits<float>;
    const struct {
        float value;
        bool notInfinite;
        bool nan;
    } cases[] = {
        {limits::infinity(), false, false},  {-limits::infinity(), false, false},
        {limits::quiet_NaN(), true, true},   {0.0f, true, false},
        {limits::denorm_min(), true, false}, {-1.5f, true, false},
        {limits::max(), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ovIsNotInfinite(c.value), c.notInfinite);
        EXPECT_EQ(ovIsNaN(c.value), c.nan);
    }
}

TEST(OvCoreRtl, AbsoluteValue) {
    EXPECT_EQ(ovAbs(-2.5), 2.5);
    EXPECT_EQ(ovAbs(2.5), 2.5);
    EXPECT_FALSE(std::signbit(ovAbs(-0.0)));
}

TEST(OvCoreRtl, ThrowRaisesTheTextUnformatted) {
    const OvException failure = ovThrownBy([] { ovThrow(u"Vector position is out of bounds"); });
    EXPECT_EQ(failure.messageGet(), u"Vector position is out of bounds");
    EXPECT_EQ(failure.codeGet(), 0u);
    EXPECT_EQ(failure.severityGet(), 1u);
    EXPECT_EQ(failure.facilityGet(), OvException::facilityGeneric);
    EXPECT_EQ(ovThrownMessage([] { ovThrow(u"100%% %d"); }), u"100%% %d");
}

} // namespace
