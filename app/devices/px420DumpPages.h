#pragma once
// The paging of a PX420 stored-record download: which pages a record count spans, how many
// bytes each page must bring, and the dump that the pages make in index order. A page that
// brings fewer (or more) records than it must is refused, so a download can never end as a
// short success.

#include "app/devices/recordBytes.h"
#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvTypes.h"

#include <cstdint>

class px420DumpPages {
public:
    // Bytes in the largest RPC answer, and so in one page.
    static constexpr std::uint32_t largestAnswer = 494;

    // The index of the last page holding any of count records of recordSize bytes. Raises
    // for a count of 0 or a record size outside 1..494.
    static std::uint32_t lastPageIndexGet(std::uint32_t count, std::uint32_t recordSize);

    // A download of the instrument's count of 32-byte stored records (a 16-bit word), at
    // page 0; raises for a count of 0.
    explicit px420DumpPages(ovU16 count);

    // The page to read next; past lastPageIndex once complete.
    std::uint32_t pageIndex() const { return pageIndex_; }
    std::uint32_t lastPageIndex() const { return lastPageIndex_; }
    bool isComplete() const { return pageIndex_ > lastPageIndex_; }
    // The bytes that page index must bring: whole pages, then the remaining records.
    std::uint32_t pageLengthGet(std::uint32_t index) const;

    // Appends the next page and moves on when it brings exactly its bytes; otherwise false,
    // the dump unchanged: the read failed and the same page is to be asked again.
    bool pageAppend(recordBytes page);
    const OvBinBuffer& dump() const { return dump_; }

private:
    std::uint32_t count_;
    std::uint32_t lastPageIndex_;
    std::uint32_t pageIndex_ = 0;
    OvBinBuffer dump_;
};
