// A live reading into the table and the chart: the row's texts and number, the view kept on
// the newest row only while it was there, and the bottom axis left where the user zoomed.

#include "app/telmoone/telmoOneReadingAppend.h"

#include "TelmoOneSessionFixture.h"

#include <gtest/gtest.h>

namespace {

using telmoonetest::allShown;
using telmoonetest::Reading;

const Reading reading{22, 30, 5, 0.123, 1.5, 17};

class ReadingAppendTest : public telmoonetest::SessionFixture {
protected:
    void appendTimes(int count) {
        for (int i = 0; i < count; ++i) {
            append(reading);
        }
    }
};

TEST_F(ReadingAppendTest, TheRowHoldsTheNumberTheDateTheTimeAndTheValues) {
    formats_ = {dateYearMonthDay, time12Hour};
    appendTimes(2);
    ASSERT_EQ(rows().rowCountGet(), 3);
    const QStringList expected{"2", "2026.12.15", "10:30:05 p.m.", "0.12", "1.50", "17"};
    for (int column = 0; column < telmoOneColumnCount; ++column) {
        EXPECT_EQ(rows().cellGet(column, 2), expected[column]) << column;
    }
    for (int quantity = 0; quantity < telmoOneQuantityCount; ++quantity) {
        EXPECT_EQ(series(quantity).countGet(), 2);
    }
    EXPECT_EQ(series(telmoOneCpm).yValuesGet().back(), 17);

    telmoOneGridClear(grid_, allShown);
    appendTimes(1);
    EXPECT_EQ(rows().cellGet(telmoOneNumberColumn, 1), QStringLiteral("1")) << "numbered afresh after a clear";
}

TEST_F(ReadingAppendTest, TheViewFollowsTheNewestRowOnlyFromIt) {
    grid_.resize(400, 300);
    appendTimes(10);
    EXPECT_EQ(grid_.focusedCellGet().row, 10) << "a table nobody moved in follows";
    struct Step {
        int selected;
        int expected;
        const char* what;
    };
    // Each before a reading that makes the table one row longer: 10 rows, then 11, then 12.
    for (const Step& step : {Step{3, 3, "a user who moved up stays"}, Step{10, 10, "two rows above the newest stays"},
                             Step{12, 13, "the newest row before the reading follows"}}) {
        grid_.cellSelect(1, step.selected);
        appendTimes(1);
        EXPECT_EQ(grid_.focusedCellGet().row, step.expected) << step.what;
    }
    EXPECT_EQ(grid_.focusedCellGet().column, 1);

    grid_.cellSelect(2, 4);
    telmoOneNewestRowSelect(grid_);
    EXPECT_EQ(grid_.focusedCellGet().row, 13) << "the jump: the last row, not one past it";
    EXPECT_EQ(grid_.focusedCellGet().column, 2);
}

TEST_F(ReadingAppendTest, WhileZoomedTheBottomAxisStays) {
    appendTimes(30);
    EXPECT_EQ(chart_.bottomAxisGet()->range(), QCPRange(19, 29)) << "auto-scroll shows the newest";
    axes_.zoomed = true;
    chart_.bottomAxisGet()->setRange(2, 5);
    appendTimes(3);
    EXPECT_EQ(chart_.bottomAxisGet()->range(), QCPRange(2, 5));
}

} // namespace
