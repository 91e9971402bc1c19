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
// The first worksheet's text cells, blank cells empty.
TableRows xlsRead(const QString& path);

} // namespace e2e
