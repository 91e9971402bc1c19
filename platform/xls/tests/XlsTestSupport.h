#pragma once
// Reading written workbooks back for the tests: through libfreexl, an independent reader, and
// record by record for what no reader shows (record sizes, string headers, column widths).

#include "platform/xls/Sheet.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace xls::test {

// The bytes a first shared string can fill in the SST record: after the two counts and its header.
inline constexpr std::size_t kFirstSstRoom = 8224 - 8 - 3;

// A folder of its own for one test, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }
    // The names now in the folder, sorted.
    std::vector<std::string> names() const;

private:
    std::filesystem::path path_;
};

std::string utf8(std::u16string_view text);

// A sheet as read: its name and every cell of its used range as UTF-8, blank cells empty.
struct ReadSheet {
    std::string name;
    std::vector<std::vector<std::string>> rows;
};

// A workbook opened by libfreexl (the open checked), closed with the object.
struct FreexlHandle {
    explicit FreexlHandle(const std::filesystem::path& path);
    ~FreexlHandle();
    FreexlHandle(const FreexlHandle&) = delete;
    FreexlHandle& operator=(const FreexlHandle&) = delete;
    const void* handle = nullptr;
};

// The workbook read by libfreexl; fails the test on any error it reports.
std::vector<ReadSheet> freexlRead(const std::filesystem::path& path);
// The number of FAT sectors libfreexl found.
unsigned freexlFatSectors(const std::filesystem::path& path);

// The sheet as a reader should see it: names and texts in UTF-8, rows padded to the column count.
ReadSheet expectedRead(const Sheet& sheet);
// "" when equal, else the first difference (so a 9 MB mismatch prints one cell, not the workbook).
std::string firstDifference(const ReadSheet& expected, const ReadSheet& read);

// One BIFF record of a workbook stream.
struct Record {
    std::uint16_t type;
    std::vector<std::uint8_t> data;
};
std::vector<Record> recordsSplit(const std::vector<std::uint8_t>& stream);

// The shared strings read strictly: a string header split between records or a carried-on string
// without its option byte fails the test.
std::vector<std::u16string> sharedStringsStrictRead(const std::vector<Record>& records);

} // namespace xls::test
