#include "tools/e2e/tableFiles.h"

#include <QFile>
#include <QRegularExpression>

#include <freexl.h>

#include <algorithm>

#include <memory>

namespace e2e {

namespace {

QStringList csvLineSplit(const QString& line) {
    QStringList cells(QString{});
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar c = line[at];
        if (quoted && c == QLatin1Char('"') && at + 1 < line.size() && line[at + 1] == QLatin1Char('"')) {
            cells.back() += c;
            ++at;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char(',')) {
            cells.append(QString{});
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

struct FreexlClose {
    void operator()(const void* handle) const { freexl_close(handle); }
};

QString cellRead(const void* handle, unsigned row, unsigned short column) {
    FreeXL_CellValue value{};
    if (freexl_get_cell_value(handle, row, column, &value) != FREEXL_OK) {
        return QStringLiteral("<unreadable>");
    }
    switch (value.type) {
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_TEXT:
        return QString::fromUtf8(value.value.text_value);
    case FREEXL_CELL_INT:
        return QString::number(value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return QString::number(value.value.double_value, 'g', 15);
    default:
        return QString();
    }
}

bool cellSame(const QString& exported, const QString& shown) {
    if (exported == shown) {
        return true;
    }
    bool exportedNumber = false;
    bool shownNumber = false;
    const double exportedValue = exported.toDouble(&exportedNumber);
    const double shownValue = shown.toDouble(&shownNumber);
    return exportedNumber && shownNumber && exportedValue == shownValue;
}

} // namespace

TableRows csvRead(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    TableRows rows;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts)) {
        QStringList cells = csvLineSplit(line);
        // Each line ends with a separator, which starts no cell.
        if (cells.size() > 1 && cells.back().isEmpty()) {
            cells.removeLast();
        }
        rows.append(cells);
    }
    return rows;
}

TableRows xlsRead(const QString& path) {
    const void* opened = nullptr;
    if (freexl_open(qPrintable(path), &opened) != FREEXL_OK) {
        return {};
    }
    const std::unique_ptr<const void, FreexlClose> handle(opened);
    unsigned rowCount = 0;
    unsigned short columnCount = 0;
    if (freexl_select_active_worksheet(opened, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(opened, &rowCount, &columnCount) != FREEXL_OK) {
        return {};
    }
    TableRows rows;
    for (unsigned row = 0; row < rowCount; ++row) {
        QStringList cells;
        for (unsigned short column = 0; column < columnCount; ++column) {
            cells.append(cellRead(opened, row, column));
        }
        rows.append(cells);
    }
    return rows;
}

bool cellsSame(const QStringList& exported, const QStringList& shown) {
    return exported.size() == shown.size() &&
           std::equal(exported.begin(), exported.end(), shown.begin(), cellSame);
}

} // namespace e2e
