// OvFile as an object: construction, opening per the flags, sharing, positions, length,
// closing and removal, with the errors each of them reports.

#include "framework/system/OvFile.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvOsErrorText.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/system/OvFileFlag.h"
#include "framework/system/tests/OvSystemTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

using Flag = OvReflection::OvFileFlag;

class OvFileTest : public ::testing::Test {
protected:
    OvTempFolder folder_;
};

// The descriptor behind an open file, found through /proc, so a test can make its close fail.
int descriptorOf(const std::filesystem::path& file) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ignored;
        if (std::filesystem::read_symlink(entry.path(), ignored) == file) {
            return std::stoi(entry.path().filename().string());
        }
    }
    return -1;
}

std::vector<OvString> loggedTexts;
void logRecord(std::int32_t, const OvString& text, const OvVariant&) {
    loggedTexts.push_back(text);
}

TEST_F(OvFileTest, NewObjectIsClosedWithDefaults) {
    struct Case {
        std::uint32_t flags;
        std::uint32_t shown;
    } cases[] = {{0, 0},
                 {Flag::Read, Flag::Read},
                 {Flag::Append, Flag::Append | Flag::Write},
                 {Flag::Append | Flag::Text, Flag::Append | Flag::Write | Flag::Text}};
    for (const Case& c : cases) {
        OvFile file(u"x.txt", c.flags);
        EXPECT_FALSE(file.openedGet());
        EXPECT_EQ(file.flagsGet(), c.shown);
        EXPECT_EQ(file.nameGet(), OvString(u"x.txt"));
        EXPECT_EQ(file.delimitersGet(), OvString(u" \t\r\n"));
        EXPECT_EQ(file.recentErrorStringGet(), OvString(u"'x.txt': ") + osErrorStringGet(0));
    }
}

