// The table filled from a series: one row per point under the header row, the first data row
// selected, the grid's own sort kept, and the rows of an earlier series gone.

#include "app/px420/px420GridFill.h"
#include "app/px420/px420GridSort.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"

#include "Px420RoadTestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using px420roadtest::seriesPoints;
using px420roadtest::sessionOf;
using px420roadtest::storedPoint;

// The grid as the screen sets it up: six columns, whole rows selected, the date-time and
// activity columns ordered by the table's own comparison.
class Px420GridFillTest : public ::testing::Test {
protected:
    Px420GridFillTest() {
        data().columnCountSet(px420GridColumnCount);
        grid_.selectionSet(ui::GridSelection::SingleRow);
        data().sortFormatSet(px420GridDateTimeColumn, ui::SortFormat::Custom);
        data().sortFormatSet(px420GridActivityColumn, ui::SortFormat::Custom);
        px420GridSortInstall(data(), [] { return dateTimeFormats{}; });
    }

    ui::GridData& data() { return *grid_.dataGet(); }

    // Fills with headers as the screen's setup writes them, noting what they were written into.
    void fill(const px420Series& series) {
        px420GridFill(grid_, series, [this] {
            ++headerWrites_;
            rowsAtHeaders_ = data().rowCountGet();
            updatingAtHeaders_ = data().updatingGet();
            data().cellSet(0, 0, QStringLiteral("№"));
        });
    }

    QStringList column(int index) {
        QStringList texts;
        for (int row = 1; row < data().rowCountGet(); ++row) {
            texts.append(data().cellGet(index, row));
        }
        return texts;
    }

    static QStringList textsOf(const OvStringArray& texts) {
        QStringList result;
        for (const OvString& text : texts) {
            result.append(ui::qt(text));
        }
        return result;
    }

    ui::LiveGrid grid_;
    int headerWrites_ = 0;
    int rowsAtHeaders_ = 0;
    bool updatingAtHeaders_ = false;
};

struct RowsCase {
    const char* name;
    // Points of a series shown before; 0 for none.
    int earlierPoints;
    int points;
};

class Px420GridRowsTest : public Px420GridFillTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(Px420GridRowsTest, EachPointIsOneRowOfItsSixTexts) {
    const RowsCase& c = GetParam();
    if (c.earlierPoints > 0) {
        fill(sessionOf(seriesPoints(3, c.earlierPoints)).series.front());
    }
    const px420Session session = sessionOf(seriesPoints(1, c.points));
    const px420Series& series = session.series.front();
    fill(series);

    ASSERT_EQ(data().rowCountGet(), c.points + 1);
    const px420ColumnTexts& texts = series.columns;
    const OvStringArray* columns[] = {&texts.numberColumn,      &texts.dateTimeColumn,    &texts.expositionColumn,
                                      &texts.activityColumn,    &texts.temperatureColumn, &texts.humidityColumn};
    for (int index = 0; index < px420GridColumnCount; ++index) {
        EXPECT_EQ(column(index), textsOf(*columns[index])) << "column " << index;
    }
    EXPECT_EQ(column(0).front(), QStringLiteral("1")) << "numbered from the stored point index 0";
    EXPECT_EQ(data().cellGet(0, 0), QStringLiteral("№"));
}

const RowsCase rowsCases[] = {
    {"OnePointGivesTwoRows", 0, 1},
    {"FivePointsAfterFortyLeaveNoRowOfTheLonger", 40, 5},
    {"FortyPointsAfterFive", 5, 40},
};

INSTANTIATE_TEST_SUITE_P(Table, Px420GridRowsTest, ::testing::ValuesIn(rowsCases), uitest::caseName<RowsCase>);

TEST_F(Px420GridFillTest, HeadersAreWrittenOnceForTheNewRowCountWithinTheUpdate) {
    fill(sessionOf(seriesPoints(0, 7)).series.front());
    EXPECT_EQ(headerWrites_, 1);
    EXPECT_EQ(rowsAtHeaders_, 8);
    EXPECT_TRUE(updatingAtHeaders_);
    EXPECT_FALSE(data().updatingGet());
}

TEST_F(Px420GridFillTest, ASeriesWithoutPointsLeavesTheGridAsItWas) {
    fill(sessionOf(seriesPoints(0, 3)).series.front());
    headerWrites_ = 0;
    const QStringList before = column(1);
    px420Session session = sessionOf(seriesPoints(0, 1));
    session.series.front().points.clear();

    fill(session.series.front());

    EXPECT_EQ(headerWrites_, 0);
    EXPECT_EQ(data().rowCountGet(), 4);
    EXPECT_EQ(column(1), before);
}

TEST_F(Px420GridFillTest, TheSeriesFirstPointIsTheSelectedRow) {
    fill(sessionOf(seriesPoints(0, 9)).series.front());
    grid_.cellSelect(2, 6);
    ASSERT_EQ(grid_.focusedCellGet().row, 6);

    fill(sessionOf(seriesPoints(4, 12)).series.front());

    EXPECT_EQ(grid_.focusedCellGet().row, 1);
    EXPECT_EQ(data().cellGet(0, grid_.focusedCellGet().row), QStringLiteral("1"));
}

TEST_F(Px420GridFillTest, NotValidValuesShowAsADash) {
    std::vector<storedPoint> points = seriesPoints(0, 3);
    points[1].activityValid = false;
    points[2].climateValid = false;
    fill(sessionOf(points).series.front());

    EXPECT_EQ(column(px420GridActivityColumn), (QStringList{"100", "-", "102"}));
    EXPECT_EQ(column(px420GridTemperatureColumn), (QStringList{"21.5", "21.5", "-"}));
    EXPECT_EQ(column(px420GridHumidityColumn), (QStringList{"40", "40", "-"}));
}

struct SortCase {
    const char* name;
    int column;
    ui::SortDirection direction;
    QStringList expected;
};

class Px420GridSortKeptTest : public Px420GridFillTest, public ::testing::WithParamInterface<SortCase> {};

// The user's last sort stands for every later fill.
TEST_P(Px420GridSortKeptTest, RowsStandInTheGridsSortOrder) {
    const SortCase& c = GetParam();
    data().sortColumnSet(c.column);
    data().sortDirectionSet(c.direction);
    std::vector<storedPoint> points = seriesPoints(0, 4);
    const float activities[] = {150, 12000, 20, 400};
    const float temperatures[] = {21.5f, -3.5f, 10, 0.5f};
    for (std::size_t index = 0; index < points.size(); ++index) {
        points[index].activity = activities[index];
        points[index].temperature = temperatures[index];
    }
    fill(sessionOf(points).series.front());

    EXPECT_EQ(column(c.column), c.expected);
    EXPECT_EQ(data().sortColumnGet(), c.column);
    EXPECT_EQ(data().sortDirectionGet(), c.direction);
}

const SortCase sortCases[] = {
    {"NumberAscendingIsPointOrder", 0, ui::SortDirection::Ascending, {"1", "2", "3", "4"}},
    {"ActivityDescending", px420GridActivityColumn, ui::SortDirection::Descending, {"> 9999", "400", "150", "< 30"}},
    {"TemperatureAscendingBelowZeroFirst", px420GridTemperatureColumn, ui::SortDirection::Ascending,
     {"-3.5", "0.5", "10.0", "21.5"}},
    {"NumberDescending", 0, ui::SortDirection::Descending, {"4", "3", "2", "1"}},
};

INSTANTIATE_TEST_SUITE_P(Table, Px420GridSortKeptTest, ::testing::ValuesIn(sortCases), uitest::caseName<SortCase>);

} // namespace
