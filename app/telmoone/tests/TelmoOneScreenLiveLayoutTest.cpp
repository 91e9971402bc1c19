// The value tiles and the refresh row stay whole on the screen at each width it is given, made
// narrower or wider with no reading coming to lay anything out again.

#include "app/telmoone/tests/TelmoOneScreenTestSupport.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <QSize>

namespace {

using telmoonetest::ScreenFixture;

class ScreenLiveLayout : public ::testing::Test {
protected:
    void SetUp() override { fixture_.make(nullptr, screenMode::dataFile).show(); }

    ScreenFixture fixture_;
};

TEST_F(ScreenLiveLayout, KeepsTheTilesAndTheRefreshRowWholeAtEachWidth) {
    TFrameTelmoOne& screen = fixture_.screen();
    for (const QSize size : {QSize(1600, 700), QSize(TFrameTelmoOne::contentMinimumWidth, 620), QSize(1000, 700),
                             QSize(1600, 700)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        screen.resize(size);
        uitest::settle();
        for (const char* name : {"cbShowActivity_", "txtActivityVal_", "cbShowDose_", "txtDoseVal_", "cbShowCpm_",
                                 "txtCpmVal_", "btnStartStop_", "lblRefreshPeriod_", "txtDataRefreshPeriod_",
                                 "lblRefreshPeriodSec_"}) {
            const auto* control = fixture_.control<QWidget>(name);
            const QRect placed(control->mapTo(&screen, QPoint()), control->size());
            EXPECT_TRUE(screen.rect().contains(placed)) << name << " at " << placed.x() << "," << placed.y();
        }
    }
}

} // namespace
