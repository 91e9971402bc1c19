#pragma once
// A read-only table of texts over its own GridData: the grid's row 0 shows as the header
// (rich text, see GridHeader.h) and the rows below it as the table. Cells are addressed as
// the data addresses them, row 0 being the header row. Hidden columns stay hidden across
// sorts, cell writes and row count changes. A click on a header sorts by that column:
// ascending, or the other way round when it already is the sort column.
//
//   dataGrid_->dataGet()->columnCountSet(6);
//   dataGrid_->columnWidthSet(0, 54);
//   dataGrid_->headerHeightSet(44);
//   dataGrid_->beginUpdate();
//   ... dataGrid_->dataGet()->cellSet(c, r, text) ...
//   dataGrid_->endUpdate();
//   dataGrid_->cellSelect(1, 1);

#include "platform/ui/GridData.h"

#include <QTableView>

namespace ui {

// A cell of a grid; -1 when there is none.
struct GridCell {
    int column = -1;
    int row = -1;
};

enum class GridSelection { SingleCell, SingleRow, CellRange, RowRange };

class LiveGrid : public QTableView {
    Q_OBJECT

public:
    explicit LiveGrid(QWidget* parent = nullptr);

    GridData* dataGet() const { return data_; }

    // The cell writes in between are shown once, at the outermost end.
    void beginUpdate();
    void endUpdate();

    int columnWidthGet(int column) const { return columnWidth(column); }
    void columnWidthSet(int column, int pixels) { setColumnWidth(column, pixels); }
    // The header row follows the default row height until it is given its own.
    int headerHeightGet() const { return headerHeight_; }
    void headerHeightSet(int pixels);
    int defaultRowHeightGet() const;
    void defaultRowHeightSet(int pixels);

    void columnHide(int column) { setColumnHidden(column, true); }
    void columnUnhide(int column) { setColumnHidden(column, false); }
    bool columnHiddenGet(int column) const { return isColumnHidden(column); }

    GridSelection selectionGet() const { return selection_; }
    void selectionSet(GridSelection selection);
    // Selects the cell, or in a row selection its row, brought within the data rows and the
    // columns, and scrolls it into view (a hidden grid when it is shown next). Nothing when
    // the grid has no data row or column.
    void cellSelect(int column, int row);
    // The current cell, or none.
    GridCell focusedCellGet() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void headerClicked(int column);
    void headerHeightShow(int pixels);

    GridData* data_;
    GridSelection selection_ = GridSelection::SingleCell;
    int headerHeight_ = 0;
    bool headerHeightOwn_ = false;
    bool scrollPending_ = false;
};

} // namespace ui
