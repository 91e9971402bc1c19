// Standard folders on Linux: the XDG base folders, the XDG user folders from user-dirs.dirs,
// the home folder, the executable and the roots.

#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/system/OvPath.h"
#include "framework/system/OvXdgUserDirs.h"
#include "framework/system/tests/OvSystemTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {

class OvStandardFolders : public ::testing::Test {
protected:
    void SetUp() override {
        home_.emplace("HOME", folder_.pathGet().string());
        config_.emplace("XDG_CONFIG_HOME", std::nullopt);
        data_.emplace("XDG_DATA_HOME", std::nullopt);
    }

    OvTempFolder folder_;
    std::optional<OvEnvironmentOverride> home_;
    std::optional<OvEnvironmentOverride> config_;
    std::optional<OvEnvironmentOverride> data_;
};

TEST_F(OvStandardFolders, BaseFolders) {
    EXPECT_EQ(OvPath::stdHomeGet(), folder_.textGet());
    EXPECT_EQ(OvPath::stdAppDataGet(), folder_.textGet(".config"));
    EXPECT_EQ(OvPath::stdLocalAppDataGet(), folder_.textGet(".local/share"));

    const OvEnvironmentOverride config("XDG_CONFIG_HOME", std::string("/opt/conf/"));
    const OvEnvironmentOverride data("XDG_DATA_HOME", std::string("/opt/data"));
    EXPECT_EQ(OvPath::stdAppDataGet(), OvString(u"/opt/conf"));
    EXPECT_EQ(OvPath::stdLocalAppDataGet(), OvString(u"/opt/data"));

    // A relative setting is not a base folder and is passed over.
    const OvEnvironmentOverride relative("XDG_CONFIG_HOME", std::string("conf"));
    EXPECT_EQ(OvPath::stdAppDataGet(), folder_.textGet(".config"));
}

TEST_F(OvStandardFolders, HomeWithTrailingSeparatorOrUnset) {
    const OvEnvironmentOverride slashed("HOME", folder_.pathGet().string() + "//");
    EXPECT_EQ(OvPath::stdHomeGet(), folder_.textGet());
    const OvEnvironmentOverride unset("HOME", std::nullopt);
    // The account's home folder, as the password database gives it.
    EXPECT_FALSE(OvPath::stdHomeGet().empty());
    EXPECT_EQ(OvPath::stdHomeGet()[0], u'/');
}

TEST_F(OvStandardFolders, UserFolders) {
    using Getter = OvString (*)();
    struct Case {
        Getter get;
        std::string expected;
    } cases[] = {
        {&OvPath::stdDocsGet, "Docs"},
        {&OvPath::stdDownloadsGet, "/srv/incoming"},
        {&OvPath::stdPublicDocsGet, "My Public"},
        {&OvPath::stdPublicDownloadsGet, "My Public"},
    };
    std::filesystem::create_directories(folder_.pathGet() / ".config");
    folder_.fileMake(".config/user-dirs.dirs", "# written by xdg-user-dirs-update\n"
                                               "XDG_DOCUMENTS_DIR=\"$HOME/Old\"\n"
                                               "  XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n"
                                               "XDG_DOWNLOAD_DIR=\"/srv/incoming/\"\n"
                                               "XDG_PUBLICSHARE_DIR=\"$HOME/My\\ Public\"\n");
    for (const Case& c : cases) {
        const std::string expected =
            c.expected[0] == '/' ? c.expected : (folder_.pathGet() / c.expected).string();
        EXPECT_EQ(c.get(), OvString::fromUtf8(expected));
    }
    std::filesystem::remove(folder_.pathGet() / ".config" / "user-dirs.dirs");
    for (const Case& c : cases) {
        EXPECT_EQ(c.get(), folder_.textGet());
    }
}

TEST(OvXdgUserDirs, FolderFind) {
    struct Case {
        const char16_t* text;
        const char16_t* folder;
    } cases[] = {
        {u"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"", u"/h/Documents"},
        {u"XDG_DOCUMENTS_DIR=\"$HOME\"", u"/h"},
        {u"XDG_DOCUMENTS_DIR=\"/abs/d\"\n", u"/abs/d"},
        {u"XDG_DOCUMENTS_DIR=\"$HOMEX/d\"", u""},
        {u"XDG_DOCUMENTS_DIR=\"relative\"", u""},
        {u"XDG_DOCUMENTS_DIRX=\"/x\"", u""},
        {u"#XDG_DOCUMENTS_DIR=\"/x\"", u""},
        {u"XDG_DOCUMENTS_DIR=\"/a \\\"b\\\"\"", u"/a \"b\""},
        {u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.text));
        EXPECT_EQ(OvXdgUserDirs::folderFind(c.text, u"XDG_DOCUMENTS_DIR", u"/h"),
                  OvString(c.folder));
    }
}

TEST(OvStandardFolderFacts, ExecutableAndRoots) {
    EXPECT_EQ(OvPath::stdAppPathGet(),
              OvString::fromUtf8(std::filesystem::read_symlink("/proc/self/exe").string()));
    EXPECT_EQ(OvPath::stdSysRootGet(), OvString(u"/"));
    EXPECT_EQ(OvPath::stdDriveNamesGet(), ovTexts({u"/"}));
    EXPECT_EQ(OvPath::stdDataRootsGet(), OvPath::stdDriveNamesGet());
}

} // namespace
