#pragma once
// The cases both families' main windows walk alike under a window manager: their fixtures, and
// the starts of the main window with one family's screen on a data file of that family. Each
// family's test program links the cases and says what its family gives them (familyPartsGet).

#include "app/devices/testing/DeviceTestSupport.h"
#include "app/shell/TDmResources.h"
#include "app/shell/deviceScreen.h"
#include "app/shell/testing/MainWindowStarts.h"
#include "app/shell/testing/MainWindowTestSupport.h"
#include "app/shell/testing/WindowManagerFit.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>

namespace shelltest {

struct FamilyParts {
    deviceFamily family;
    deviceScreenMaker maker;
    // The data file the window opens, made anew for each case.
    std::function<std::unique_ptr<DataFile>()> fileMake;
    // The controls a screen smaller than the window's screen scrolls to.
    std::initializer_list<const char*> scrolledTo;
};

// Defined by each family's test program.
FamilyParts familyPartsGet();

class FamilyFileStarts : protected MainWindowStarts {
protected:
    FamilyFileStarts()
        : parts_(familyPartsGet()), made_(parts_.family, parts_.maker), file_(parts_.fileMake()) {
        devicetest::classesRegister();
    }

    const FamilyParts parts_;
    TDmResources resources_{nullptr};
    const ScreensMade made_;
    const std::unique_ptr<DataFile> file_;
};

} // namespace shelltest

class WindowManagerFit : public ::testing::Test, protected shelltest::FamilyFileStarts {};

class WindowManagerUnmaximise : public ::testing::TestWithParam<shelltest::UnmaximiseWay>,
                                protected shelltest::FamilyFileStarts {};

class WindowManagerMinimised : public ::testing::TestWithParam<shelltest::MinimisedClose>,
                               protected shelltest::FamilyFileStarts {};

class WindowManagerRoads : public ::testing::TestWithParam<unsigned>, protected shelltest::FamilyFileStarts {};

class WindowManagerRoadsOfAPager : public ::testing::Test, protected shelltest::FamilyFileStarts {};

class TwoMonitors : public ::testing::Test, protected shelltest::FamilyFileStarts {};
