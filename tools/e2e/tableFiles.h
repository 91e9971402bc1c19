#pragma once
// The exported tables read back as another program would: the CSV file as text, the XLS
// workbook through libfreexl. Rows of cells; an unreadable file gives no rows.

#include <QList>
#include <QString>
#include <QStringList>

namespace e2e {

using TableRows = QList<QStringList>;

// Comma-separated UTF-8, quotes doubled inside quoted cells, a separator ending each line.
TableRows csvRead(const QString& path);
// The first worksheet's cells: texts as they stand, numbers written out, blank cells empty.
TableRows xlsRead(const QString& path);
// Whether an exported row holds the cells shown: the same texts, or the same numbers (a
// workbook keeps a number, not the digits it was shown with).
bool cellsSame(const QStringList& exported, const QStringList& shown);

} // namespace e2e
