#pragma once
// The cell formats of number cells, made as the cells ask for them: one for each number of
// decimals and alignment used, after the fixed formats of text cells. Whole numbers show as
// "0", others as "0.00…" with their decimals.

#include "platform/xls/ByteBuffer.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace xls {

class CellFormats {
public:
    // The cell format's index.
    std::uint16_t numberXf(std::uint16_t decimals, bool centred);

    // The FORMAT records of the decimals used; the XF records of the numbers, in index order.
    void numberFormatsAppend(ByteBuffer& out) const;
    void numberXfsAppend(ByteBuffer& out) const;

private:
    std::vector<std::pair<std::uint16_t, bool>> numberXfs_;
};

} // namespace xls
