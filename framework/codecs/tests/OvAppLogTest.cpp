// Log lines reach the installed poster unchanged, and never throw.

#include "framework/codecs/OvAppLog.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Line {
    std::int32_t level;
    OvString text;
    OvVariant data;
};

std::vector<Line>& posted() {
    static std::vector<Line> lines;
    return lines;
}

void recordingPoster(std::int32_t level, const OvString& text, const OvVariant& data) {
    posted().push_back({level, text, data});
}

void failingPoster(std::int32_t, const OvString&, const OvVariant&) {
    throw 42;
}

class OvAppLog : public ::testing::Test {
protected:
    void SetUp() override {
        posted().clear();
        OvCoreHooks::logPosterSet(&recordingPoster);
    }
    void TearDown() override { OvCoreHooks::logPosterSet(nullptr); }
};

TEST_F(OvAppLog, LinesReachThePosterAsGiven) {
    appLogPost(7, OvString(), OvVariant());
    appLogLevel1Post(u"first", OvVariant(12));
    appLogLevel2Post(u"second", OvVariant(u"data"));
    ASSERT_EQ(posted().size(), 3u);

    EXPECT_EQ(posted()[0].level, 7);
    EXPECT_TRUE(posted()[0].text.empty());
    EXPECT_EQ(posted()[0].data.typeGet(), OvVariant::VAR_EMPTY);
    EXPECT_EQ(posted()[1].level, 1);
    EXPECT_EQ(posted()[1].text, OvString(u"first"));
    EXPECT_EQ(posted()[1].data.asLong(), 12);
    EXPECT_EQ(posted()[2].level, 2);
    EXPECT_EQ(posted()[2].data.asString(), OvString(u"data"));
}

TEST_F(OvAppLog, WithoutAPosterOrWithAFailingOneNothingEscapes) {
    OvCoreHooks::logPosterSet(nullptr);
    EXPECT_NO_THROW(appLogLevel1Post(u"dropped", OvVariant()));
    OvCoreHooks::logPosterSet(&failingPoster);
    EXPECT_NO_THROW(appLogLevel2Post(u"dropped", OvVariant()));
    EXPECT_TRUE(posted().empty());
}

} // namespace
