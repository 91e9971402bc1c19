#include "app/data/services/appFolders.h"
#include "app/data/services/systemLanguage.h"

#include "framework/core/Exception.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::string utf8(const OvString& text) {
    return OvString::toUtf8(text);
}

// Points the XDG configuration folder at a fresh temporary folder for one test.
class UserDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("telmolab-folders-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        ::setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path root_;
};

} // namespace

TEST(ExeFolder, IsTheTestProgramsFolderWithATrailingSeparator) {
    const std::string folder = utf8(exeFolderGet());
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(folder, program.parent_path().string() + "/");
}

// One test, not two: the installed folder it makes beside the test program would be seen by a
// neighbour running at the same time.
TEST(ProgramDataFolder, IsTheInstalledDataFolderWhenThereElseTheExecutablesFolder) {
    const std::filesystem::path exeFolder = std::filesystem::path(utf8(exeFolderGet()));
    const std::filesystem::path installed = (exeFolder / TELMOLAB_INSTALLED_DATA_FOLDER).lexically_normal();
    ASSERT_FALSE(std::filesystem::exists(installed));
    EXPECT_EQ(programDataFolderGet(), exeFolderGet()) << "the build tree";

    // The first folder of the installed path that is missing, removed again at the end.
    std::filesystem::path made = installed;
    while (!std::filesystem::exists(made.parent_path())) {
        made = made.parent_path();
    }
    std::filesystem::create_directories(installed);
    EXPECT_EQ(utf8(programDataFolderGet()), (installed / "").string()) << "installed";
    std::filesystem::remove_all(made);
}

TEST_F(UserDataFolder, SettingsFileLiesInTheMakersAndProgramsFolderWhichIsMade) {
    const std::string path = utf8(userDataXmlPathGet(u"appSettings"));
    EXPECT_EQ(path, (root_ / "VELNIK-TOR" / "Telmovia" / "appSettings.xml").string());
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "VELNIK-TOR" / "Telmovia"));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(UserDataFolder, AnyExtensionIsAppended) {
    EXPECT_EQ(utf8(userDataPathGet(u"updater", u"dat")), (root_ / "VELNIK-TOR" / "Telmovia" / "updater.dat").string());
}

TEST_F(UserDataFolder, ANameWithAnInvalidSymbolIsRefusedAfterTheFoldersAreMade) {
    // Linux names may hold anything but the separator.
    EXPECT_THROW(userDataXmlPathGet(u"app/Settings"), Exception);
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "VELNIK-TOR" / "Telmovia"));
}

TEST(SystemLanguage, IsTheLanguageCodeOfTheSessionsLocale) {
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {"ru_RU.UTF-8", "en_GB.UTF-8", "ru"},
        {nullptr, "de_DE.UTF-8", "de"},
        {nullptr, "C", "en"},
    };
    for (const Case& c : cases) {
        c.lcAll != nullptr ? ::setenv("LC_ALL", c.lcAll, 1) : ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        ::setenv("LANG", c.lang, 1);
        EXPECT_EQ(utf8(systemLanguageGet()), c.expected) << c.lang;
    }
    ::unsetenv("LC_ALL");
}
