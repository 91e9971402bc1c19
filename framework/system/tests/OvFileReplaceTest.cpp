// Whole-file replacement through a temporary file: the new content, kept permissions, and
// an untouched old file with no temporary left behind when the save fails.

#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/system/OvFile.h"
#include "framework/system/tests/OvSystemTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

OvBinBuffer bytesOf(const std::string& text) {
    return OvBinBuffer(reinterpret_cast<const ovU8*>(text.data()),
                       static_cast<std::uint32_t>(text.size()));
}

std::size_t entryCount(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(OvFileReplace, WritesAndReplaces) {
    OvTempFolder folder;
    OvFile::contentsReplace(folder.textGet("s.xml"), bytesOf("first"));
    EXPECT_EQ(folder.fileRead("s.xml"), "first");
    fs::permissions(folder.pathGet() / "s.xml", fs::perms::owner_read | fs::perms::owner_write);
    OvFile::contentsReplace(folder.textGet("s.xml"), bytesOf("second, longer"));
    EXPECT_EQ(folder.fileRead("s.xml"), "second, longer");
    EXPECT_EQ(fs::status(folder.pathGet() / "s.xml").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    OvFile::contentsReplace(folder.textGet("s.xml"), OvBinBuffer());
    EXPECT_EQ(folder.fileRead("s.xml"), "");
    EXPECT_EQ(entryCount(folder.pathGet()), 1u);
}

TEST(OvFileReplace, FailuresLeaveTheOldFile) {
    OvTempFolder folder;
    folder.fileMake("s.xml", "old");
    const OvException missing =
        ovThrownBy([&] { OvFile::contentsReplace(folder.textGet("no/s.xml"), bytesOf("x")); });
    EXPECT_EQ(missing.codeGet(), std::uint32_t(ENOENT));

    const OvException tooBig = [&] {
        const OvFileSizeLimit limit(16);
        return ovThrownBy([&] {
            OvFile::contentsReplace(folder.textGet("s.xml"), bytesOf(std::string(100, 'n')));
        });
    }();
    EXPECT_EQ(tooBig.codeGet(), std::uint32_t(EFBIG));
    EXPECT_EQ(tooBig.facilityGet(), OvException::facilityOs);
    EXPECT_EQ(folder.fileRead("s.xml"), "old");
    EXPECT_EQ(entryCount(folder.pathGet()), 1u);

    // A folder standing at the target's name cannot be replaced.
    fs::create_directory(folder.pathGet() / "d");
    EXPECT_EQ(
        ovThrownBy([&] { OvFile::contentsReplace(folder.textGet("d"), bytesOf("x")); }).codeGet(),
        std::uint32_t(EISDIR));
    EXPECT_EQ(entryCount(folder.pathGet()), 2u);
}

} // namespace
