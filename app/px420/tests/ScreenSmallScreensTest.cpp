// The screen in the main window on desktops smaller than it: the window stays on the screen and
// scrolls what the screen does not hold. ctest runs each suite in an entry of its own: SmallScreens
// on the offscreen platform's screens (see SmallScreens.h), and under a window manager the cases
// both families walk (see cases/WindowManagerCases.h) with the PX420's own beside them.

#include "app/data/px420table/px420SessionTable.h"
#include "app/px420/TFramePX420.h"
#include "app/px420/tests/Px420RoadTestSupport.h"
#include "app/shell/testing/MainWindowStarts.h"
#include "app/shell/testing/MainWindowTestSupport.h"
#include "app/shell/testing/SmallScreens.h"
#include "app/shell/testing/WindowManagerRoads.h"
#include "app/shell/testing/cases/WindowManagerCases.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <initializer_list>
#include <memory>

namespace {

// Those a screen smaller than the window's screen scrolls to.
constexpr std::initializer_list<const char*> scrolledTo = {
    "btnStartConnection_", "btnStartStop_", "btnDataDelete_", "txtLiveMax_", "txtDvcConnected_",
    "txtSerialNum_", "lblSettings_", "sliderSound_", "sliderAirThld_", "btnShowAdvancedSettings_",
    "btnTimeSync_", "btnMenu_", "btnDescrEdit_"};

} // namespace

shelltest::FamilyParts shelltest::familyPartsGet() {
    return {deviceFamily::px420, &TFramePX420::make,
            [] {
                return std::make_unique<Px420DataFile>(
                    px420TableBuild(px420roadtest::sessionOf(px420roadtest::seriesPoints(1, 4)), px420NativeFileKind),
                    u"010203-0643-001234");
            },
            scrolledTo};
}

namespace {

class SmallScreens : public ::testing::TestWithParam<shelltest::SmallScreen>, protected shelltest::FamilyFileStarts {};

// Mended: the window was cut at the screen's right edge and reached below its bottom edge: the
// connection state, the settings box with its switches and the clock button, the serial number
// out of reach.
TEST_P(SmallScreens, EveryControlIsWithinReach) {
    shelltest::everyControlReachedCheck(*this, file_->pathGet(), GetParam(), scrolledTo);
}

INSTANTIATE_TEST_SUITE_P(Desktops, SmallScreens, ::testing::ValuesIn(shelltest::smallScreens),
                         uitest::caseName<shelltest::SmallScreen>);

// On a scaled screen the PX420's screen fills the area, and every pager's move goes to its corner:
// a screen of less content leaves the window, and the plain one of its minimum, room to be placed
// (across, where a panel leaves less than the window's least height).
class WindowManagerRoadsWithRoom : public WindowManagerRoads {
protected:
    const shelltest::PanelScreens screens_{480, 0, 300};
};

// Kept: as above, the window and the plain one placed anywhere on the area.
TEST_P(WindowManagerRoadsWithRoom, TheWindowStandsWhereAPlainWindowDoes) {
    if (QGuiApplication::primaryScreen()->devicePixelRatio() == 1) {
        GTEST_SKIP() << "unscaled, the PX420's own screen leaves the window room";
    }
    constexpr int steps = 24;
    shelltest::roadWalk(*this, file_->pathGet(), GetParam(), steps);
}

INSTANTIATE_TEST_SUITE_P(WindowManagerFit, WindowManagerRoadsWithRoom, ::testing::ValuesIn(shelltest::roadSeeds),
                         shelltest::roadName);

} // namespace
