#pragma once
// Helpers of the data-file tests: a scratch folder, tables from literals, files as bytes.

#include "app/data/valuetexts/textTable.h"
#include "framework/core/OvString.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

#include <stdlib.h>

namespace filestest {

// A fresh folder under the test temporary folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = testing::TempDir() + "ov_files_XXXXXX";
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path at(const std::string& name) const { return path_ / name; }
    OvString text(const std::string& name) const { return OvString::fromUtf8(at(name).string()); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string bytesRead(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void bytesWrite(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline textTable tableOf(std::int32_t columns, std::initializer_list<const char16_t*> cells) {
    textTable table;
    for (const char16_t* cell : cells) {
        table.cells.emplace_back(cell);
    }
    table.columns = columns;
    table.rows = static_cast<std::int32_t>(table.cells.size()) / columns;
    return table;
}

inline void tableExpectEq(const textTable& actual, const textTable& expected) {
    EXPECT_EQ(actual.columns, expected.columns);
    EXPECT_EQ(actual.rows, expected.rows);
    EXPECT_EQ(actual.cells, expected.cells);
}

} // namespace filestest
