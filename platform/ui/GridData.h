#pragma once
// The texts of a live grid, row by row. Row 0 is the header row and is addressed as row 0;
// the row count includes it, so a grid always has at least that row. Cells outside the grid
// read as empty and take no writes. Between beginUpdate and endUpdate cell writes tell the
// views nothing; the last endUpdate tells them once. Sorting reorders the data rows
// themselves: after it, row i + 1 is the row after row i in sort order.
//
//   data->rowCountSet(points + 1);
//   data->cellSet(1, row, dateText);
//   data->sortFormatSet(1, ui::SortFormat::Custom);
//   data->onSortKeyGet = [this](int column) -> ui::SortKey { return [](const QString& text) { ... }; };
//   data->sortColumnSet(1);
//   data->sort();
//
// To Qt it is a table model of the data rows only (model row r is grid row r + 1), with the
// header row as the horizontal header's data.

#include "platform/ui/GridSort.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace ui {

class GridData : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit GridData(QObject* parent = nullptr);

    int columnCountGet() const { return columnCount_; }
    void columnCountSet(int count);
    // The header row included; below 1 reads as 1.
    int rowCountGet() const { return rowCount_; }
    void rowCountSet(int count);

    QString cellGet(int column, int row) const;
    void cellSet(int column, int row, const QString& text);

    // Nested pairs; the views hear of the cells written in between at the outermost end.
    void beginUpdate();
    void endUpdate();
    bool updatingGet() const { return updateDepth_ > 0; }

    // How the views align the texts of the data rows (left and vertically centred at first).
    void alignmentSet(Qt::Alignment alignment);

    SortFormat sortFormatGet(int column) const;
    void sortFormatSet(int column, SortFormat format);
    int sortColumnGet() const { return sortColumn_; }
    void sortColumnSet(int column) { sortColumn_ = column; }
    SortDirection sortDirectionGet() const { return sortDirection_; }
    void sortDirectionSet(SortDirection direction) { sortDirection_ = direction; }
    // Sorts the data rows by the sort column in the sort direction (see GridSort.h); a sort
    // column outside the grid leaves them as they are.
    void sort();
    // A data row put where the sort would put it, after the rows it compares equal to (at the
    // end when the sort column is outside the grid); the data rows must be in sort order, as
    // every sort leaves them. The texts stand for the columns in order, missing ones blank.
    // Costs a search, not a sort: a live table grows at a steady cost however long it is.
    // Returns the row it took.
    int rowInsertSorted(std::vector<QString> cells);

    // Asked for the custom columns only: the key of the sort column once a sort (or an
    // inserted row) when given, else the comparison for each pair.
    SortKeyGet onSortKeyGet;
    CustomCompare onCustomCompare;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // After each sort, with the column and direction it used.
    void sorted(int column, ui::SortDirection direction);

private:
    bool holds(int column, int row) const;
    // The first data row the texts sort before, among the rows [first, last).
    int sortedPlaceOf(const QString& text, int first, int last) const;
    // The key of the sort column when it is custom and given one; empty otherwise.
    SortKey sortKeyGet() const;
    // Tells the views that every cell may have changed.
    void allChanged();
    void dataRowsChanged(int role);

    QString& cellAt(int column, int row) { return cells_[cellIndex(column, row)]; }
    const QString& cellAt(int column, int row) const { return cells_[cellIndex(column, row)]; }
    std::size_t cellIndex(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columnCount_) + static_cast<std::size_t>(column);
    }

    // Row by row in one block, row 0 first: a sort reads its column a row's step apart and
    // moves each row as one piece.
    std::vector<QString> cells_;
    int columnCount_ = 0;
    int rowCount_ = 1;
    std::vector<SortFormat> sortFormats_;
    int sortColumn_ = 0;
    SortDirection sortDirection_ = SortDirection::Ascending;
    int updateDepth_ = 0;
    bool changedInUpdate_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace ui
