#pragma once
// A PX420 session to and from files: the name the save dialog offers, the save and export
// flow, the open dialog and the rows of an opened data file taken into a session.
//
//   if (px420SessionFileChoose(rows, serial) && px420SessionRowsLoad(rows, session_)) { ... }

#include "app/data/files/dataFileFlows.h"
#include "app/devices/px420Session.h"
#include "framework/core/OvString.h"
#include "framework/datetime/OvDateTime.h"

#include <cstdint>
#include <vector>

// "PX420-<date>-<time>": the date in the date format, the time in the time format without
// seconds, blanks and dots dropped and ':' made '.' ("PX420-15.12.2026-2.05pm").
OvString px420SuggestedFileNameGet(const OvDateTime& now, std::int32_t dateFormat, std::int32_t timeFormat);

// The data file's rows (settings block, dump, one description per series) into the session,
// which keeps its date and time formats. False, and the session exactly as it was, for rows
// that are refused.
bool px420SessionRowsLoad(const std::vector<OvString>& rows, px420Session& session);

// The save dialog of the three kinds, the data file first, offering the name; then the
// session's table of the chosen kind written there, the serial in a data file's header. A
// cancelled dialog writes and shows nothing; a write that fails is told in an error box.
void px420SessionSave(const px420Session& session, const OvString& serial, const OvString& suggestedName);

// The open dialog of PX420 data files; true with the file's rows and serial when one was read.
// A file that cannot be read is told by the dialog ("Data file incorrect").
// The dialog starts as the start says, when one is given, and the start keeps what it cleared.
bool px420SessionFileChoose(std::vector<OvString>& rows, OvString& serial, dataFileOpenStart* start = nullptr);
