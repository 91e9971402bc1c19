#pragma once
// Writing a file whole or not at all: the bytes go to a temporary file beside the target, which is
// then renamed over it, so a reader never sees half a workbook and a failure leaves the old file.

#include <cstdint>
#include <filesystem>
#include <span>

namespace xls {

// Throws xls::Error naming the file and the reason; the temporary file is removed on any failure.
void fileReplace(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

} // namespace xls
