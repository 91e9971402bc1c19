#include "platform/ui/FileDialog.h"

#include "platform/ui/FileFilters.h"
#include "platform/ui/FileIconProvider.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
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

// The offered extension the name ends with, whatever its case, with its dot; empty for none.
QString offeredSuffixOf(const QString& name, const QList<FileFilter>& filters) {
    for (const FileFilter& filter : filters) {
        const QString suffix = filter.suffixOf(name);
        if (!suffix.isEmpty()) {
            return suffix;
        }
    }
    return QString();
}

bool endsWithOffered(const QString& name, const QList<FileFilter>& filters) {
    return !offeredSuffixOf(name, filters).isEmpty();
}

// Qt's save dialog gives the typed name the extension of a filter the user picks in place of
// whatever follows the name's last dot, so "PX420-17.12.2026-20.09" would lose its minutes.
// The pick goes through here instead: the filter is applied, then the name is put back as it
// stood, run through saveNameForFilter.
void filterPickNameKeep(QFileDialog& dialog, const QList<FileFilter>& filters) {
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (types == nullptr || name == nullptr) {
        return;
    }
    QObject::disconnect(types, &QComboBox::activated, nullptr, nullptr);
    QObject::connect(types, &QComboBox::activated, &dialog, [&dialog, types, name, filters](int index) {
        const QString typed = name->text();
        dialog.selectNameFilter(types->itemText(index));
        name->setText(saveNameForFilter(typed, filters, index + 1));
    });
}

} // namespace

QString userFilesFolderGet(const QString& preferred) {
    return isWritableFolder(preferred) ? preferred : perUserFolderGet();
}

QString saveNameForFilter(const QString& name, const QList<FileFilter>& filters, int filterIndex) {
    const QString suffix = offeredSuffixOf(name, filters);
    const QString ext = filterIndex >= 1 && filterIndex <= filters.size() ? filters[filterIndex - 1].extensionGet()
                                                                           : QString();
    if (suffix.isEmpty() || ext.isEmpty()) {
        return name;
    }
    return name.left(name.size() - suffix.size()) + u'.' + ext;
}

QString FileDialog::startFolderGet() const {
    if (kind_ == FileDialogKind::save) {
        return userFilesFolderGet(initialDir_);
    }
    return QFileInfo(initialDir_).isDir() ? initialDir_ : perUserFolderGet();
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
    // Made first, so that it outlives the dialog's model, which asks it on its own thread too.
    FileIconProvider icons(fileFiltersParse(request.filter));
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Qt's own would read the files it lists.
    dialog.setIconProvider(&icons);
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
    if (kind_ == FileDialogKind::save) {
        filterPickNameKeep(dialog, fileFiltersParse(request.filter));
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
