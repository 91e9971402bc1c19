#include "platform/ui/GridData.h"

#include <algorithm>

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
    columns_.resize(static_cast<std::size_t>(count), std::vector<QString>(static_cast<std::size_t>(rowCount_)));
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
    for (std::vector<QString>& column : columns_) {
        column.resize(static_cast<std::size_t>(count));
    }
    growing ? endInsertRows() : endRemoveRows();
}

bool GridData::holds(int column, int row) const {
    return column >= 0 && column < columnCountGet() && row >= 0 && row < rowCountGet();
}

QString GridData::cellGet(int column, int row) const {
    return holds(column, row) ? columns_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] : QString();
}

void GridData::cellSet(int column, int row, const QString& text) {
    if (!holds(column, row)) {
        return;
    }
    columns_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = text;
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
    const auto column = static_cast<std::size_t>(sortColumn_);
    const std::vector<int> order = gridSortOrder(GridTexts(columns_[column]).subspan(1), sortFormats_[column],
                                                 sortDirection_, onCustomCompare, sortKeyGet());
    // Rows move whole: every column takes the order.
    for (std::vector<QString>& texts : columns_) {
        std::vector<QString> sorted;
        sorted.reserve(texts.size());
        sorted.push_back(std::move(texts.front()));
        for (const int dataRow : order) {
            sorted.push_back(std::move(texts[static_cast<std::size_t>(dataRow) + 1]));
        }
        texts = std::move(sorted);
    }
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
        const QString& other = columns_[column][static_cast<std::size_t>(middle)];
        if (sign * gridTextsCompare(text, other, format, onCustomCompare, key) < 0) {
            last = middle;
        } else {
            first = middle + 1;
        }
    }
    return first;
}

int GridData::rowInsertSorted(std::vector<QString> cells) {
    cells.resize(columns_.size());
    int row = rowCountGet();
    if (holds(sortColumn_, 0)) {
        const auto column = static_cast<std::size_t>(sortColumn_);
        const std::vector<QString>& texts = columns_[column];
        // Blank texts stand after all others, in the order they came.
        const auto blanks =
            std::partition_point(texts.begin() + 1, texts.end(), [](const QString& existing) { return !existing.isEmpty(); });
        const int blanksFirst = static_cast<int>(blanks - texts.begin());
        if (!cells[column].isEmpty()) {
            row = sortedPlaceOf(cells[column], 1, blanksFirst);
        }
    }
    beginInsertRows(QModelIndex(), row - 1, row - 1);
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        columns_[column].insert(columns_[column].begin() + row, std::move(cells[column]));
    }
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
