#pragma once
// The open and save dialogs of data files and exports, on Qt's own widget dialog. The filter
// list comes in its designed form ("description|masks|…", FileFilters.h), the filter index
// counts from 1. The save dialog never asks about overwriting (its callers ask their own
// question) and starts in the user's documents folder, made when missing, when its start
// folder cannot be written (the examples folder of a system-wide install); the open dialog
// does so when its start folder is none or missing. On acceptance a saved name gets the
// selected filter's extension (else the default extension) unless it already ends with an
// offered one, whatever its case: names such as "PX420-15.12.2026-14.05" hold dots, which a
// switch of the filter leaves alone too. The open dialog accepts existing files only. A
// script, when set, answers every dialog instead of the user (the tests set one that fails
// any dialog they did not expect). The dialogs tell their entries apart without reading them
// (FileIconProvider.h). Main thread only.
//
//   ui::FileDialog dialog(ui::FileDialogKind::save);
//   dialog.filterSet("PX420 data (*.px420)|*.px420|csv|*.csv|");
//   if (dialog.execute()) { save(dialog.fileNameGet()); }

#include "platform/ui/FileFilters.h"

#include <QString>

#include <functional>

namespace ui {

// The folder when a file can be made there; else the user's documents folder, made when
// missing (the home folder when it cannot be made).
QString userFilesFolderGet(const QString& preferred);

// The name a save dialog shows once the user switched to the filter (counted from 1): an
// offered extension it ends with becomes the filter's own; any other name stays as typed,
// dots and all, and gets its extension on acceptance.
QString saveNameForFilter(const QString& name, const QList<FileFilter>& filters, int filterIndex);

enum class FileDialogKind { open, save };

// What a dialog shows.
struct FileDialogRequest {
    FileDialogKind kind;
    QString filter;
    int filterIndex;
    // The folder the dialog starts in.
    QString folder;
    QString defaultExt;
    QString fileName;
};

// What the user did: a name as typed (a bare name lies in the start folder) and the filter
// selected at that moment.
struct FileDialogAnswer {
    bool accepted = false;
    QString fileName;
    int filterIndex = 1;
};

class FileDialog {
public:
    explicit FileDialog(FileDialogKind kind) : kind_(kind) {}

    void filterSet(const QString& filter) { filter_ = filter; }
    void filterIndexSet(int index) { filterIndex_ = index; }
    void initialDirSet(const QString& folder) { initialDir_ = folder; }
    // With or without its dot.
    void defaultExtSet(const QString& ext) { defaultExt_ = ext; }
    void fileNameSet(const QString& name) { fileName_ = name; }

    // After an accepted run, the absolute path of the chosen file and the filter selected.
    QString fileNameGet() const { return fileName_; }
    int filterIndexGet() const { return filterIndex_; }

    // Runs the dialog modally: true when a file was chosen.
    bool execute();

    // The folder a run starts in.
    QString startFolderGet() const;
    // The name an accepted answer stands for: absolute, with the extension a save appends.
    QString answerFinish(const FileDialogAnswer& answer) const;

private:
    FileDialogAnswer userAsk(const FileDialogRequest& request) const;

    FileDialogKind kind_;
    QString filter_;
    int filterIndex_ = 1;
    QString initialDir_;
    QString defaultExt_;
    QString fileName_;
};

using FileDialogScript = std::function<FileDialogAnswer(const FileDialogRequest&)>;
// Answers every file dialog while set; an empty script gives them back to the user. Returns
// the script it replaces.
FileDialogScript fileDialogScriptSet(FileDialogScript script);

} // namespace ui
