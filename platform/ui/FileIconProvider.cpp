#include "platform/ui/FileIconProvider.h"

#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>

namespace ui {

namespace {

// By the name's extension, or by the kind of entry the file system reports (pipe, device,
// socket); never by the contents, which the default match reads for a name it does not know.
QMimeType typeByNameGet(const QFileInfo& info) {
    return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
}

} // namespace

QIcon FileIconProvider::icon(const QFileInfo& info) const {
    if (info.isDir()) {
        return icon(Folder);
    }
    const QMimeType type = typeByNameGet(info);
    const QIcon themed = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    return themed.isNull() ? icon(File) : themed;
}

QString FileIconProvider::type(const QFileInfo& info) const {
    if (info.isDir()) {
        return QFileIconProvider::type(info);
    }
    const QMimeType type = typeByNameGet(info);
    if (type.isDefault() && info.isFile()) {
        for (const FileFilter& filter : filters_) {
            if (!filter.suffixOf(info.fileName()).isEmpty()) {
                return filter.nameGet();
            }
        }
    }
    return type.comment().isEmpty() ? type.name() : type.comment();
}

} // namespace ui
