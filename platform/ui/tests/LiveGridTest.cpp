// The live grid: its row 0 as the header, hidden columns that stay hidden whatever is
// written or sorted, a selection brought within the data rows and scrolled into view, no
// editing, and sorting by header clicks.

#include "platform/ui/GridHeader.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTextDocument>
#include <QTest>

namespace {

class LiveGridTest : public ::testing::Test {
protected:
    LiveGridTest() {
        grid.resize(400, 300);
        data->columnCountSet(4);
        data->rowCountSet(501);
        for (int column = 0; column < 4; ++column) {
            data->cellSet(column, 0, QStringLiteral("Column %1").arg(column));
        }
        for (int row = 1; row <= 500; ++row) {
            data->cellSet(0, row, QString::number(501 - row));
            data->cellSet(1, row, QStringLiteral("row %1").arg(row));
        }
    }

    QHeaderView* header() const { return grid.horizontalHeader(); }

    ui::LiveGrid grid;
    ui::GridData* data = grid.dataGet();
};

TEST_F(LiveGridTest, HiddenColumnsStayHiddenAcrossSortsWritesAndCounts) {
    grid.columnHide(1);
    grid.columnHide(3);
    data->sortColumnSet(0);
    data->sort();
    data->cellSet(1, 0, QStringLiteral("Start date\r\nday time"));
    grid.beginUpdate();
    data->rowCountSet(6);
    data->cellSet(3, 0, QStringLiteral("Humidity"));
    grid.endUpdate();
    data->rowCountSet(700);
    QTest::mouseClick(header()->viewport(), Qt::LeftButton, {},
                      QPoint(header()->sectionViewportPosition(2) + 5, 5));
    EXPECT_TRUE(grid.columnHiddenGet(1));
    EXPECT_TRUE(grid.columnHiddenGet(3));
    EXPECT_FALSE(grid.columnHiddenGet(0));
    EXPECT_FALSE(grid.columnHiddenGet(2));
    grid.columnUnhide(1);
    EXPECT_FALSE(grid.columnHiddenGet(1));
}

TEST_F(LiveGridTest, HiddenColumnKeepsTheWidthItIsGiven) {
    grid.columnHide(2);
    grid.columnWidthSet(2, 87);
    grid.columnUnhide(2);
    EXPECT_EQ(grid.columnWidthGet(2), 87);
}

TEST_F(LiveGridTest, HeaderShowsRowZeroAndFollowsTheRowHeightUntilSetItself) {
    EXPECT_EQ(header()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Column 2"));
    grid.defaultRowHeightSet(30);
    EXPECT_EQ(grid.headerHeightGet(), 30);
    EXPECT_EQ(grid.rowHeight(0), 30);
    grid.headerHeightSet(44);
    grid.defaultRowHeightSet(25);
    EXPECT_EQ(grid.headerHeightGet(), 44);
    EXPECT_EQ(grid.rowHeight(0), 25);
    grid.show();
    uitest::settle();
    EXPECT_EQ(header()->height(), 44);
}

// Markup is painted, never shown as characters: a header of empty tags looks blank. The
// header of the sort column, beside its arrow, too.
QSizeF laidSize(const QString& text, const QFont& font, int width) {
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setPlainText(text);
    document.setTextWidth(width);
    return {document.idealWidth(), document.size().height()};
}

struct HeaderFitCase {
    const char* name;
    const char* text;
    // The room beside a sort arrow.
    QSize label;
};

class GridHeaderFitTest : public ::testing::TestWithParam<HeaderFitCase> {};

TEST_P(GridHeaderFitTest, ATextTooLargeForItsRoomIsDrawnSmallerUntilItFits) {
    const HeaderFitCase& c = GetParam();
    QFont font;
    font.setPixelSize(13);
    const QString text = QString::fromUtf8(c.text);
    const QSizeF laid = laidSize(text, font, c.label.width());
    ASSERT_TRUE(laid.width() > c.label.width() || laid.height() > c.label.height());
    const QFont fitted = ui::headerFontFit(text, font, Qt::AlignCenter, c.label);
    EXPECT_LT(fitted.pixelSize(), 13);
    EXPECT_GE(fitted.pixelSize(), 8);
    const QSizeF fits = laidSize(text, fitted, c.label.width());
    EXPECT_LE(fits.width(), c.label.width());
    EXPECT_LE(fits.height(), c.label.height());
}

const HeaderFitCase headerFitCases[] = {
    // It wraps onto two lines, higher than a one-line header.
    {"WrapsHigherThanItsRoom", "Ambient Dose [uSv/h]", {120, 20}},
    // A word cannot wrap: it would be cut at the room's edge.
    {"WordWiderThanItsRoom", "Temperature\n[\u00B0C]", {72, 44}},
};

INSTANTIATE_TEST_SUITE_P(Table, GridHeaderFitTest, ::testing::ValuesIn(headerFitCases),
                         uitest::caseName<HeaderFitCase>);

TEST(GridHeaderFit, ATextThatFitsKeepsItsSize) {
    QFont font;
    font.setPixelSize(13);
    EXPECT_EQ(ui::headerFontFit(QStringLiteral("Ambient Dose [uSv/h]"), font, Qt::AlignCenter, QSize(200, 20)).pixelSize(), 13)
        << "one line";
    EXPECT_EQ(ui::headerFontFit(QStringLiteral("Start date\nday time"), font, Qt::AlignCenter, QSize(150, 44)).pixelSize(), 13)
        << "two lines in a two-line header";
}

TEST_F(LiveGridTest, HeaderTagsArePaintedNotShown) {
    grid.show();
    const auto headerImage = [&](const QString& text) {
        data->cellSet(0, 0, text);
        uitest::settle();
        return header()->grab().toImage();
    };
    for (const bool sorted : {false, true}) {
        if (sorted) {
            data->sort();
        }
        const QImage blank = headerImage(QString());
        EXPECT_EQ(headerImage(QStringLiteral("<b></b><sup></sup><font color=\"red\"></font>")), blank) << sorted;
        EXPECT_NE(headerImage(QStringLiteral("<b>x</b>")), blank) << sorted;
        const QImage twoLines = headerImage(QStringLiteral("x\r\ny"));
        EXPECT_NE(twoLines, headerImage(QStringLiteral("x"))) << sorted;
    }
}

struct SelectCase {
    const char* name;
    int column;
    int row;
    ui::GridCell focused;
};

class LiveGridSelectTest : public LiveGridTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(LiveGridSelectTest, ClampsToTheDataRowsAndScrollsIntoView) {
    const SelectCase& c = GetParam();
    grid.selectionSet(ui::GridSelection::SingleRow);
    grid.show();
    grid.cellSelect(c.column, c.row);
    uitest::settle();
    const ui::GridCell focused = grid.focusedCellGet();
    EXPECT_EQ(focused.column, c.focused.column);
    EXPECT_EQ(focused.row, c.focused.row);
    const QModelIndex cell = data->index(c.focused.row - 1, c.focused.column);
    EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualRect(cell))) << "scrolled into view";
    EXPECT_EQ(grid.selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(c.focused.row - 1)) << "the whole row";
}

