// File-system operations of OvPath: existence tests, folder creation, removal and the current
// folder, and the road to a settings file from the application-data folder.

#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/system/OvFile.h"
#include "framework/system/OvFileFlag.h"
#include "framework/system/OvPath.h"
#include "framework/system/OvPathFlag.h"
#include "framework/system/tests/OvSystemTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using F = OvReflection::OvPathFlag;
namespace fs = std::filesystem;

class OvPathFileSystem : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.fileMake("file.txt", "x");
        fs::create_directories(folder_.pathGet() / "dir" / "sub");
    }

    OvTempFolder folder_;
};

TEST_F(OvPathFileSystem, ExistenceTests) {
    struct Case {
        std::string relative;
        bool exists;
        bool fileExists;
        bool dirExists;
    } cases[] = {
        {"file.txt", true, true, false},         {"dir", true, false, true},
        {"missing", false, false, false},        {"missing/below", false, false, false},
        {"file.txt/below", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        const OvString text = folder_.textGet(c.relative);
        EXPECT_EQ(OvPath::exists(text, OvString()), c.exists);
        EXPECT_EQ(OvPath::fileExists(text, OvString()), c.fileExists);
        EXPECT_EQ(OvPath::dirExists(text, OvString()), c.dirExists);
        EXPECT_EQ(OvPath::createFromPath(text).exists(OvString()), c.exists);
    }
    // The member forms answer from the value's parts before asking the system.
    EXPECT_FALSE(OvPath::createFromPath(folder_.textGet("file.txt")).fileExists(OvString()));
    EXPECT_FALSE(OvPath::createFromFilePath(folder_.textGet("dir")).dirExists(OvString()));
    EXPECT_FALSE(OvPath::fileExists(u"/", OvString()));
    EXPECT_TRUE(OvPath::dirExists(u"/", OvString()));
}

TEST_F(OvPathFileSystem, ExistenceFailuresRaise) {
    fs::create_symlink("loop", folder_.pathGet() / "loop");
    struct Case {
        OvString text;
        int code;
    } cases[] = {
        {folder_.textGet("loop"), ELOOP},
        {folder_.textGet(std::string(300, 'n')), ENAMETOOLONG},
    };
    using Test = bool (*)(const OvString&, const OvString&);
    const Test tests[] = {&OvPath::exists, &OvPath::fileExists, &OvPath::dirExists};
    for (const Case& c : cases) {
        for (const Test test : tests) {
            const OvException failure = ovThrownBy([&] { test(c.text, OvString()); });
            EXPECT_EQ(failure.codeGet(), std::uint32_t(c.code));
            EXPECT_EQ(failure.facilityGet(), OvException::facilityOs);
        }
    }
}

TEST_F(OvPathFileSystem, RelativeTextsUseTheBaseOrTheCurrentFolder) {
    EXPECT_TRUE(OvPath::exists(u"dir/sub", folder_.textGet()));
    EXPECT_TRUE(OvPath::fileExists(u"../file.txt", folder_.textGet("dir")));
    const OvCurrentFolderOverride current(folder_.pathGet() / "dir");
    EXPECT_TRUE(OvPath::dirExists(u"sub", OvString()));
    OvPath::pathCreate(u"new/deep", OvString());
    EXPECT_TRUE(fs::is_directory(folder_.pathGet() / "dir" / "new" / "deep"));
}

TEST_F(OvPathFileSystem, Variables) {
    const OvEnvironmentOverride top("OV_TEST_TOP", folder_.pathGet().string());
    EXPECT_TRUE(OvPath::fileExists(u"$OV_TEST_TOP/file.txt", OvString()));
    OvPath::pathCreate(u"$OV_TEST_TOP/made", OvString());
    EXPECT_TRUE(fs::is_directory(folder_.pathGet() / "made"));
}

TEST_F(OvPathFileSystem, PathCreate) {
    OvPath::pathCreate(folder_.textGet("a/b/c"), OvString());
    EXPECT_TRUE(fs::is_directory(folder_.pathGet() / "a" / "b" / "c"));
    // Again, with every folder there already.
    OvPath::pathCreate(folder_.textGet("a/b/c"), OvString());
    OvPath::pathCreate(u"/", OvString());
    // The member form takes the file part as a folder too.
    OvPath::createFromFilePath(folder_.textGet("x/name.ext")).pathCreate(OvString());
    EXPECT_TRUE(fs::is_directory(folder_.pathGet() / "x" / "name.ext"));
}

TEST_F(OvPathFileSystem, PathCreateRefusesAFileInTheWay) {
    struct Case {
        std::string relative;
        int code;
    } cases[] = {{"file.txt", ENOTDIR}, {"file.txt/below", ENOTDIR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        const OvException failure =
            ovThrownBy([&] { OvPath::pathCreate(folder_.textGet(c.relative), OvString()); });
        EXPECT_EQ(failure.codeGet(), std::uint32_t(c.code));
        EXPECT_EQ(failure.facilityGet(), OvException::facilityOs);
    }
    EXPECT_TRUE(fs::is_regular_file(folder_.pathGet() / "file.txt"));
}

TEST_F(OvPathFileSystem, Removal) {
    OvPath::fileRemove(folder_.textGet("file.txt"));
    EXPECT_FALSE(fs::exists(folder_.pathGet() / "file.txt"));
    OvPath::dirRemove(folder_.textGet("dir/sub"));
    EXPECT_FALSE(fs::exists(folder_.pathGet() / "dir" / "sub"));
    folder_.fileMake("dir/kept", "x");
    struct Case {
        std::function<void()> call;
        int code;
    } cases[] = {
        {[&] { OvPath::fileRemove(folder_.textGet("file.txt")); }, ENOENT},
        {[&] { OvPath::dirRemove(folder_.textGet("dir")); }, ENOTEMPTY},
        {[&] { OvPath::dirRemove(folder_.textGet("missing")); }, ENOENT},
    };
    for (const Case& c : cases) {
        const OvException failure = ovThrownBy(c.call);
        EXPECT_EQ(failure.codeGet(), std::uint32_t(c.code));
        EXPECT_EQ(failure.facilityGet(), OvException::facilityOs);
    }
}

TEST_F(OvPathFileSystem, CurrentFolder) {
    const OvString before = OvPath::cwdGet();
    {
        const OvCurrentFolderOverride restore(fs::current_path());
        OvPath::cwdSet(folder_.textGet("dir"));
        EXPECT_EQ(OvPath::cwdGet(), folder_.textGet("dir"));
        OvPath::cwdSet(u"sub");
        EXPECT_EQ(OvPath::cwdGet(), folder_.textGet("dir/sub"));
        const OvException failure = ovThrownBy([] { OvPath::cwdSet(u"no-such-folder"); });
        EXPECT_EQ(failure.codeGet(), std::uint32_t(ENOENT));
        EXPECT_EQ(OvPath::cwdGet(), folder_.textGet("dir/sub"));
    }
    EXPECT_EQ(OvPath::cwdGet(), before);
}

TEST_F(OvPathFileSystem, LongCurrentFolderComesWhole) {
    fs::path deep = folder_.pathGet();
    while (deep.string().size() < 600) {
        deep /= std::string(40, 'd');
    }
    fs::create_directories(deep);
    const OvCurrentFolderOverride current(deep);
    EXPECT_EQ(OvPath::cwdGet(), OvString::fromUtf8(deep.string()));
}

TEST_F(OvPathFileSystem, SettingsRoad) {
    const OvEnvironmentOverride home("HOME", folder_.pathGet().string());
    const OvEnvironmentOverride config("XDG_CONFIG_HOME", std::nullopt);
    OvPath settings = OvPath::createFromPath(OvPath::stdAppDataGet());
    settings.dirAppend(u"Maker");
    settings.dirAppend(u"TelmoLab");
    EXPECT_FALSE(settings.exists(OvString()));
    OvPath::pathCreate(settings.pathGet(F::Default, OvString()), OvString());
    EXPECT_TRUE(settings.exists(OvString()));
    settings.fileNameSet(u"appSettings");
    settings.fileExtSet(u"xml");
    const OvString file = settings.pathGet(F::Default, OvString());
    EXPECT_EQ(file, folder_.textGet(".config/Maker/TelmoLab/appSettings.xml"));
    EXPECT_FALSE(OvPath::fileExists(file, OvString()));

    OvFile::contentsReplace(file, OvBinBuffer(reinterpret_cast<const ovU8*>("<a/>"), 4));
    EXPECT_TRUE(OvPath::fileExists(file, OvString()));
    OvFile reader(file, OvReflection::OvFileFlag::Read | OvReflection::OvFileFlag::Exclusive |
                            OvReflection::OvFileFlag::Text);
    ASSERT_TRUE(reader.open());
    EXPECT_EQ(reader.readAllAsString(), OvString(u"<a/>"));
}

} // namespace
