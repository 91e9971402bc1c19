// The time labels of the chart: each point keeps its own reading's time whatever order the
// table is sorted into, when the labels move to another series and when the time format
// changes; and the labels stay together on the one series that carries them.

#include "app/telmoone/telmoOneDateTimeReformat.h"
#include "app/telmoone/telmoOneLabels.h"
#include "app/telmoone/telmoOneSeriesView.h"

#include "TelmoOneSessionFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using telmoonetest::allShown;
using telmoonetest::Reading;
using telmoonetest::timeText;

// Times across midnight and noon, values in no order of their own, so that every column sorts
// them differently.
const std::vector<Reading> readings{
    {9, 15, 0, 0.5, 1.0, 30},    {23, 59, 59, 0.12, 1.5, 17}, {0, 0, 1, 3.2, 2.25, 250},
    {12, 30, 0, 0.12, 2.5, 18},  {13, 5, 9, 10.5, 4.0, 900},  {11, 59, 59, 1.0, 4.5, 75},
};

QStringList timesOf(const std::vector<Reading>& of, std::int32_t timeFormat) {
    QStringList times;
    for (const Reading& reading : of) {
        times.append(timeText(reading, timeFormat));
    }
    return times;
}

struct SortCase {
    int column;
    ui::SortDirection direction;
};

class LabelsAfterSortTest : public telmoonetest::SessionFixture, public ::testing::WithParamInterface<SortCase> {
protected:
    // The table sorted by the user after the first readings; the later ones come meanwhile.
    void sortedSessionBuild() {
        append({readings.begin(), readings.begin() + 3});
        rows().sortColumnSet(GetParam().column);
        rows().sortDirectionSet(GetParam().direction);
        rows().sort();
        append({readings.begin() + 3, readings.end()});
    }

    // Each row still shows its own reading: the row numbered n holds reading n's time.
    void expectRowsWhole(std::int32_t timeFormat) {
        for (int row = 1; row < rows().rowCountGet(); ++row) {
            const int number = rows().cellGet(telmoOneNumberColumn, row).toInt();
            ASSERT_GE(number, 1);
            EXPECT_EQ(rows().cellGet(telmoOneTimeColumn, row),
                      timeText(readings[static_cast<std::size_t>(number - 1)], timeFormat))
                << "row " << row;
        }
    }
};

TEST_P(LabelsAfterSortTest, EveryPointKeepsItsOwnReadingsTime) {
    sortedSessionBuild();
    const QStringList order = columnOf(telmoOneNumberColumn);
    rows().sort();
    EXPECT_EQ(columnOf(telmoOneNumberColumn), order) << "each new row went where the sort puts it";
    expectRowsWhole(time24Hour);
    EXPECT_EQ(labelsOf(telmoOneDoseRate), timesOf(readings, time24Hour));

    telmoOneSeriesVisibilityApply(chart_, grid_, {false, true, true});
    EXPECT_EQ(labelsOf(telmoOneDose), timesOf(readings, time24Hour)) << "moved point by point";
    EXPECT_FALSE(series(telmoOneDoseRate).hasLabels());

    telmoOneGridTimesReformat(rows(), chart_, axes_, time24Hour, time12Hour);
    formats_.time = time12Hour;
    expectRowsWhole(time12Hour);
    EXPECT_EQ(labelsOf(telmoOneDose), timesOf(readings, time12Hour));

    const Reading later{14, 0, 0, 0.3, 5.0, 40};
    append(later);
    EXPECT_EQ(labelsOf(telmoOneDose).back(), timeText(later, time12Hour));
}

INSTANTIATE_TEST_SUITE_P(EverySortOrder, LabelsAfterSortTest,
                         ::testing::Values(SortCase{0, ui::SortDirection::Ascending}, SortCase{0, ui::SortDirection::Descending},
                                           SortCase{1, ui::SortDirection::Ascending}, SortCase{1, ui::SortDirection::Descending},
                                           SortCase{2, ui::SortDirection::Ascending}, SortCase{2, ui::SortDirection::Descending},
                                           SortCase{3, ui::SortDirection::Ascending}, SortCase{3, ui::SortDirection::Descending},
                                           SortCase{4, ui::SortDirection::Ascending}, SortCase{4, ui::SortDirection::Descending},
                                           SortCase{5, ui::SortDirection::Ascending}, SortCase{5, ui::SortDirection::Descending}),
                         [](const ::testing::TestParamInfo<SortCase>& info) {
                             return "Column" + std::to_string(info.param.column) +
                                    (info.param.direction == ui::SortDirection::Ascending ? "Ascending" : "Descending");
                         });

class LabelSeriesTest : public telmoonetest::SessionFixture {};

TEST_F(LabelSeriesTest, LabelsStayOnTheSeriesThatCarriesThemWhileNoneIsShown) {
    append({readings.begin(), readings.begin() + 2});
    telmoOneSeriesVisibilityApply(chart_, grid_, {false, false, false});
    EXPECT_EQ(telmoOneLabelSeriesIndexGet(chart_, rows()), telmoOneDoseRate);
    append({readings.begin() + 2, readings.end()});
    EXPECT_EQ(labelsOf(telmoOneDoseRate), timesOf(readings, time24Hour)) << "no reading labelled elsewhere";
    EXPECT_FALSE(series(telmoOneDose).hasLabels());
    EXPECT_FALSE(series(telmoOneCpm).hasLabels());

    telmoOneSeriesVisibilityApply(chart_, grid_, {false, true, false});
    EXPECT_EQ(labelsOf(telmoOneDose), timesOf(readings, time24Hour));
    EXPECT_FALSE(series(telmoOneDoseRate).hasLabels());
}

TEST_F(LabelSeriesTest, ShowingAnotherSeriesLeavesTheLabelsWhereTheyAreShown) {
    telmoOneSeriesVisibilityApply(chart_, grid_, {false, true, false});
    append(readings);
    telmoOneSeriesVisibilityApply(chart_, grid_, allShown);
    EXPECT_EQ(labelsOf(telmoOneDose), timesOf(readings, time24Hour));
    EXPECT_FALSE(series(telmoOneDoseRate).hasLabels());
}

TEST_F(LabelSeriesTest, TheFirstReadingIsLabelledOnTheFirstShownSeries) {
    EXPECT_EQ(telmoOneLabelSeriesIndexGet(chart_, rows()), -1) << "the header row alone";
    telmoOneSeriesVisibilityApply(chart_, grid_, {false, false, true});
    append(readings.front());
    EXPECT_EQ(labelsOf(telmoOneCpm), timesOf({readings.front()}, time24Hour));
}

} // namespace
