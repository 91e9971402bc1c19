// The logo form's minimum time on screen: measured on a clock that cannot wrap, never waited
// for when the form was not shown, and never waited for without end.

#include "app/shell/TDmMain.h"
#include "app/shell/TFrmStartLogo.h"
#include "app/shell/testing/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <chrono>

namespace {

class StartLogo : public ::testing::Test {
protected:
    void SetUp() override { shelltest::eventsDrain(); }

    shelltest::TemporaryUserFolder folder_;
    // The start-up is not under test here: a wait the test runs must not start it.
    shelltest::StartupHeld startupHeld_;
};

TEST_F(StartLogo, CountsFromItsShowingAndIsMinusOneBefore) {
    shelltest::SteppingClock clock(10);
    TDmMain module(nullptr);
    TFrmStartLogo logo(&module);
    EXPECT_EQ(logo.shownMillisecondsGet(), -1);
    logo.splashShow();
    EXPECT_EQ(logo.shownMillisecondsGet(), 10);
    EXPECT_EQ(logo.shownMillisecondsGet(), 20);
}

TEST_F(StartLogo, AnAboutBoxAskedForAgainReplacesTheFirstOnlyAfterItsMinimum) {
    shelltest::SteppingClock clock(50);
    TDmMain module(nullptr);
    module.aboutShow();
    QPointer<TFrmStartLogo> first = module.startLogoGet();
    ASSERT_TRUE(first && first->isVisible());
    first->close();
    EXPECT_FALSE(first->isVisible()) << "closing hides the box";
    EXPECT_FALSE(first.isNull()) << "and keeps it";
    std::int64_t freedAt = 0;
    QObject::connect(first, &QObject::destroyed, [&] { freedAt = clock.now(); });
    const std::int64_t askedAt = clock.now();
    module.aboutShow();
    EXPECT_TRUE(first.isNull());
    EXPECT_GE(freedAt - askedAt, TDmMain::logoMinimumMilliseconds - 100);
    EXPECT_NE(module.startLogoGet(), nullptr);
}

TEST_F(StartLogo, AStoppedClockCannotHoldTheProgramLonger) {
    monotonicClock previous = monotonicClockSet([] { return std::int64_t{42}; });
    {
        TDmMain module(nullptr);
        module.aboutShow();
        const auto begun = std::chrono::steady_clock::now();
        module.startLogoRelease();
        EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(3));
        EXPECT_EQ(module.startLogoGet(), nullptr);
    }
    monotonicClockSet(std::move(previous));
}

} // namespace
