#pragma once
// The BIFF8 "Workbook" stream: the globals (formats, fonts, sheet list, shared strings), then one
// substream per sheet.

#include "platform/xls/Sheet.h"

#include <cstdint>
#include <vector>

namespace xls {

// The sheets must be within the limits (limitsCheck).
std::vector<std::uint8_t> workbookStream(const std::vector<Sheet>& sheets);

} // namespace xls
