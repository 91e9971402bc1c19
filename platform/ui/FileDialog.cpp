#include "platform/ui/FileDialog.h"

#include "platform/ui/FileFilters.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace ui {

namespace {

FileDialogScript& script() {
    static FileDialogScript current;
    return current;
}

// The user's documents folder (XDG_DOCUMENTS_DIR), made when missing: where a user looks for
// the files they saved, unlike the hidden data folders. The home folder when it cannot be made.
QString perUserFolderGet() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir().mkpath(documents) ? documents : QDir::homePath();
}

// Whether a file can be made there, found by making one: the mode bits alone would pass a
// read-only mount, or any folder for root.
bool isWritableFolder(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        return false;
    }
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-probe-XXXXXX")));
    return probe.open();
}

bool endsWithOffered(const QString& name, const QList<FileFilter>& filters) {
    for (const FileFilter& filter : filters) {
        for (const QString& mask : filter.masks) {
            if (mask.startsWith(QStringLiteral("*.")) &&
                name.endsWith(mask.mid(1), Qt::CaseInsensitive)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

QString FileDialog::startFolderGet() const {
    if (kind_ == FileDialogKind::save && !isWritableFolder(initialDir_)) {
        return perUserFolderGet();
    }
    return initialDir_.isEmpty() ? QDir::currentPath() : initialDir_;
}

QString FileDialog::answerFinish(const FileDialogAnswer& answer) const {
    QString path = QDir(startFolderGet()).absoluteFilePath(answer.fileName);
    if (kind_ == FileDialogKind::open) {
        return path;
    }
    const QList<FileFilter> filters = fileFiltersParse(filter_);
    if (endsWithOffered(QFileInfo(path).fileName(), filters)) {
        return path;
    }
    QString ext;
    if (answer.filterIndex >= 1 && answer.filterIndex <= filters.size()) {
        ext = filters[answer.filterIndex - 1].extensionGet();
    }
    if (ext.isEmpty()) {
        ext = defaultExt_.startsWith(u'.') ? defaultExt_.mid(1) : defaultExt_;
    }
    return ext.isEmpty() ? path : path + u'.' + ext;
}

FileDialogAnswer FileDialog::userAsk(const FileDialogRequest& request) const {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(kind_ == FileDialogKind::save ? QFileDialog::AcceptSave
                                                       : QFileDialog::AcceptOpen);
    dialog.setFileMode(kind_ == FileDialogKind::save ? QFileDialog::AnyFile
                                                     : QFileDialog::ExistingFile);
    const QStringList qtFilters = fileFiltersQt(fileFiltersParse(request.filter));
    dialog.setNameFilters(qtFilters);
    if (request.filterIndex >= 1 && request.filterIndex <= qtFilters.size()) {
        dialog.selectNameFilter(qtFilters[request.filterIndex - 1]);
    }
    dialog.setDirectory(request.folder);
    if (!request.fileName.isEmpty()) {
        dialog.selectFile(request.fileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return {true, dialog.selectedFiles().first(),
            static_cast<int>(qtFilters.indexOf(dialog.selectedNameFilter())) + 1};
}

bool FileDialog::execute() {
    const FileDialogRequest request{kind_,       filter_,  filterIndex_, startFolderGet(),
                                    defaultExt_, fileName_};
    const FileDialogAnswer answer = script() ? script()(request) : userAsk(request);
    if (!answer.accepted || answer.fileName.isEmpty()) {
        return false;
    }
    const QString path = answerFinish(answer);
    if (kind_ == FileDialogKind::open && !QFileInfo(path).isFile()) {
        return false;
    }
    fileName_ = path;
    filterIndex_ = answer.filterIndex;
    return true;
}

FileDialogScript fileDialogScriptSet(FileDialogScript replacement) {
    FileDialogScript previous = std::move(script());
    script() = std::move(replacement);
    return previous;
}

} // namespace ui
