// The TelmoOne table: its reset with headers, widths and the hidden quantities' columns; the
// date and time columns sorted by what the texts mean in the formats shown; and the texts
// handed to a save, with the header row and as shown, or as a data file holds them.

#include "app/telmoone/telmoOneSeriesView.h"
#include "app/telmoone/telmoOneTable.h"

#include "TelmoOneSessionFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using telmoonetest::Reading;

class TelmoOneTableTest : public telmoonetest::SessionFixture {
protected:
    void columnSet(int column, const QStringList& texts) {
        rows().rowCountSet(static_cast<int>(texts.size()) + 1);
        for (int row = 1; row < rows().rowCountGet(); ++row) {
            rows().cellSet(telmoOneNumberColumn, row, QString::number(row));
            rows().cellSet(column, row, texts[row - 1]);
        }
    }

    QStringList sortedBy(int column) {
        rows().sortColumnSet(column);
        rows().sort();
        return columnOf(telmoOneNumberColumn);
    }
};

TEST_F(TelmoOneTableTest, AClearLeavesTheHeaderRowWithEveryHeaderAndTheHiddenColumnsHidden) {
    append(Reading{9, 15, 0, 0.5, 1.0, 30});
    telmoOneGridClear(grid_, {false, false, false});

    EXPECT_EQ(rows().rowCountGet(), 1);
    EXPECT_EQ(rows().cellGet(telmoOneNumberColumn, 0), QStringLiteral("№"));
    EXPECT_EQ(rows().cellGet(telmoOneDateColumn, 0), QStringLiteral("Date"));
    EXPECT_EQ(rows().cellGet(telmoOneTimeColumn, 0), QStringLiteral("Time"));
    EXPECT_EQ(rows().cellGet(telmoOneValueColumn(telmoOneDoseRate), 0), QStringLiteral("Ambient Dose [uSv/h]"));
    EXPECT_EQ(rows().cellGet(telmoOneValueColumn(telmoOneDose), 0), QStringLiteral("Accumulated [uSv]"));
    EXPECT_TRUE(rows().cellGet(telmoOneValueColumn(telmoOneCpm), 0).startsWith(QStringLiteral("CPM [min")));
    const std::vector<int> widths{56, 86, 94, 150, 126, 90};
    for (int column = 0; column < telmoOneColumnCount; ++column) {
        EXPECT_EQ(grid_.columnHiddenGet(column), column >= telmoOneValueColumn(0)) << column;
        grid_.columnUnhide(column);
        EXPECT_EQ(grid_.columnWidthGet(column), widths[static_cast<std::size_t>(column)]) << "when shown again: " << column;
    }
    EXPECT_EQ(rows().sortFormatGet(telmoOneDateColumn), ui::SortFormat::Custom);
    EXPECT_EQ(rows().sortFormatGet(telmoOneTimeColumn), ui::SortFormat::Custom);
}

TEST_F(TelmoOneTableTest, DatesSortByYearMonthAndDayInTheFormatShown) {
    formats_.date = dateMonthDayYear;
    columnSet(telmoOneDateColumn, {"12.15.2026", "01.20.2027", "11.30.2026", "12.15.2026"});
    EXPECT_EQ(sortedBy(telmoOneDateColumn), QStringList({"3", "1", "4", "2"})) << "one day compares equal";
}

TEST_F(TelmoOneTableTest, TwelveHourTimesSortOnTheDaysClock) {
    formats_.time = time12Hour;
    columnSet(telmoOneTimeColumn, {"11:59:59 p.m.", "12:00:00 a.m.", "1:05:00 p.m.", "11:00:00 a.m."});
    EXPECT_EQ(sortedBy(telmoOneTimeColumn), QStringList({"2", "4", "3", "1"}));
}

TEST_F(TelmoOneTableTest, ADataFileGetsTheRowsInFormatsZeroWithoutTheHeaderRow) {
    formats_ = {dateMonthDayYear, time12Hour};
    append(Reading{14, 5, 9, 0.12, 1.5, 17});
    telmoOneValueColumnsHide(grid_, {true, true, false});

    const textTable native = telmoOneGridTableGet(rows(), true, formats_);
    EXPECT_EQ(native.cells, std::vector<OvString>({u"1", u"15.12.2026", u"14:05:09", u"0.12", u"1.50", u"17"}));
    EXPECT_EQ(native.rows, 1);

    const textTable shown = telmoOneGridTableGet(rows(), false, formats_);
    ASSERT_EQ(shown.rows, 2);
    EXPECT_EQ(shown.columns, telmoOneColumnCount);
    EXPECT_EQ(shown.cells[0], OvString(u"№"));
    EXPECT_EQ(std::vector<OvString>(shown.cells.begin() + 6, shown.cells.end()),
              std::vector<OvString>({u"1", u"12.15.2026", u"2:05:09 p.m.", u"0.12", u"1.50", u"17"}))
        << "as shown, the hidden column's values included";
}

} // namespace
