// The update binding finds the library in the program's own folders, whatever the program's run
// path and the library search make of its bare name: this program's run path names neither
// folder, as a sanitizer's dlopen ignores the run path of the program that asks.

#include "framework/gui/OvAutoUpdater.h"
#include "framework/gui/tests/FakeUpdateLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace {

// Where a library lies, relative to the program's folder.
struct LocationCase {
    const char* name;
    const char* folder;
};

void PrintTo(const LocationCase& each, std::ostream* out) {
    *out << each.name;
}

const LocationCase locationCases[] = {
    {"InstalledLibraryFolder", TELMOLAB_INSTALLED_LIBRARY_FOLDER},
    {"BesideTheProgramAsInTheBuildTree", "."},
};

std::filesystem::path placeOf(const LocationCase& location) {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    return (program.parent_path() / location.folder / OvString::toUtf8(OvAutoUpdater::libraryName))
        .lexically_normal();
}

// Puts the complete stand-in into the case's folder only, for the test's length.
class LibraryInTheProgramsFolder : public ::testing::TestWithParam<LocationCase> {
protected:
    void SetUp() override {
        // A run that ended early may have left a stand-in in another case's folder.
        for (const LocationCase& each : locationCases) {
            std::filesystem::remove(placeOf(each));
        }
        ASSERT_FALSE(updateLibraryResident());
        std::filesystem::create_directories(place_.parent_path());
        std::filesystem::copy_file(std::filesystem::path(OV_FAKE_UPDATE_FOLDER) / "complete" /
                                       OvString::toUtf8(OvAutoUpdater::libraryName),
                                   place_);
    }

    void TearDown() override { std::filesystem::remove(place_); }

    const std::filesystem::path place_ = placeOf(GetParam());
};

TEST_P(LibraryInTheProgramsFolder, IsFoundAndServes) {
    const OvAutoUpdater updater(u"Vardo-Instruments", u"Telmovia", u"1.3");
    EXPECT_TRUE(updater.isActive());
}

INSTANTIATE_TEST_SUITE_P(OvAutoUpdater, LibraryInTheProgramsFolder, ::testing::ValuesIn(locationCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
