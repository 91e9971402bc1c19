// The grid's texts: row 0 is the header row, counted and addressed like the others and shown
// to Qt as the header; cells outside read empty and take no writes; writes inside an update
// reach the views once, at its outermost end.

#include "platform/ui/GridData.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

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

} // namespace
