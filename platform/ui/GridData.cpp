#include "platform/ui/GridData.h"

#include <algorithm>
#include <iterator>
#include <ranges>

namespace ui {

GridData::GridData(QObject* parent) : QAbstractTableModel(parent) {}

void GridData::columnCountSet(int count) {
    count = std::max(count, 0);
    const int current = columnCountGet();
    if (count == current) {
        return;
    }
    const bool growing = count > current;
    if (growing) {
        beginInsertColumns(QModelIndex(), current, count - 1);
    } else {
        beginRemoveColumns(QModelIndex(), count, current - 1);
    }
    std::vector<QString> cells(static_cast<std::size_t>(rowCount_) * static_cast<std::size_t>(count));
    const int kept = std::min(count, current);
    for (int row = 0; row < rowCount_; ++row) {
        std::move(cells_.begin() + cellIndex(0, row), cells_.begin() + cellIndex(kept, row),
                  cells.begin() + static_cast<std::ptrdiff_t>(row) * count);
    }
    cells_ = std::move(cells);
    columnCount_ = count;
    sortFormats_.resize(static_cast<std::size_t>(count), SortFormat::Automatic);
    growing ? endInsertColumns() : endRemoveColumns();
}

void GridData::rowCountSet(int count) {
    const int current = rowCountGet();
    count = std::max(count, 1);
    if (count == current) {
        return;
    }
    // Model rows are grid rows less the header row.
    const bool growing = count > current;
    if (growing) {
        beginInsertRows(QModelIndex(), current - 1, count - 2);
    } else {
        beginRemoveRows(QModelIndex(), count - 1, current - 2);
    }
    rowCount_ = count;
    cells_.resize(cellIndex(0, count));
    growing ? endInsertRows() : endRemoveRows();
}

bool GridData::holds(int column, int row) const {
    return column >= 0 && column < columnCountGet() && row >= 0 && row < rowCountGet();
}

QString GridData::cellGet(int column, int row) const {
    return holds(column, row) ? cellAt(column, row) : QString();
}

void GridData::cellSet(int column, int row, const QString& text) {
    if (!holds(column, row)) {
        return;
    }
    cellAt(column, row) = text;
    if (updateDepth_ > 0) {
        changedInUpdate_ = true;
    } else if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, column, column);
    } else {
        const QModelIndex cell = index(row - 1, column);
        emit dataChanged(cell, cell, {Qt::DisplayRole});
    }
}

void GridData::beginUpdate() {
    ++updateDepth_;
}

void GridData::endUpdate() {
    if (updateDepth_ == 0 || --updateDepth_ > 0 || !changedInUpdate_) {
        return;
    }
    changedInUpdate_ = false;
    allChanged();
}

void GridData::allChanged() {
    if (columnCountGet() > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCountGet() - 1);
    }
    dataRowsChanged(Qt::DisplayRole);
}

void GridData::dataRowsChanged(int role) {
    if (rowCountGet() > 1 && columnCountGet() > 0) {
        emit dataChanged(index(0, 0), index(rowCountGet() - 2, columnCountGet() - 1), {role});
    }
}

void GridData::alignmentSet(Qt::Alignment alignment) {
    alignment_ = alignment;
    dataRowsChanged(Qt::TextAlignmentRole);
}

SortFormat GridData::sortFormatGet(int column) const {
    return holds(column, 0) ? sortFormats_[static_cast<std::size_t>(column)] : SortFormat::Automatic;
}

void GridData::sortFormatSet(int column, SortFormat format) {
    if (holds(column, 0)) {
        sortFormats_[static_cast<std::size_t>(column)] = format;
    }
}

void GridData::sort() {
    if (!holds(sortColumn_, 0)) {
        return;
    }
    const int dataRows = rowCount_ - 1;
    // The sort column from row 1 (at the header's cell when there is none, to read nothing).
    const GridTexts texts(&cellAt(sortColumn_, std::min(1, dataRows)), static_cast<std::size_t>(dataRows),
                          static_cast<std::size_t>(columnCount_));
    const std::vector<int> order = gridSortOrder(texts, sortFormats_[static_cast<std::size_t>(sortColumn_)],
                                                 sortDirection_, onCustomCompare, sortKeyGet());
    std::vector<QString> rows;
    rows.reserve(cells_.size());
    const auto rowMove = [&](int row) {
        rows.insert(rows.end(), std::make_move_iterator(cells_.begin() + cellIndex(0, row)),
                    std::make_move_iterator(cells_.begin() + cellIndex(0, row + 1)));
    };
    rowMove(0);
    // The rows to move lie apart: each is asked for a few moves ahead, so the waits overlap.
    constexpr std::size_t rowsAhead = 8;
    for (std::size_t place = 0; place < order.size(); ++place) {
        if (place + rowsAhead < order.size()) {
            const QString* ahead = &cellAt(0, order[place + rowsAhead] + 1);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + columnCount_ - 1);
        }
        rowMove(order[place] + 1);
    }
    cells_ = std::move(rows);
    // The rows keep their places in the views; only their texts change.
    if (updateDepth_ > 0) {
        changedInUpdate_ = true;
    } else {
        allChanged();
    }
    emit sorted(sortColumn_, sortDirection_);
}

SortKey GridData::sortKeyGet() const {
    if (sortFormats_[static_cast<std::size_t>(sortColumn_)] != SortFormat::Custom || !onSortKeyGet) {
        return {};
    }
    return onSortKeyGet(sortColumn_);
}

int GridData::sortedPlaceOf(const QString& text, int first, int last) const {
    const auto column = static_cast<std::size_t>(sortColumn_);
    const SortFormat format = sortFormats_[column];
    const SortKey key = sortKeyGet();
    const int sign = sortDirection_ == SortDirection::Descending ? -1 : 1;
    while (first < last) {
        const int middle = first + (last - first) / 2;
        const QString& other = cellAt(sortColumn_, middle);
        if (sign * gridTextsCompare(text, other, format, onCustomCompare, key) < 0) {
            last = middle;
        } else {
            first = middle + 1;
        }
    }
    return first;
}

int GridData::rowInsertSorted(std::vector<QString> cells) {
    cells.resize(static_cast<std::size_t>(columnCount_));
    int row = rowCountGet();
    if (holds(sortColumn_, 0)) {
        // Blank texts stand after all others, in the order they came.
        const int blanksFirst = *std::ranges::partition_point(
            std::views::iota(1, rowCountGet()), [this](int existing) { return !cellAt(sortColumn_, existing).isEmpty(); });
        const QString& text = cells[static_cast<std::size_t>(sortColumn_)];
        if (!text.isEmpty()) {
            row = sortedPlaceOf(text, 1, blanksFirst);
        }
    }
    beginInsertRows(QModelIndex(), row - 1, row - 1);
    cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(cellIndex(0, row)), std::make_move_iterator(cells.begin()),
                  std::make_move_iterator(cells.end()));
    ++rowCount_;
    endInsertRows();
    return row;
}

int GridData::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowCountGet() - 1;
}

int GridData::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCountGet();
}

QVariant GridData::data(const QModelIndex& index, int role) const {
    if (role == Qt::DisplayRole) {
        return cellGet(index.column(), index.row() + 1);
    }
    if (role == Qt::TextAlignmentRole) {
        return static_cast<int>(alignment_);
    }
    return QVariant();
}

QVariant GridData::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        return cellGet(section, 0);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags GridData::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace ui