TEST_F(OvFileTest, OpenPerFlags) {
    struct Case {
        const char* label;
        std::uint32_t flags;
        bool exists;
        bool opens;
        std::uint32_t error;
        const char* contentAfter; // nullptr: no file afterwards
    } cases[] = {
        {"read existing", Flag::Read, true, true, 0, "old"},
        {"read missing", Flag::Read, false, false, ENOENT, nullptr},
        {"append missing", Flag::Append, false, false, ENOENT, nullptr},
        {"write truncates", Flag::Write, true, true, 0, ""},
        {"write creates", Flag::Write, false, true, 0, ""},
        {"read write keeps", Flag::Read | Flag::Write, true, true, 0, "old"},
        {"read write missing", Flag::Read | Flag::Write, false, false, ENOENT, nullptr},
        {"no access refused", Flag::Text, true, false, EINVAL, "old"},
        {"no access creates nothing", 0, false, false, EINVAL, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove(folder_.pathGet() / "f");
        if (c.exists) {
            folder_.fileMake("f", "old");
        }
        OvFile file(folder_.textGet("f"), c.flags);
        EXPECT_EQ(file.open(), c.opens);
        EXPECT_EQ(file.openedGet(), c.opens);
        EXPECT_EQ(file.recentErrorStringGet(),
                  OvString(u"'") + folder_.textGet("f") + u"': " + osErrorStringGet(c.error));
        file.close();
        EXPECT_EQ(std::filesystem::exists(folder_.pathGet() / "f"), c.contentAfter != nullptr);
        if (c.contentAfter != nullptr) {
            EXPECT_EQ(folder_.fileRead("f"), c.contentAfter);
        }
    }
}

TEST_F(OvFileTest, OpenRefusesFolderAndZeroUnit) {
    OvFile folder(folder_.textGet(), Flag::Read);
    EXPECT_FALSE(folder.open());
    EXPECT_EQ(folder.recentErrorStringGet(),
              OvString(u"'") + folder_.textGet() + u"': " + osErrorStringGet(EISDIR));

    folder_.fileMake("a", "x");
    OvFile cut(folder_.textGet("a") + OvString::fromUnits({u"\0b", 2}), Flag::Read);
    EXPECT_FALSE(cut.open());
}

TEST_F(OvFileTest, SecondOpenChangesNothing) {
    folder_.fileMake("f", "abc");
    OvFile file(folder_.textGet("f"), Flag::Read);
    ASSERT_TRUE(file.open());
    char byte = 0;
    file.seek(3);
    file.dataReadRaw(&byte, 1);
    ASSERT_TRUE(file.eofGet());
    EXPECT_TRUE(file.open());
    EXPECT_TRUE(file.eofGet());
    EXPECT_EQ(file.offsetGet(), 3);
}

TEST_F(OvFileTest, SharingFollowsExclusive) {
    struct Case {
        const char* label;
        std::uint32_t first;
        std::uint32_t second;
        bool secondOpens;
    } cases[] = {
        {"shared readers", Flag::Read, Flag::Read, true},
        {"shared reader and writer", Flag::Read, Flag::Read | Flag::Write, true},
        {"exclusive first", Flag::Read | Flag::Exclusive, Flag::Read, false},
        {"exclusive second", Flag::Read, Flag::Write | Flag::Exclusive, false},
        {"both exclusive", Flag::Write | Flag::Exclusive, Flag::Read | Flag::Exclusive, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        folder_.fileMake("f", "content");
        OvFile first(folder_.textGet("f"), c.first);
        ASSERT_TRUE(first.open());
        OvFile second(folder_.textGet("f"), c.second);
        EXPECT_EQ(second.open(), c.secondOpens);
        if (!c.secondOpens) {
            EXPECT_EQ(second.recentErrorStringGet(), OvString(u"'") + folder_.textGet("f") +
                                                         u"': " + osErrorStringGet(EWOULDBLOCK));
        }
        second.close();
        first.close();
        // A refused writer never truncated the file it could not share.
        EXPECT_EQ(folder_.fileRead("f"), c.first & Flag::Write ? "" : "content");
    }
}

TEST_F(OvFileTest, ClosedFileRefusesPositionsAndSizes) {
    OvFile file(u"never-opened", Flag::Read);
    const OvString message = u"File 'never-opened' is not open";
    EXPECT_EQ(ovThrownMessage([&] { file.seek(0); }), message);
    EXPECT_EQ(ovThrownMessage([&] { file.seekRelative(0); }), message);
    EXPECT_EQ(ovThrownMessage([&] { file.seekEnd(0); }), message);
    EXPECT_EQ(ovThrownMessage([&] { file.eofGet(); }), message);
    EXPECT_EQ(ovThrownMessage([&] { file.lengthGet(); }), message);
    EXPECT_EQ(ovThrownMessage([&] { file.lengthSet(1); }), message);
    EXPECT_EQ(ovThrownMessage([&] { file.offsetGet(); }), message);
    const OvException failure = ovThrownBy([&] { file.seek(0); });
    EXPECT_EQ(failure.codeGet(), 0u);
    EXPECT_EQ(failure.severityGet(), 1u);
    EXPECT_EQ(failure.facilityGet(), OvException::facilityGeneric);
}

TEST_F(OvFileTest, OpenFileRefusesReconfiguration) {
    folder_.fileMake("f", "");
    OvFile file(folder_.textGet("f"), Flag::Read);
    ASSERT_TRUE(file.open());
    const OvString message = OvString(u"File '") + folder_.textGet("f") + u"' must be closed";
    EXPECT_EQ(ovThrownMessage([&] { file.nameSet(u"other"); }), message);
    EXPECT_EQ(ovThrownMessage([&] { file.flagsSet(Flag::Write); }), message);
    EXPECT_EQ(ovThrownMessage([&] { file.delimitersSet(u","); }), message);
    EXPECT_EQ(ovThrownMessage([&] { file.remove(); }), message);
    EXPECT_EQ(file.nameGet(), folder_.textGet("f"));
    EXPECT_EQ(file.flagsGet(), Flag::Read);
    EXPECT_EQ(file.delimitersGet(), OvString(u" \t\r\n"));
    EXPECT_TRUE(std::filesystem::exists(folder_.pathGet() / "f"));

    file.close();
    file.flagsSet(Flag::Append);
    EXPECT_EQ(file.flagsGet(), Flag::Append);
    EXPECT_FALSE(file.open());
}

TEST_F(OvFileTest, Positions) {
    folder_.fileMake("f", "0123456789");
    OvFile file(folder_.textGet("f"), Flag::Read);
    ASSERT_TRUE(file.open());
    EXPECT_EQ(file.offsetGet(), 0);
    EXPECT_EQ(file.seek(4), 4);
    EXPECT_EQ(file.seekRelative(0), 4);
    EXPECT_EQ(file.seekRelative(-3), 1);
    EXPECT_EQ(file.seekEnd(0), 10);
    EXPECT_EQ(file.seekEnd(5), 15);
    EXPECT_EQ(file.seek(100), 100);
    char byte = 0;
    EXPECT_EQ(file.dataReadRaw(&byte, 1), 0u);
    EXPECT_TRUE(file.eofGet());
    // A seek leaves eof as it was; the next transfer clears it.
    file.seek(0);
    EXPECT_TRUE(file.eofGet());
    EXPECT_EQ(file.dataReadRaw(&byte, 1), 1u);
    EXPECT_FALSE(file.eofGet());

    const OvException failure = ovThrownBy([&] { file.seek(std::uint64_t(1) << 63); });
    EXPECT_EQ(failure.codeGet(), std::uint32_t(EINVAL));
    EXPECT_EQ(failure.facilityGet(), OvException::facilityOs);
    EXPECT_EQ(failure.messageGet(), osErrorStringGet(EINVAL));
    EXPECT_EQ(file.recentErrorStringGet(),
              OvString(u"'") + folder_.textGet("f") + u"': " + osErrorStringGet(EINVAL));
    EXPECT_EQ(file.offsetGet(), 1);
}

TEST_F(OvFileTest, AppendStartsAtTheEnd) {
    folder_.fileMake("f", "abc");
    OvFile file(folder_.textGet("f"), Flag::Append);
    ASSERT_TRUE(file.open());
    EXPECT_EQ(file.offsetGet(), 3);
    file.writeAllAsString(u"de");
    file.close();
    EXPECT_EQ(folder_.fileRead("f"), "abcde");
}

TEST_F(OvFileTest, Length) {
    struct Case {
        std::uint64_t length;
        std::string content;
    } cases[] = {{2, "ab"}, {6, std::string("abcd\0\0", 6)}, {0, ""}};
    for (const Case& c : cases) {
        folder_.fileMake("f", "abcd");
        OvFile file(folder_.textGet("f"), Flag::Read | Flag::Write);
        ASSERT_TRUE(file.open());
        EXPECT_EQ(file.lengthGet(), 4u);
        file.lengthSet(c.length);
        EXPECT_EQ(file.lengthGet(), c.length);
        EXPECT_EQ(file.offsetGet(), static_cast<std::int64_t>(c.length));
        file.close();
        EXPECT_EQ(folder_.fileRead("f"), c.content);
    }
    OvFile reader(folder_.textGet("f"), Flag::Read);
    ASSERT_TRUE(reader.open());
    EXPECT_EQ(ovThrownMessage([&] { reader.lengthSet(1); }),
              OvString(u"Requested file operation requires write access"));
}

TEST_F(OvFileTest, CloseAndReopen) {
    folder_.fileMake("a", "A");
    folder_.fileMake("b", "B");
    OvFile file(folder_.textGet("a"), Flag::Read);
    file.close();
    ASSERT_TRUE(file.open());
    file.close();
    file.close();
    EXPECT_FALSE(file.openedGet());
    file.nameSet(folder_.textGet("b"));
    ASSERT_TRUE(file.open());
    EXPECT_EQ(file.readAllAsBinBuffer(), OvBinBuffer(reinterpret_cast<const ovU8*>("B"), 1));
}

TEST_F(OvFileTest, FailingCloseRaisesAndLeavesTheFileClosed) {
    const auto path = folder_.fileMake("f", "x");
    OvFile file(folder_.textGet("f"), Flag::Read);
    ASSERT_TRUE(file.open());
    ASSERT_EQ(::close(descriptorOf(path)), 0);
    const OvException failure = ovThrownBy([&] { file.close(); });
    EXPECT_EQ(failure.codeGet(), std::uint32_t(EBADF));
    EXPECT_FALSE(file.openedGet());
    EXPECT_EQ(file.recentErrorStringGet(),
              OvString(u"'") + folder_.textGet("f") + u"': " + osErrorStringGet(EBADF));
    file.close();
}

TEST_F(OvFileTest, FailingCloseInDestructorIsLogged) {
    const auto path = folder_.fileMake("f", "x");
    loggedTexts.clear();
    OvCoreHooks::logPosterSet(logRecord);
    {
        OvFile file(folder_.textGet("f"), Flag::Read);
        ASSERT_TRUE(file.open());
        ASSERT_EQ(::close(descriptorOf(path)), 0);
    }
    OvCoreHooks::logPosterSet(nullptr);
    EXPECT_EQ(loggedTexts, std::vector<OvString>{osErrorStringGet(EBADF)});
}

TEST_F(OvFileTest, Remove) {
    folder_.fileMake("f", "x");
    OvFile file(folder_.textGet("f"), Flag::Read);
    file.remove();
    EXPECT_FALSE(std::filesystem::exists(folder_.pathGet() / "f"));
    const OvException missing = ovThrownBy([&] { file.remove(); });
    EXPECT_EQ(missing.codeGet(), std::uint32_t(ENOENT));
    EXPECT_EQ(missing.facilityGet(), OvException::facilityOs);

    folder_.fileMake("g", "x");
    OvFile::remove(folder_.textGet("g"));
    EXPECT_FALSE(std::filesystem::exists(folder_.pathGet() / "g"));
    EXPECT_EQ(ovThrownBy([&] { OvFile::remove(folder_.textGet("g")); }).codeGet(),
              std::uint32_t(ENOENT));
}

TEST(OvFileName, PartsOfAPath) {
    struct Case {
        const char16_t* path;
        const char16_t* nameExt;
        const char16_t* name;
        const char16_t* ext;
    } cases[] = {
        {u"/home/u/data.csv", u"data.csv", u"data", u"csv"},
        {u"/home/u/README", u"README", u"README", u""},
        {u"archive.tar.gz", u"archive.tar.gz", u"archive.tar", u"gz"},
        {u"/etc/", u"etc", u"etc", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.path));
        EXPECT_EQ(OvFile::nameExtGet(c.path), OvString(c.nameExt));
        EXPECT_EQ(OvFile::nameGet(c.path), OvString(c.name));
        EXPECT_EQ(OvFile::extGet(c.path), OvString(c.ext));
    }
    EXPECT_EQ(
        ovThrownMessage([] { OvFile::nameGet(u"a/b/./c"); }),
        OvString(u"Current directory specifier '.' is valid only at the beginning of the path"));
}

} // namespace
