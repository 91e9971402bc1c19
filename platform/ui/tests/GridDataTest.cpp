// The grid's texts: row 0 is the header row, counted and addressed like the others and shown
// to Qt as the header; cells outside read empty and take no writes; writes inside an update
// reach the views once, at its outermost end.

#include "platform/ui/GridData.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <string>
#include <vector>

namespace {

class GridDataTest : public ::testing::Test {
protected:
    GridDataTest() {
        grid.columnCountSet(3);
        grid.rowCountSet(4);
    }

    ui::GridData grid;
};

TEST_F(GridDataTest, RowZeroIsTheHeaderRow) {
    grid.cellSet(1, 0, QStringLiteral("Start date"));
    grid.cellSet(1, 1, QStringLiteral("31.12.2016 23:00"));
    EXPECT_EQ(grid.rowCountGet(), 4);
    EXPECT_EQ(grid.rowCount(), 3) << "Qt sees the data rows";
    EXPECT_EQ(grid.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Start date"));
    EXPECT_EQ(grid.data(grid.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("31.12.2016 23:00"));
    EXPECT_EQ(grid.cellGet(1, 0), QStringLiteral("Start date"));
}

TEST_F(GridDataTest, TheHeaderRowAlwaysStays) {
    grid.cellSet(0, 0, QStringLiteral("No"));
    grid.rowCountSet(0);
    EXPECT_EQ(grid.rowCountGet(), 1);
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(grid.cellGet(0, 0), QStringLiteral("No"));
}

TEST_F(GridDataTest, CellsOutsideReadEmptyAndTakeNoWrites) {
    for (const auto& [column, row] : {std::pair{-1, 1}, {3, 1}, {0, -1}, {0, 4}}) {
        grid.cellSet(column, row, QStringLiteral("x"));
        EXPECT_TRUE(grid.cellGet(column, row).isEmpty()) << column << ", " << row;
    }
}

TEST_F(GridDataTest, RowsDroppedAreGoneWhenTheGridGrowsAgain) {
    grid.rowCountSet(41);
    grid.cellSet(2, 40, QStringLiteral("old"));
    grid.cellSet(2, 5, QStringLiteral("kept"));
    grid.rowCountSet(6);
    grid.rowCountSet(41);
    EXPECT_TRUE(grid.cellGet(2, 40).isEmpty());
    EXPECT_EQ(grid.cellGet(2, 5), QStringLiteral("kept"));
}

TEST_F(GridDataTest, ColumnsAddedOrDroppedKeepTheOtherCells) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            grid.cellSet(column, row, QStringLiteral("%1,%2").arg(column).arg(row));
        }
    }
    grid.columnCountSet(5);
    grid.cellSet(4, 3, QStringLiteral("new"));
    grid.columnCountSet(2);
    grid.columnCountSet(3);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(grid.cellGet(0, row), QStringLiteral("0,%1").arg(row));
        EXPECT_EQ(grid.cellGet(1, row), QStringLiteral("1,%1").arg(row));
        EXPECT_TRUE(grid.cellGet(2, row).isEmpty()) << "a dropped column comes back blank, row " << row;
    }
    EXPECT_TRUE(grid.cellGet(4, 3).isEmpty());
}

TEST_F(GridDataTest, WritesInsideAnUpdateReachTheViewsOnceAtTheOutermostEnd) {
    QSignalSpy cells(&grid, &QAbstractItemModel::dataChanged);
    QSignalSpy header(&grid, &QAbstractItemModel::headerDataChanged);
    grid.beginUpdate();
    grid.beginUpdate();
    grid.cellSet(0, 0, QStringLiteral("No"));
    grid.cellSet(0, 1, QStringLiteral("1"));
    grid.endUpdate();
    EXPECT_EQ(cells.count() + header.count(), 0) << "inner end";
    grid.cellSet(2, 3, QStringLiteral("9"));
    grid.endUpdate();
    ASSERT_EQ(cells.count(), 1);
    EXPECT_EQ(header.count(), 1);
    EXPECT_EQ(cells[0][0].toModelIndex(), grid.index(0, 0));
    EXPECT_EQ(cells[0][1].toModelIndex(), grid.index(2, 2));

    grid.cellSet(1, 2, QStringLiteral("x"));
    ASSERT_EQ(cells.count(), 2) << "outside an update each write tells";
    EXPECT_EQ(cells[1][0].toModelIndex(), grid.index(1, 1));
    grid.endUpdate();
    EXPECT_EQ(cells.count(), 2) << "an unmatched end tells nothing";
}

// A row put in its sorted place gives the rows a full sort would give, without one.
struct SortedInsertCase {
    const char* name;
    ui::SortFormat format;
    ui::SortDirection direction;
    // The sort column's texts of the rows there, in sort order, and of the row put in.
    std::vector<QString> rows;
    QString inserted;
    // Custom columns by a key that orders against the comparison: longer texts first.
    bool byKey = false;
};

