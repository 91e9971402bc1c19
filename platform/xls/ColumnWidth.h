#pragma once
// Column widths: the screens measure pixels, a sheet stores 1/256 of the width of '0'.

#include <cstdint>

namespace xls {

// Arial 10 at 96 dpi: '0' is 7 pixels wide and a cell adds 5 pixels of padding. Wider than Excel's
// 255 characters is cut to them.
std::uint16_t columnWidthUnits(int pixels);

} // namespace xls
