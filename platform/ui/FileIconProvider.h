#pragma once
// The icons and type names of a file dialog's entries, told from their names and from what
// the file system says of them (folder, pipe, device), never from their contents: reading
// some files blocks for good (/proc/kmsg, a pipe without a writer), and Qt's own provider
// reads a file without a known extension to guess its type, on the thread that draws the
// dialog.

#include <QFileIconProvider>

namespace ui {

class FileIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

} // namespace ui
