// The screen in the main window on desktops smaller than it (see SmallScreens.h; ctest runs this
// suite in an entry of its own on those screens): the window stays on the screen and scrolls
// what the screen does not hold, the danger-level panel shown beside the screen too.

#include "app/devices/testing/DeviceTestSupport.h"
#include "app/shell/TDmResources.h"
#include "app/shell/testing/MainWindowStarts.h"
#include "app/shell/testing/MainWindowTestSupport.h"
#include "app/shell/testing/SmallScreens.h"
#include "app/telmoone/TFrameTelmoOne.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {

class SmallScreens : public ::testing::TestWithParam<shelltest::SmallScreen>, protected shelltest::MainWindowStarts {
protected:
    SmallScreens() { devicetest::classesRegister(); }

    TDmResources resources_{nullptr};
    const shelltest::ScreensMade made_{deviceFamily::telmoOne, &TFrameTelmoOne::make};
    // One reading.
    const shelltest::DataFile file_{dataFileTypeTelmoOne,
                                    textTable{{u"1", u"15.12.2026", u"09:15:00", u"0.50", u"1.0", u"30"}, 6, 1},
                                    u"100001-0643-000042"};
};

// Mended: the window was cut at the screen's right edge: the alarm settings' save, the version
// and the danger-level button that opens and shuts the panel out of reach, the panel too. (The
// version shows with an instrument only, at the right end of the serial strip, above the save.)
TEST_P(SmallScreens, EveryControlIsWithinReach) {
    shelltest::everyControlReachedCheck(*this, file_.pathGet(), GetParam(),
                                        {"btnStartStop_", "txtDataRefreshPeriod_", "cbShowCpm_", "txtSerialNum_",
                                         "sliderVibro_", "lstThresholds_", "btnResetDose_",
                                         "btnApplySettings_", "btnMenu_", "btnShowUserManual_",
                                         "btnShowDangerousInfo_", "bmInfo_"});
}

INSTANTIATE_TEST_SUITE_P(Desktops, SmallScreens, ::testing::ValuesIn(shelltest::smallScreens),
                         uitest::caseName<shelltest::SmallScreen>);

} // namespace
