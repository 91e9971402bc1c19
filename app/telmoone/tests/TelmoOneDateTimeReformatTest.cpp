// The table's dates and times rewritten for newly chosen formats: every text that reads is
// converted, an empty or unreadable one is left as it is and never stops the pass, the chart's
// labels follow, and a table of its header row alone leaves the chart and its axes alone.

#include "app/telmoone/telmoOneDateTimeReformat.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include "TelmoOneSessionFixture.h"

#include <gtest/gtest.h>

namespace {

using telmoonetest::Reading;
using telmoonetest::timeText;

struct TimeCase {
    const char16_t* text;
    std::int32_t shown;
    std::int32_t chosen;
    const char16_t* expected;
};

class TimeReformatTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeReformatTest, ConvertsWhatReadsAndKeepsTheRest) {
    const TimeCase& c = GetParam();
    EXPECT_EQ(telmoOneTimeReformat(c.text, c.shown, c.chosen), OvString(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TimeReformatTest,
    ::testing::Values(TimeCase{u"14:05:09", time24Hour, time12Hour, u"2:05:09 p.m."},
                      TimeCase{u"00:00:01", time24Hour, time12Hour, u"12:00:01 a.m."},
                      TimeCase{u"12:30:00", time24Hour, time12Hour, u"12:30:00 p.m."},
                      TimeCase{u"2:05:09 p.m.", time12Hour, time24Hour, u"14:05:09"},
                      TimeCase{u"12:00:00 a.m.", time12Hour, time24Hour, u"00:00:00"},
                      TimeCase{u"14:05:09", time24Hour, time24Hour, u"14:05:09"},
                      TimeCase{u"", time24Hour, time12Hour, u""},
                      TimeCase{u"", time24Hour, time24Hour, u""},
                      TimeCase{u"ab:05:09", time24Hour, time12Hour, u"ab:05:09"},
                      TimeCase{u"x p.m.", time12Hour, time24Hour, u"x p.m."}),
    [](const auto& info) {
        return ovTestName(OvString(info.param.text)) + "_From" + std::to_string(info.param.shown) +
               "To" + std::to_string(info.param.chosen);
    });

class GridReformatTest : public telmoonetest::SessionFixture {};

TEST_F(GridReformatTest, EmptyAndUnreadableTimeCellsStayAndTheRestIsConverted) {
    const Reading first{9, 15, 0, 0.5, 1.0, 30};
    const Reading last{23, 59, 59, 0.12, 1.5, 17};
    append({first, first, first, last});
    rows().cellSet(telmoOneTimeColumn, 2, QString());
    rows().cellSet(telmoOneTimeColumn, 3, QStringLiteral("--:--"));
    telmoOneGridTimesReformat(rows(), chart_, axes_, time24Hour, time12Hour);

    EXPECT_EQ(columnOf(telmoOneTimeColumn), QStringList({timeText(first, time12Hour), QString(), QStringLiteral("--:--"),
                                                         timeText(last, time12Hour)}));
    EXPECT_EQ(labelsOf(telmoOneDoseRate).back(), timeText(last, time12Hour)) << "the labels each from their own text";
}

TEST_F(GridReformatTest, DatesConvertAndAnEmptyDateStays) {
    append({Reading{9, 15, 0, 0.5, 1.0, 30}, Reading{10, 0, 0, 0.5, 1.0, 30}});
    rows().cellSet(telmoOneDateColumn, 2, QString());
    telmoOneGridDatesReformat(rows(), dateDayMonthYear, dateYearMonthDay);
    EXPECT_EQ(columnOf(telmoOneDateColumn), QStringList({QStringLiteral("2026.12.15"), QString()}));
}

TEST_F(GridReformatTest, AHeaderRowAloneLeavesTheChartAndItsAxes) {
    fill(telmoOneDoseRate, {1, 2});
    series(telmoOneDoseRate).labelSet(0, QStringLiteral("09:15:00"));
    chart_.bottomAxisGet()->setRange(3, 7);
    telmoOneGridTimesReformat(rows(), chart_, axes_, time24Hour, time12Hour);
    EXPECT_EQ(series(telmoOneDoseRate).labelGet(0), QStringLiteral("09:15:00"));
    EXPECT_EQ(chart_.bottomAxisGet()->range(), QCPRange(3, 7));
}

} // namespace
