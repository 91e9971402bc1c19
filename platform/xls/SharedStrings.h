#pragma once
// The workbook's shared-string table: every distinct cell text once, cells refer to it by index.

#include "platform/xls/ByteBuffer.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace xls {

class SharedStrings {
public:
    // The text's index, adding it on first sight. The text must outlive this table.
    std::uint32_t indexOf(std::u16string_view text);

    // SST with its CONTINUE records, then EXTSST, at the end of the workbook stream `out`. No record
    // carries more than the format allows; a string's header never straddles two records, and a
    // string carried on restarts with its option byte.
    void append(ByteBuffer& out) const;
    // At least the bytes that append writes.
    std::size_t sizeBound() const;

private:
    std::vector<std::u16string_view> strings_;
    std::unordered_map<std::u16string_view, std::uint32_t> indices_;
    std::uint32_t references_ = 0;
};

} // namespace xls
