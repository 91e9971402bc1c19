#include "app/data/valuetexts/deviceTimeTexts.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/datetime/OvCalendar.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct durationCase {
    std::uint64_t seconds;
    const char16_t* text;
};

class DurationFormatTest : public ::testing::TestWithParam<durationCase> {};

TEST_P(DurationFormatTest, WritesHoursAndTwoDigitMinutes) {
    EXPECT_EQ(durationFormat(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Durations, DurationFormatTest,
                         ::testing::Values(durationCase{0, u"0:00"}, durationCase{59, u"0:00"},
                                           durationCase{60, u"0:01"}, durationCase{3599, u"0:59"},
                                           durationCase{3600, u"1:00"}, durationCase{3661, u"1:01"},
                                           durationCase{360000, u"100:00"},
                                           durationCase{4294967295ull + 59, u"1193046:29"}),
                         [](const auto& info) {
                             return "Seconds" + std::to_string(info.param.seconds);
                         });

ovDT composed(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hours,
              std::int32_t minutes, std::int32_t seconds) {
    ovDT value = 0;
    EXPECT_TRUE(ovDTCompose(value, year, month, day, hours, minutes, seconds, 0));
    return value;
}

TEST(DeviceTimestampFormatTest, WritesDayMonthYearAndTimeWithoutSeconds) {
    EXPECT_EQ(deviceTimestampFormat(composed(2016, 12, 20, 12, 34, 56)), u"20.12.2016 12:34");
    EXPECT_EQ(deviceTimestampFormat(0), u"01.01.2000 00:00");
    EXPECT_EQ(deviceTimestampFormat(composed(1999, 12, 31, 23, 59, 59)), u"31.12.1999 23:59");
}

TEST(DeviceTimestampFormatTest, AnyValueOfACorruptRecordGivesAText) {
    EXPECT_FALSE(deviceTimestampFormat(std::numeric_limits<ovDT>::max()).empty());
    EXPECT_FALSE(deviceTimestampFormat(std::numeric_limits<ovDT>::min()).empty());
}

} // namespace
