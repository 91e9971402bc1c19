#pragma once
// One save, export or open of a measurement table, made for that action and deleted after
// it. Saving: set suggestedName (and localeSet for the CSV separator), run saveDialogRun,
// then write with the kind it returned. Opening: openDialogRun, or fileOpen with a path
// already known; a file that cannot be read changes nothing and shows "Data file
// incorrect". Main thread only.
//
//   dataFileDialog dialog(dataFileTypePx420);
//   dialog.suggestedName = name;
//   const std::int32_t kind = dialog.saveDialogRun(fileKindMaskAll, fileKindData);
//   if (kind != fileKindNone) { dialog.write(table, serial, kind); }

#include "app/data/files/dataFileType.h"
#include "app/data/valuetexts/textTable.h"
#include "framework/core/OvString.h"
#include "framework/system/OvPath.h"

#include <QString>

#include <cstdint>

enum fileKind : std::int32_t {
    fileKindCsv = 1,
    fileKindData = 2,
    fileKindXls = 4,
    fileKindNone = 255,
};
inline constexpr std::int32_t fileKindMaskAll = fileKindCsv | fileKindData | fileKindXls;

class dataFileDialog {
public:
    // The device type: 0 TelmoOne, 1 PX420, 3 both families (opening only).
    explicit dataFileDialog(dataFileType deviceType);
    dataFileDialog(const dataFileDialog&) = delete;
    dataFileDialog& operator=(const dataFileDialog&) = delete;

    // The type whose filter an open dialog of both families lists first.
    void kindSet(dataFileType type);
    // Exactly "ru" writes CSV with semicolons in Windows-1251; any other, commas in UTF-8.
    void localeSet(const OvString& locale);

    // The save dialog of the kinds in the mask, starting on the default kind; the kind of the
    // chosen name, or fileKindNone when the user cancels, refuses to overwrite, or names an
    // extension that is not offered (told in a box). Missing folders are made only for a
    // known kind, before the overwrite question.
    std::int32_t saveDialogRun(std::int32_t kindMask, std::int32_t defaultKind);
    // The filter list of the kinds in the mask: data file, CSV, XLS.
    OvString filterGet(std::int32_t kindMask) const;
    // The default extension of a kind, with its dot; empty for no kind.
    OvString defaultExtGet(std::int32_t kind) const;
    // The kind of the extension among the kinds in the mask; fileKindNone for none.
    std::int32_t kindOfExtGet(const OvString& ext, std::int32_t kindMask) const;

    // Writes the table as the kind to the file the save dialog chose; false, and nothing
    // written, for an incomplete table, no chosen file, a kind the file's extension does not
    // name, or a write that failed (a data file's or CSV's with the system's reason in
    // writeFailureReason; the workbook writer tells its own). The serial-number text goes into
    // a data file's header.
    bool write(const textTable& table, const OvString& serial, std::int32_t kind);

    // The open dialog of the device type's data files; true when a chosen file was read into
    // the outputs.
    bool openDialogRun(textTable& table, OvString& serial, dataFileType& type);
    // Reads the data file at the path; on failure the box "Data file incorrect", false, and
    // the outputs unchanged.
    bool fileOpen(const OvString& pathText, textTable& table, OvString& serial, dataFileType& type);

    // The file chosen in the save dialog or given to fileOpen.
    OvPath path;
    // The name offered in the save dialog; empty offers none.
    OvString suggestedName;
    // The full text of path once a save or an open accepted it.
    OvString pathText;
    OvString locale = u"en";
    dataFileType preferredType = dataFileTypeNone;
    dataFileType deviceType;
    OvString serialText;
    // Why the last write could not write its file, as the system says it; empty when it wrote
    // or did not reach the file.
    OvString writeFailureReason;
    // The open dialog starts in samplesPath while useSamplesPath is set, afterwards where the
    // save dialog does; confirming a file clears the flag, which the caller keeps in its
    // settings.
    bool useSamplesPath = false;
    OvString samplesPath;

private:
    // Where the save dialog starts and the user's own files land: the examples folder, or the
    // documents folder when that cannot be written (an install for everyone).
    static QString userFilesFolderGet();
    // Fills pathText, makes missing folders and asks before an existing file is replaced.
    bool targetPrepare(OvString& pathTextOut);
    bool csvWrite(const textTable& table);
    bool nativeDataFileWrite(const textTable& table);
    bool xlsWrite(const textTable& table);
    bool tableRead(textTable& table, OvString& serial, dataFileType& type);
};
