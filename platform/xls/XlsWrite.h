#pragma once
// Writing text tables as an Excel 97 workbook (.xls), the format the table export offers beside CSV.

#include "platform/xls/Sheet.h"
#include "platform/xls/XlsError.h"

#include <filesystem>
#include <vector>

namespace xls {

// Writes the sheets, in order, as one workbook at `path`, replacing a file already there as every
// save of the program does (OvFile::contentsReplace: a link stays a link, the mode is kept, the
// file and its folder are flushed). A table beyond the format's limits (65,536 rows, 256 columns,
// 32,767 characters a cell, sheet names of 1 to 31 characters) or a file that cannot be written
// throws xls::Error with a message for the user; the limits are checked before anything is
// written, and a failed write leaves no file of its own behind.
void write(const std::filesystem::path& path, const std::vector<Sheet>& sheets);

} // namespace xls