const SelectCase selectCases[] = {
    {"Inside", 1, 300, {1, 300}},
    {"HeaderRowGivesTheFirstDataRow", 1, 0, {1, 1}},
    {"BeforeTheGrid", -5, -5, {0, 1}},
    {"BeyondTheGrid", 9, 9999, {3, 500}},
};

INSTANTIATE_TEST_SUITE_P(Table, LiveGridSelectTest, ::testing::ValuesIn(selectCases),
                         uitest::caseName<SelectCase>);

TEST_F(LiveGridTest, SelectionMadeBeforeTheFirstShowScrollsIntoViewThen) {
    grid.cellSelect(1, 450);
    grid.show();
    uitest::settle();
    const QRect viewport = grid.viewport()->rect();
    EXPECT_TRUE(viewport.contains(grid.visualRect(data->index(449, 1))));
    EXPECT_TRUE(viewport.contains(grid.visualRect(data->index(449, 0)))) << "no needless sideways scroll";
}

TEST_F(LiveGridTest, SelectingInAGridWithoutDataRowsSelectsNothing) {
    data->rowCountSet(1);
    grid.cellSelect(0, 1);
    EXPECT_EQ(grid.focusedCellGet().row, -1);
    EXPECT_FALSE(grid.selectionModel()->hasSelection());
}

TEST_F(LiveGridTest, SingleCellSelectionTakesOneCell) {
    grid.cellSelect(2, 3);
    grid.cellSelect(1, 4);
    const QModelIndexList selected = grid.selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0], data->index(3, 1));
}

TEST_F(LiveGridTest, TypingAndDoubleClicksEditNothing) {
    grid.show();
    grid.cellSelect(1, 1);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(data->index(0, 1)).center());
    QTest::keyClicks(&grid, QStringLiteral("typed"));
    QTest::keyClick(&grid, Qt::Key_F2);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.findChild<QLineEdit*>(), nullptr) << "no editor";
    EXPECT_EQ(data->cellGet(1, 1), QStringLiteral("row 1"));
}

TEST_F(LiveGridTest, HeaderClicksSortAscendingThenTheOtherWay) {
    grid.show();
    uitest::settle();
    const auto click = [&](int column) {
        QTest::mouseClick(header()->viewport(), Qt::LeftButton, {},
                          QPoint(header()->sectionViewportPosition(column) + 5, 5));
    };
    click(1);
    EXPECT_EQ(data->sortColumnGet(), 1);
    EXPECT_EQ(data->sortDirectionGet(), ui::SortDirection::Ascending);
    EXPECT_EQ(data->cellGet(1, 2), QStringLiteral("row 10")) << "text order";
    click(1);
    EXPECT_EQ(data->sortDirectionGet(), ui::SortDirection::Descending);
    EXPECT_EQ(data->cellGet(1, 1), QStringLiteral("row 99"));
    EXPECT_EQ(header()->sortIndicatorOrder(), Qt::DescendingOrder);
    click(0);
    EXPECT_EQ(data->sortColumnGet(), 0);
    EXPECT_EQ(data->sortDirectionGet(), ui::SortDirection::Ascending);
    EXPECT_EQ(data->cellGet(0, 1), QStringLiteral("1"));
    EXPECT_EQ(data->cellGet(1, 1), QStringLiteral("row 500"));
    EXPECT_EQ(header()->sortIndicatorSection(), 0);
    EXPECT_FALSE(grid.selectionModel()->hasSelection()) << "a header click selects no column";
}

} // namespace
