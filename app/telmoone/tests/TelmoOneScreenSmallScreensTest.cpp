// The screen in the main window on desktops smaller than it: the window stays on the screen and
// scrolls what the screen does not hold, the danger-level panel shown beside the screen too.
// ctest runs each suite in an entry of its own: SmallScreens on the offscreen platform's screens
// (see SmallScreens.h), and under a window manager the cases both families walk (see
// cases/WindowManagerCases.h) with the TelmoOne's own beside them.

#include "app/shell/testing/MainWindowTestSupport.h"
#include "app/shell/testing/SmallScreens.h"
#include "app/shell/testing/WindowManagerFit.h"
#include "app/shell/testing/WindowManagerView.h"
#include "app/shell/testing/cases/WindowManagerCases.h"
#include "app/telmoone/TFrameTelmoOne.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace {

// Those a screen smaller than the window's screen scrolls to. (The version shows with an
// instrument only, at the right end of the serial strip, above the save.)
constexpr std::initializer_list<const char*> scrolledTo = {
    "btnStartStop_", "txtDataRefreshPeriod_", "cbShowCpm_", "txtSerialNum_", "sliderVibro_", "lstThresholds_",
    "btnResetDose_", "btnApplySettings_", "btnMenu_", "btnShowUserManual_", "btnShowDangerousInfo_", "bmInfo_"};

} // namespace

shelltest::FamilyParts shelltest::familyPartsGet() {
    return {deviceFamily::telmoOne, &TFrameTelmoOne::make,
            [] {
                // One reading.
                return std::make_unique<DataFile>(
                    dataFileTypeTelmoOne, textTable{{u"1", u"15.12.2026", u"09:15:00", u"0.50", u"1.0", u"30"}, 6, 1},
                    u"100001-0643-000042");
            },
            scrolledTo};
}

