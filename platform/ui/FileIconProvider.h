#pragma once
// The icons and type names of a file dialog's entries, told from their names and from what
// the file system says of them (folder, pipe, device), never from their contents: reading
// some files blocks for good (/proc/kmsg, a pipe without a writer), and Qt's own provider
// reads a file without a known extension to guess its type, on the thread that draws the
// dialog. A file whose extension names no known type is named as the dialog's filter that
// offers it names it ("PX420 data" for "PX420 data (*.px420)").

#include "platform/ui/FileFilters.h"

#include <QFileIconProvider>

#include <utility>

namespace ui {

class FileIconProvider : public QFileIconProvider {
public:
    explicit FileIconProvider(QList<FileFilter> filters = {}) : filters_(std::move(filters)) {}

    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    QList<FileFilter> filters_;
};

} // namespace ui
