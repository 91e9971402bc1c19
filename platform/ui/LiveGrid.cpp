#include "platform/ui/LiveGrid.h"

#include "platform/ui/GridHeader.h"

#include <QHeaderView>

#include <algorithm>

namespace ui {

namespace {

constexpr int defaultRowHeight = 25;

} // namespace

LiveGrid::LiveGrid(QWidget* parent) : QTableView(parent), data_(new GridData(this)) {
    setHorizontalHeader(new GridHeader(this));
    setModel(data_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(true);
    // No arrow until the first sort.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // A header click sorts; it never selects a column.
    disconnect(horizontalHeader(), SIGNAL(sectionPressed(int)), this, nullptr);
    disconnect(horizontalHeader(), SIGNAL(sectionEntered(int)), this, nullptr);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &LiveGrid::headerClicked);
    connect(data_, &GridData::sorted, this, [this](int column, SortDirection direction) {
        horizontalHeader()->setSortIndicator(
            column, direction == SortDirection::Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    defaultRowHeightSet(defaultRowHeight);
    selectionSet(GridSelection::SingleCell);
}

void LiveGrid::beginUpdate() {
    data_->beginUpdate();
    setUpdatesEnabled(false);
}

void LiveGrid::endUpdate() {
    data_->endUpdate();
    setUpdatesEnabled(!data_->updatingGet());
}

void LiveGrid::headerHeightSet(int pixels) {
    headerHeightOwn_ = true;
    headerHeightShow(pixels);
}

void LiveGrid::headerHeightShow(int pixels) {
    headerHeight_ = pixels;
    horizontalHeader()->setFixedHeight(pixels);
    updateGeometries();
}

int LiveGrid::defaultRowHeightGet() const {
    return verticalHeader()->defaultSectionSize();
}

void LiveGrid::defaultRowHeightSet(int pixels) {
    verticalHeader()->setMinimumSectionSize(std::min(pixels, verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(pixels);
    if (!headerHeightOwn_) {
        headerHeightShow(pixels);
    }
}

void LiveGrid::selectionSet(GridSelection selection) {
    selection_ = selection;
    const bool rows = selection == GridSelection::SingleRow || selection == GridSelection::RowRange;
    const bool single = selection == GridSelection::SingleCell || selection == GridSelection::SingleRow;
    setSelectionBehavior(rows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setSelectionMode(single ? QAbstractItemView::SingleSelection : QAbstractItemView::ContiguousSelection);
}

void LiveGrid::cellSelect(int column, int row) {
    if (data_->rowCountGet() < 2 || data_->columnCountGet() < 1) {
        return;
    }
    const int shownColumn = std::clamp(column, 0, data_->columnCountGet() - 1);
    const int shownRow = std::clamp(row, 1, data_->rowCountGet() - 1);
    const QModelIndex cell = data_->index(shownRow - 1, shownColumn);
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    if (selectionBehavior() == QAbstractItemView::SelectRows) {
        flags |= QItemSelectionModel::Rows;
    }
    selectionModel()->setCurrentIndex(cell, flags);
    // A grid never shown has no size of its own yet to scroll within.
    scrollPending_ = !isVisible();
    if (!scrollPending_) {
        scrollTo(cell);
    }
}

void LiveGrid::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    if (scrollPending_) {
        scrollPending_ = false;
        scrollTo(currentIndex());
    }
}

GridCell LiveGrid::focusedCellGet() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? GridCell{current.column(), current.row() + 1} : GridCell{};
}

void LiveGrid::headerClicked(int column) {
    const bool again = column == data_->sortColumnGet();
    const bool ascending = data_->sortDirectionGet() == SortDirection::Ascending;
    data_->sortColumnSet(column);
    data_->sortDirectionSet(again && ascending ? SortDirection::Descending : SortDirection::Ascending);
    data_->sort();
}

} // namespace ui