namespace {

class SmallScreens : public ::testing::TestWithParam<shelltest::SmallScreen>, protected shelltest::FamilyFileStarts {};

// Mended: the window was cut at the screen's right edge: the alarm settings' save, the version
// and the danger-level button that opens and shuts the panel out of reach, the panel too.
TEST_P(SmallScreens, EveryControlIsWithinReach) {
    shelltest::everyControlReachedCheck(*this, file_->pathGet(), GetParam(), scrolledTo);
}

// Mended: opened again with its button, the panel beside the screen stayed off to the right, out
// of the scrolled view, until the user scrolled to it.
TEST_P(SmallScreens, ThePanelOpenedAgainScrollsIntoView) {
    const QRect area = QGuiApplication::screens().at(GetParam().index)->availableGeometry();
    placeWrite(QRect(area.topLeft() + QPoint(30, 20), QSize(640, 480)));
    shownStartWith(file_->pathGet(), [&](TFrmMain& window) {
        auto* button = ui::find<QAbstractButton>(&window, QStringLiteral("btnShowDangerousInfo_"));
        const auto* panel = ui::find<QWidget>(&window, QStringLiteral("layDangerousInfo_"));
        const auto* view = window.findChild<QScrollArea*>()->viewport();
        for (const char* press : {"shut", "opened"}) {
            SCOPED_TRACE(press);
            button->click();
            uitest::settle();
        }
        ASSERT_TRUE(panel->isVisible());
        // Across, where it was off; a screen lower than the panel scrolls it down too.
        const QRect shown(panel->mapTo(view, QPoint()), panel->size());
        EXPECT_TRUE(shown.left() >= 0 && shown.right() <= view->rect().right()) << "the panel at " << shown.x() << "," << shown.y() << " "
                                                   << shown.width() << "x" << shown.height() << " in a view of "
                                                   << view->width() << "x" << view->height();
    });
}

INSTANTIATE_TEST_SUITE_P(Desktops, SmallScreens, ::testing::ValuesIn(shelltest::smallScreens),
                         uitest::caseName<shelltest::SmallScreen>);

// Normal as the server has it too, at that width: Qt says the window is normal as soon as the
// program asks it, and a window manager may say so before it gives the window its size back.
::testing::AssertionResult normalWideSettled(const TFrmMain& window, int width) {
    return shelltest::windowSettled(window, "normal, " + std::to_string(width) + " px wide",
                                    [&](const shelltest::ManagedView& view) {
                                        return window.windowStateGet() == ui::WindowState::Normal &&
                                               !shelltest::isMaximisedIn(view) && shelltest::isSettled(window, view) &&
                                               view.inside.width() == width;
                                    });
}

// The danger-level panel opened or shut with its button, as the user does, where it is not as
// asked.
void panelShownSet(TFrmMain& window, bool shown) {
    if (ui::find<QWidget>(&window, QStringLiteral("layDangerousInfo_"))->isVisible() != shown) {
        ui::find<QAbstractButton>(&window, QStringLiteral("btnShowDangerousInfo_"))->click();
        uitest::settle();
    }
}

// Mended: the panel opened while the window was maximised took the minimum to the maximised
// window's width, which has no side borders: un-maximised, the frame reached past the screen.
// Mended: widened as it was restored, it was fitted where the restore's first step had it, the
// area's corner, and stood there (openbox, xfwm4, icewm), or as tall as the area (fluxbox on a
// small screen): the window manager gave the size back before it moved the window back.
TEST_F(WindowManagerFit, ThePanelOpenedWhileMaximisedLeavesTheUnMaximisedWindowOnTheScreen) {
    shownStartWith(file_->pathGet(), [&](TFrmMain& window) {
        ASSERT_TRUE(shelltest::normalOnTheArea(window));
        panelShownSet(window, false);
        ASSERT_TRUE(shelltest::normalOnTheArea(window));
        const QRect stoodFrame = shelltest::frameIn(shelltest::managedViewGet(window));
        window.showMaximized();
        ASSERT_TRUE(shelltest::maximisedOnTheArea(window));
        panelShownSet(window, true);
        window.showNormal();
        EXPECT_TRUE(shelltest::normalFromWhereItStood(window, stoodFrame));
        shelltest::everythingReachedCheck(window, scrolledTo);
    });
}

// Mended: as above, the window restarted maximised with the panel open.
TEST_F(WindowManagerFit, RestartedMaximisedWithThePanelOpenItUnMaximisesOnTheScreen) {
    shownStartWith(file_->pathGet(), [&](TFrmMain& window) {
        ASSERT_TRUE(shelltest::normalOnTheArea(window));
        panelShownSet(window, true);
        window.showMaximized();
        ASSERT_TRUE(shelltest::maximisedOnTheArea(window));
    });
    shownStartWith(file_->pathGet(), [&](TFrmMain& window) {
        ASSERT_TRUE(shelltest::maximisedOnTheArea(window));
        window.showNormal();
        EXPECT_TRUE(shelltest::normalOnTheArea(window));
        shelltest::everythingReachedCheck(window, scrolledTo);
    });
}

// Mended: un-maximised with the panel opened meanwhile, the window stayed at the width it had
// without the panel, the panel scrolled, under metacity, which frames it alike in both states.
// Kept: it stands anew at the wider width; maximised again and restarted, it un-maximises at
// that width, not a panel wider again.
TEST_F(WindowManagerFit, UnMaximisedAPanelWiderAndMaximisedAgainItIsRestartedAtTheWidthItStood) {
    if (shelltest::windowAreaGet().width() < 1280) {
        GTEST_SKIP() << "the screen has no room for the panel beside the window";
    }
    int openWidth = 0;
    shownStartWith(file_->pathGet(), [&](TFrmMain& window) {
        ASSERT_TRUE(shelltest::normalOnTheArea(window));
        openWidth = window.width();
        panelShownSet(window, false);
        window.showMaximized();
        ASSERT_TRUE(shelltest::maximisedOnTheArea(window));
        panelShownSet(window, true);
        window.showNormal();
        // Restored by the window manager, then widened by the program.
        ASSERT_TRUE(normalWideSettled(window, openWidth));
        window.showMaximized();
        ASSERT_TRUE(shelltest::maximisedOnTheArea(window));
    });
    shownStartWith(file_->pathGet(), [&](TFrmMain& window) {
        ASSERT_TRUE(shelltest::maximisedOnTheArea(window));
        window.showNormal();
        EXPECT_TRUE(normalWideSettled(window, openWidth));
    });
}

} // namespace
