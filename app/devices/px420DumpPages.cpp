#include "app/devices/px420DumpPages.h"

#include "app/devices/px420Point.h"
#include "framework/core/OvException.h"

#include <algorithm>

namespace {

constexpr std::uint32_t recordsPerPage = px420DumpPages::largestAnswer / px420Point::packedSize;

} // namespace

std::uint32_t px420DumpPages::lastPageIndexGet(std::uint32_t count, std::uint32_t recordSize) {
    if (count == 0) {
        OvException::Throw(u"A download of stored records needs at least one record");
    }
    if (recordSize == 0 || recordSize > largestAnswer) {
        OvException::Throw(u"Record size %u is outside 1..%u", recordSize, largestAnswer);
    }
    return (count - 1) / (largestAnswer / recordSize);
}

px420DumpPages::px420DumpPages(ovU16 count)
    : count_(count), lastPageIndex_(lastPageIndexGet(count, px420Point::packedSize)) {
    dump_.reserve(static_cast<std::uint32_t>(count) * px420Point::packedSize);
}

std::uint32_t px420DumpPages::pageLengthGet(std::uint32_t index) const {
    if (index > lastPageIndex_) {
        return 0;
    }
    const std::uint32_t recordsBefore = index * recordsPerPage;
    return std::min(recordsPerPage, count_ - recordsBefore) * px420Point::packedSize;
}

bool px420DumpPages::pageAppend(recordBytes page) {
    if (isComplete() || page.size() != pageLengthGet(pageIndex_)) {
        return false;
    }
    dump_.append(static_cast<std::uint32_t>(page.size()), page.data());
    ++pageIndex_;
    return true;
}
