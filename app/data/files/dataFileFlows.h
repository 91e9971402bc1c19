#pragma once
// What the screens' save and open flows share around the data-file dialog: the name it offers,
// the write whose failure is told, and the file of one family chosen and read.
//
//   dialog.suggestedName = suggestedFileNameGet(u"PX420", OvDateTime::now(), formats);
//   dataFileWriteTold(dialog, table, serial, kind);
//   if (dataFileOfTypeChoose(dataFileTypePx420, table, serial)) { ... }

#include "app/data/files/dataFileDialog.h"
#include "app/data/valuetexts/dateTimeFormats.h"
#include "app/data/valuetexts/textTable.h"
#include "framework/core/OvString.h"
#include "framework/datetime/OvDateTime.h"

#include <cstdint>

// "<prefix>-<date>-<time>": the date in its format, the time in its format without seconds,
// blanks and dots dropped and ':' made '.' ("PX420-15.12.2026-2.05pm").
OvString suggestedFileNameGet(const char16_t* prefix, const OvDateTime& now, dateTimeFormats formats);

// The table written as the kind to the file the dialog chose; false, told in an error box
// naming the file with the system's reason below, when it was not (the workbook writer tells
// its own failures, in the same box).
bool dataFileWriteTold(dataFileDialog& dialog, const textTable& table, const OvString& serial, std::int32_t kind);

// Where an open dialog starts: the samples folder while useSamplesPath holds; the first open
// dialog the user confirms clears it. The main window keeps it in its settings.
struct dataFileOpenStart {
    bool useSamplesPath = false;
    OvString samplesPath;
};

// The open dialog of the family's data files; true with the file's table and serial when one
// was read. A file that cannot be read is told by the dialog ("Data file incorrect"); a file
// of the other family, typed in by name, is ignored without a word. The outputs change only
// on success. Without a start the dialog starts where the save dialog does.
bool dataFileOfTypeChoose(dataFileType type, textTable& table, OvString& serial, dataFileOpenStart* start = nullptr);
