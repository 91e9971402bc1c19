#pragma once
// The compound file (version 3, 512-byte sectors) around a single "Workbook" stream.

#include <cstdint>
#include <span>
#include <vector>

namespace xls {

// The whole file: header, the stream (zero-padded to at least 4096 bytes so that it never goes to the
// mini stream), the directory, the FAT and, beyond 109 FAT sectors, the DIFAT sectors.
std::vector<std::uint8_t> compoundFile(std::span<const std::uint8_t> workbookStream);

} // namespace xls
