// Whole-file replacement through a temporary file: the new content, kept permissions, an
// untouched old file with no temporary left behind when the save fails, symbolic links that
// stay links, and the temporaries of killed saves removed.

#include "framework/core/OvCoreHooks.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/reflection/OvVariant.h"
#include "framework/system/OvFile.h"
#include "framework/system/tests/OvSystemTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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

std::set<std::string> entryNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// The id of a process that has ended and been reaped.
pid_t endedProcessId() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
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

// What the child of the test below reports through its exit status.
enum class UnflushedSave { saved = 0, threw = 1, contentsWrong = 2, notLogged = 3, noUser = 4 };

std::string loggedLine;

void lineKeep(std::int32_t, const OvString& text, const OvVariant&) {
    loggedLine = OvString::toUtf8(text);
}

// Runs in a child process: as a user that may write into the folder but not read it, so the
// folder cannot be opened to be flushed after the rename.
UnflushedSave unreadableFolderSave(const OvTempFolder& scratch) {
    const fs::path folder = scratch.pathGet() / "saves";
    constexpr uid_t nobody = 65534;
    if (::geteuid() == 0 && (::chown(folder.c_str(), nobody, nobody) != 0 ||
                             ::setgid(nobody) != 0 || ::setuid(nobody) != 0)) {
        return UnflushedSave::noUser;
    }
    fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
    OvCoreHooks::logPosterSet(&lineKeep);
    try {
        OvFile::contentsReplace(OvString::fromUtf8((folder / "s.xml").string()), bytesOf("new"));
    } catch (const OvException&) {
        return UnflushedSave::threw;
    }
    fs::permissions(folder, fs::perms::owner_all);
    if (scratch.fileRead("saves/s.xml") != "new") {
        return UnflushedSave::contentsWrong;
    }
    return loggedLine.find("not flushed") == std::string::npos ? UnflushedSave::notLogged
                                                               : UnflushedSave::saved;
}

TEST(OvFileReplace, AFolderThatCannotBeFlushedAfterTheRenameIsLoggedNotRaised) {
    OvTempFolder folder;
    fs::create_directory(folder.pathGet() / "saves");
    fs::permissions(folder.pathGet(), fs::perms::all);
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(static_cast<int>(unreadableFolderSave(folder)));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == static_cast<int>(UnflushedSave::noUser)) {
        GTEST_SKIP() << "no other user to save as";
    }
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(UnflushedSave::saved));
}

} // namespace

namespace {

TEST(OvFileReplace, RemovesOnlyTheTemporariesThatKilledSavesOfTheSameFileLeft) {
    OvTempFolder folder;
    const std::string ended = std::to_string(endedProcessId());
    const std::string running = std::to_string(::getppid());
    const std::string own = std::to_string(::getpid());
    const std::set<std::string> kept = {
        "s.xml",
        // Saves that may still be running, here or in another process.
        "s.xml." + running + ".0.tmp",
        "s.xml." + own + ".7.tmp",
        // Another file's temporary, and names outside the pattern.
        "t.xml." + ended + ".0.tmp",
        "s.xml.bak",
        "s.xml." + ended + ".tmp",
        "s.xml." + ended + ".x.tmp",
        "s.xml.-" + ended + ".0.tmp",
        "s.xml." + ended + ".0.tmp.old",
    };
    for (const std::string& name : kept) {
        folder.fileMake(name, "kept");
    }
    folder.fileMake("s.xml." + ended + ".0.tmp", "stale");
    folder.fileMake("s.xml." + ended + ".12.tmp", "stale");
    OvFile::contentsReplace(folder.textGet("s.xml"), bytesOf("new"));
    EXPECT_EQ(entryNames(folder.pathGet()), kept);
    EXPECT_EQ(folder.fileRead("s.xml"), "new");
}

// Regular files below the folder, at any depth; links are not counted.
std::size_t regularFileCount(const fs::path& folder) {
    std::size_t count = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        count += entry.is_regular_file() && !entry.is_symlink() ? 1 : 0;
    }
    return count;
}

TEST(OvFileReplace, SymbolicLinksStayLinksAndTheirTargetTakesTheContent) {
    const struct {
        const char* name;
        // What each link holds, from the saved path "link/s.xml" on; a leading slash is the
        // test folder's.
        std::vector<std::string> chain;
        const char* target;
    } cases[] = {
        {"link beside its target", {"settings.xml"}, "link/settings.xml"},
        {"link into another folder", {"../real/settings.xml"}, "real/settings.xml"},
        {"link to a link", {"hop", "../real/settings.xml"}, "real/settings.xml"},
        {"absolute link", {"/real/settings.xml"}, "real/settings.xml"},
    };
    for (const auto& links : cases) {
        SCOPED_TRACE(links.name);
        OvTempFolder folder;
        fs::create_directories(folder.pathGet() / "real");
        fs::create_directories(folder.pathGet() / "link");
        const fs::path saved = folder.pathGet() / "link" / "s.xml";
        fs::path link = saved;
        for (const std::string& held : links.chain) {
            const std::string to = held.starts_with('/') ? folder.pathGet().string() + held : held;
            fs::create_symlink(to, link);
            link = link.parent_path() / to;
        }
        const fs::path target = folder.pathGet() / links.target;
        // The first save creates the target, the second replaces it and keeps its mode.
        OvFile::contentsReplace(OvString::fromUtf8(saved.string()), bytesOf("first"));
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
        OvFile::contentsReplace(OvString::fromUtf8(saved.string()), bytesOf("second"));
        EXPECT_TRUE(fs::is_symlink(saved));
        EXPECT_EQ(folder.fileRead(links.target), "second");
        EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(regularFileCount(folder.pathGet()), 1u);
    }
}

TEST(OvFileReplace, LinksThatLoopRaiseAndWriteNothing) {
    OvTempFolder folder;
    fs::create_symlink("b", folder.pathGet() / "a");
    fs::create_symlink("a", folder.pathGet() / "b");
    EXPECT_EQ(
        ovThrownBy([&] { OvFile::contentsReplace(folder.textGet("a"), bytesOf("x")); }).codeGet(),
        std::uint32_t(ELOOP));
    EXPECT_EQ(entryCount(folder.pathGet()), 2u);
}

} // namespace
