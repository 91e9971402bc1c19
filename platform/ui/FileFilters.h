#pragma once
// The filter list of the file dialogs in its designed text form, "description|masks|" per
// entry with the masks of one entry separated by ";", and the texts Qt's dialog shows for
// the same entries ("description (masks)").
//
//   const QList<ui::FileFilter> filters = ui::fileFiltersParse("PX420 data (*.px420)|*.px420|");
//   dialog.setNameFilters(ui::fileFiltersQt(filters));

#include <QList>
#include <QString>
#include <QStringList>

namespace ui {

struct FileFilter {
    QString description;
    QStringList masks;

    // The description, followed by the masks in parentheses unless it already ends so.
    QString qtText() const;
    // The description without the masks in parentheses it may end with: what the entry calls
    // its files.
    QString nameGet() const;
    // The extension of a mask "*.ext" the name ends with, whatever its case, with its dot;
    // empty for none.
    QString suffixOf(const QString& name) const;
    // The extension of the first mask of the form "*.ext"; empty for "*" and the like.
    QString extensionGet() const;
};

// The entries of a designed list; a last description without its masks is dropped.
QList<FileFilter> fileFiltersParse(const QString& designed);
// The designed list of the entries.
QString fileFiltersJoin(const QList<FileFilter>& filters);
QStringList fileFiltersQt(const QList<FileFilter>& filters);

} // namespace ui
