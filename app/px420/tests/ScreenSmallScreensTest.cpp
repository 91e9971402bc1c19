// The screen in the main window on desktops smaller than it (see SmallScreens.h; ctest runs this
// suite in an entry of its own on those screens): the window stays on the screen and scrolls
// what the screen does not hold.

#include "app/data/px420table/px420SessionTable.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "app/px420/TFramePX420.h"
#include "app/px420/tests/Px420RoadTestSupport.h"
#include "app/shell/TDmResources.h"
#include "app/shell/testing/MainWindowStarts.h"
#include "app/shell/testing/MainWindowTestSupport.h"
#include "app/shell/testing/SmallScreens.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {

class SmallScreens : public ::testing::TestWithParam<shelltest::SmallScreen>, protected shelltest::MainWindowStarts {
protected:
    SmallScreens() { devicetest::classesRegister(); }

    TDmResources resources_{nullptr};
    const shelltest::ScreensMade made_{deviceFamily::px420, &TFramePX420::make};
    const shelltest::Px420DataFile file_{
        px420TableBuild(px420roadtest::sessionOf(px420roadtest::seriesPoints(1, 4)), px420NativeFileKind),
        u"010203-0643-001234"};
};

// Mended: the window was cut at the screen's right edge and reached below its bottom edge: the
// connection state, the settings box with its switches and the clock button, the serial number
// out of reach.
TEST_P(SmallScreens, EveryControlIsWithinReach) {
    shelltest::everyControlReachedCheck(*this, file_.pathGet(), GetParam(),
                                        {"btnStartConnection_", "btnStartStop_", "btnDataDelete_", "txtLiveMax_",
                                         "txtDvcConnected_", "txtSerialNum_", "lblSettings_", "sliderSound_",
                                         "sliderAirThld_", "btnShowAdvancedSettings_", "btnTimeSync_", "btnMenu_",
                                         "btnDescrEdit_"});
}

INSTANTIATE_TEST_SUITE_P(Desktops, SmallScreens, ::testing::ValuesIn(shelltest::smallScreens),
                         uitest::caseName<shelltest::SmallScreen>);

} // namespace
