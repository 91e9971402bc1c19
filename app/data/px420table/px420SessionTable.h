#pragma once
// A PX420 session as a table of texts: the rows of a native data file, or the export table of
// CSV and XLS files. The session is only read.

#include "app/data/valuetexts/textTable.h"
#include "app/devices/px420Session.h"
#include "framework/core/OvString.h"

#include <cstdint>
#include <vector>

// The file kind that takes the data-file rows; every other kind takes the export table.
inline constexpr std::int32_t px420NativeFileKind = 2;
inline constexpr std::int32_t px420ExportColumnCount = 9;

// Mode 2: the data-file rows in one column; any other mode: the nine-column export table.
textTable px420TableBuild(const px420Session& session, std::int32_t mode);
// Settings block and dump as upper-case hexadecimal, then one description row per series.
std::vector<OvString> px420DataFileRowsBuild(const px420Session& session);
// Per series: a header row, a units row, then one row per point; cells row-major.
std::vector<OvString> px420ExportTableBuild(const px420Session& session);
// Each date-time text cut at its first blank; a text that does not cut adds to neither list.
void dateTimeTextsSplit(const OvStringArray& texts, OvStringArray& dates, OvStringArray& times);
