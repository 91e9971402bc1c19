#pragma once
// What an Excel 97 sheet can hold; a table beyond it is refused before anything is written.

#include "platform/xls/Sheet.h"

#include <cstddef>
#include <vector>

namespace xls {

inline constexpr std::size_t kMaxRows = 65536;
inline constexpr std::size_t kMaxColumns = 256;
inline constexpr std::size_t kMaxCellUnits = 32767;
inline constexpr std::size_t kMaxSheetNameUnits = 31;

// Throws xls::Error naming the first limit the sheets pass.
void limitsCheck(const std::vector<Sheet>& sheets);

} // namespace xls