class GridSortedInsertTest : public ::testing::TestWithParam<SortedInsertCase> {};

TEST_P(GridSortedInsertTest, TakesThePlaceASortWouldGiveIt) {
    const SortedInsertCase& c = GetParam();
    ui::GridData grid;
    ui::GridData sorted;
    for (ui::GridData* data : {&grid, &sorted}) {
        data->columnCountSet(2);
        data->sortColumnSet(1);
        data->sortFormatSet(1, c.format);
        data->sortDirectionSet(c.direction);
        data->onCustomCompare = [](const QString& first, const QString& second, int& res) {
            res = first.size() - second.size();
        };
        if (c.byKey) {
            data->onSortKeyGet = [](int) -> ui::SortKey {
                return [](std::u16string_view text) { return std::uint64_t{100} - text.size(); };
            };
        }
        data->rowCountSet(static_cast<int>(c.rows.size()) + 1);
        for (int row = 1; row < data->rowCountGet(); ++row) {
            data->cellSet(0, row, QString::number(row));
            data->cellSet(1, row, c.rows[static_cast<std::size_t>(row - 1)]);
        }
    }
    sorted.rowCountSet(sorted.rowCountGet() + 1);
    sorted.cellSet(0, sorted.rowCountGet() - 1, QStringLiteral("new"));
    sorted.cellSet(1, sorted.rowCountGet() - 1, c.inserted);
    sorted.sort();

    QSignalSpy inserted(&grid, &QAbstractItemModel::rowsInserted);
    const int row = grid.rowInsertSorted({QStringLiteral("new"), c.inserted});
    ASSERT_EQ(grid.rowCountGet(), sorted.rowCountGet());
    for (int r = 1; r < grid.rowCountGet(); ++r) {
        EXPECT_EQ(grid.cellGet(0, r), sorted.cellGet(0, r)) << "row " << r;
    }
    EXPECT_EQ(grid.cellGet(0, row), QStringLiteral("new"));
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), row - 1) << "the views hear of the one model row";
}

const SortedInsertCase sortedInsertCases[] = {
    {"AtTheEndAscending", ui::SortFormat::Automatic, ui::SortDirection::Ascending, {"1", "2", "10"}, "11"},
    {"NumbersAsNumbers", ui::SortFormat::Automatic, ui::SortDirection::Ascending, {"1", "2", "10"}, "9"},
    {"FirstDescending", ui::SortFormat::Automatic, ui::SortDirection::Descending, {"10", "2", "1"}, "11"},
    {"MiddleDescending", ui::SortFormat::Automatic, ui::SortDirection::Descending, {"0.5", "0.3", "0.1"}, "0.2"},
    {"AfterItsEqualsAscending", ui::SortFormat::Automatic, ui::SortDirection::Ascending, {"1", "2", "2", "3"}, "2"},
    {"AfterItsEqualsDescending", ui::SortFormat::Automatic, ui::SortDirection::Descending, {"3", "2", "2", "1"}, "2"},
    {"TextsWithoutCase", ui::SortFormat::Automatic, ui::SortDirection::Ascending, {"apple", "Cherry"}, "banana"},
    {"BeforeTheBlanks", ui::SortFormat::Automatic, ui::SortDirection::Descending, {"5", "4", "", ""}, "1"},
    {"ABlankLast", ui::SortFormat::Automatic, ui::SortDirection::Ascending, {"1", "2x", ""}, ""},
    {"CustomComparison", ui::SortFormat::Custom, ui::SortDirection::Ascending, {"a", "aaa"}, "aa"},
    {"CustomDescending", ui::SortFormat::Custom, ui::SortDirection::Descending, {"aaa", "a"}, "aa"},
    {"CustomKey", ui::SortFormat::Custom, ui::SortDirection::Ascending, {"aaa", "a"}, "aa", true},
    {"CustomKeyAfterItsEquals", ui::SortFormat::Custom, ui::SortDirection::Descending, {"a", "bb", "cc", "ddd"}, "ee", true},
    {"IntoAnEmptyTable", ui::SortFormat::Automatic, ui::SortDirection::Ascending, {}, "1"},
};

INSTANTIATE_TEST_SUITE_P(Table, GridSortedInsertTest, ::testing::ValuesIn(sortedInsertCases),
                         [](const ::testing::TestParamInfo<SortedInsertCase>& info) { return std::string(info.param.name); });

TEST(GridSortedInsert, ASortColumnOutsideTheGridAppends) {
    ui::GridData grid;
    grid.columnCountSet(2);
    grid.rowCountSet(3);
    grid.cellSet(0, 1, QStringLiteral("9"));
    grid.sortColumnSet(5);
    EXPECT_EQ(grid.rowInsertSorted({QStringLiteral("1")}), 3);
    EXPECT_EQ(grid.cellGet(1, 3), QString()) << "missing texts blank";
}

} // namespace
