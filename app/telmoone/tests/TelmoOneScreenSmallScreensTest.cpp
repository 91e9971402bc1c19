// The screen in the main window on desktops smaller than it: the window stays on the screen and
// scrolls what the screen does not hold, the danger-level panel shown beside the screen too.
// ctest runs each suite in an entry of its own: SmallScreens on the offscreen platform's screens
// (see SmallScreens.h), WindowManagerFit under a window manager (see WindowManagerFit.h),
// TwoMonitors under one on a wide monitor and a shorter one (see WindowManagerMonitors.h).

#include "app/devices/testing/DeviceTestSupport.h"
#include "app/shell/TDmResources.h"
#include "app/shell/testing/MainWindowStarts.h"
#include "app/shell/testing/MainWindowTestSupport.h"
#include "app/shell/testing/SmallScreens.h"
#include "app/shell/testing/WindowManagerFit.h"
#include "app/shell/testing/WindowManagerMonitors.h"
#include "app/shell/testing/WindowManagerRoads.h"
#include "app/telmoone/TFrameTelmoOne.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <string>

namespace {

// Those a screen smaller than the window's screen scrolls to. (The version shows with an
// instrument only, at the right end of the serial strip, above the save.)
constexpr std::initializer_list<const char*> scrolledTo = {
    "btnStartStop_", "txtDataRefreshPeriod_", "cbShowCpm_", "txtSerialNum_", "sliderVibro_", "lstThresholds_",
    "btnResetDose_", "btnApplySettings_", "btnMenu_", "btnShowUserManual_", "btnShowDangerousInfo_", "bmInfo_"};

class TelmoOneDataFileStarts : protected shelltest::MainWindowStarts {
protected:
    TelmoOneDataFileStarts() { devicetest::classesRegister(); }

    TDmResources resources_{nullptr};
    const shelltest::ScreensMade made_{deviceFamily::telmoOne, &TFrameTelmoOne::make};
    // One reading.
    const shelltest::DataFile file_{dataFileTypeTelmoOne,
                                    textTable{{u"1", u"15.12.2026", u"09:15:00", u"0.50", u"1.0", u"30"}, 6, 1},
                                    u"100001-0643-000042"};
};

class SmallScreens : public ::testing::TestWithParam<shelltest::SmallScreen>, protected TelmoOneDataFileStarts {};

// Mended: the window was cut at the screen's right edge: the alarm settings' save, the version
// and the danger-level button that opens and shuts the panel out of reach, the panel too.
TEST_P(SmallScreens, EveryControlIsWithinReach) {
    shelltest::everyControlReachedCheck(*this, file_.pathGet(), GetParam(), scrolledTo);
}

// Mended: opened again with its button, the panel beside the screen stayed off to the right, out
// of the scrolled view, until the user scrolled to it.
TEST_P(SmallScreens, ThePanelOpenedAgainScrollsIntoView) {
    const QRect area = QGuiApplication::screens().at(GetParam().index)->availableGeometry();
    placeWrite(QRect(area.topLeft() + QPoint(30, 20), QSize(640, 480)));
    shownStartWith(file_.pathGet(), [&](TFrmMain& window) {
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

class WindowManagerFit : public ::testing::Test, protected TelmoOneDataFileStarts {
protected:
    // Normal as the server has it too, at that width: Qt says the window is normal as soon as the
    // program asks it, and a window manager may say so before it gives the window its size back.
    static ::testing::AssertionResult normalWideSettled(const TFrmMain& window, int width) {
        return shelltest::windowSettled(window, "normal, " + std::to_string(width) + " px wide",
                                        [&](const shelltest::ManagedView& view) {
                                            return window.windowStateGet() == ui::WindowState::Normal &&
                                                   !shelltest::isMaximisedIn(view) &&
                                                   shelltest::isSettled(window, view) && view.inside.width() == width;
                                        });
    }

    // The danger-level panel opened or shut with its button, as the user does, where it is not
    // as asked.
    static void panelShownSet(TFrmMain& window, bool shown) {
        if (ui::find<QWidget>(&window, QStringLiteral("layDangerousInfo_"))->isVisible() != shown) {
            ui::find<QAbstractButton>(&window, QStringLiteral("btnShowDangerousInfo_"))->click();
            uitest::settle();
        }
    }
};

// Mended: the window manager's own un-maximise ended at the screen's size, where a window manager
// makes the window maximised before it says so (xfwm4, icewm).
TEST_F(WindowManagerFit, TenQuickMaximiseTogglesEndWhereItStood) {
    shelltest::quickTogglesCheck(*this, file_.pathGet());
}

// Kept: a maximised window dragged by its title bar is un-maximised by the window manager
// (xfwm4, metacity). Where the window had kept the maximised size as its normal one (mended
// above), it moved at the screen's size.
TEST_F(WindowManagerFit, DraggedByTheTitleBarWhileMaximisedItTakesItsSizeBack) {
    shelltest::maximisedDragCheck(*this, file_.pathGet());
}

// Kept: a drag by the title bar moves the window at its size, also where it fills the screen.
TEST_F(WindowManagerFit, DraggedByTheTitleBarItKeepsItsSize) {
    shelltest::titleBarDragCheck(*this, file_.pathGet());
}

// Kept: a place the window stood at a while is no step of the maximise after, though it spans
// the area as a step does; taken for one, the window closed maximised saved the place before,
// and un-maximised went there.
TEST_F(WindowManagerFit, MadeAsTallAsTheAreaAndClosedMaximisedItUnMaximisesWhereItStood) {
    shelltest::asTallAsTheAreaRestartCheck(*this, file_.pathGet());
}

class WindowManagerUnmaximise : public ::testing::TestWithParam<shelltest::UnmaximiseWay>,
                                protected TelmoOneDataFileStarts {};

// Mended: as above.
TEST_P(WindowManagerUnmaximise, ItGoesBackWhereItStood) {
    shelltest::unmaximiseCheck(*this, file_.pathGet(), GetParam(), scrolledTo);
}

// Mended: restarted maximised, the window's frame reached a title bar's height below the screen,
// its horizontal scroll bar with it, and un-maximised it went over the screen's corner, its
// title bar above the screen (openbox), stood off the screen's right edge (metacity) or kept the
// maximised size (fluxbox).
TEST_P(WindowManagerUnmaximise, RestartedMaximisedItComesBackOnTheScreenAndUnMaximisesWhereItStood) {
    shelltest::maximisedRestartCheck(*this, file_.pathGet(), GetParam(), scrolledTo);
}

// Mended: maximised again after an un-maximise, the window saved the maximised bounds as its
// place where the window manager restores a window before it says so (xfwm4, icewm) or
// maximises it an edge at a time (fluxbox): restarted, it un-maximised at the screen's size.
TEST_P(WindowManagerUnmaximise, MaximisedAgainAfterAnUnMaximiseAndRestartedItUnMaximisesWhereItStood) {
    shelltest::maximisedRestartCheck(*this, file_.pathGet(), GetParam(), scrolledTo, true);
}

INSTANTIATE_TEST_SUITE_P(WindowManagerFit, WindowManagerUnmaximise, ::testing::ValuesIn(shelltest::unmaximiseWays),
                         uitest::caseName<shelltest::UnmaximiseWay>);

// Mended: the panel opened while the window was maximised took the minimum to the maximised
// window's width, which has no side borders: un-maximised, the frame reached past the screen.
// Mended: widened as it was restored, it was fitted where the restore's first step had it, the
// area's corner, and stood there (openbox, xfwm4, icewm), or as tall as the area (fluxbox on a
// small screen): the window manager gave the size back before it moved the window back.
TEST_F(WindowManagerFit, ThePanelOpenedWhileMaximisedLeavesTheUnMaximisedWindowOnTheScreen) {
    shownStartWith(file_.pathGet(), [&](TFrmMain& window) {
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
    shownStartWith(file_.pathGet(), [&](TFrmMain& window) {
        ASSERT_TRUE(shelltest::normalOnTheArea(window));
        panelShownSet(window, true);
        window.showMaximized();
        ASSERT_TRUE(shelltest::maximisedOnTheArea(window));
    });
    shownStartWith(file_.pathGet(), [&](TFrmMain& window) {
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
    shownStartWith(file_.pathGet(), [&](TFrmMain& window) {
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
    shownStartWith(file_.pathGet(), [&](TFrmMain& window) {
        ASSERT_TRUE(shelltest::maximisedOnTheArea(window));
        window.showNormal();
        EXPECT_TRUE(normalWideSettled(window, openWidth));
    });
}

class WindowManagerMinimised : public ::testing::TestWithParam<shelltest::MinimisedClose>,
                               protected TelmoOneDataFileStarts {};

// Mended: closed minimised, the next start came up minimised, nothing on the screen; minimised
// from a maximise, it came up filling the screen, the maximised bounds saved as its place.
TEST_P(WindowManagerMinimised, ClosedMinimisedItComesBackShownWhereItStood) {
    shelltest::minimisedCloseCheck(*this, file_.pathGet(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(WindowManagerFit, WindowManagerMinimised, ::testing::ValuesIn(shelltest::minimisedCloses),
                         uitest::caseName<shelltest::MinimisedClose>);

class WindowManagerRoads : public ::testing::TestWithParam<unsigned>, protected TelmoOneDataFileStarts {};

// Kept: the user's and a pager's moves, drags, maximises, minimises and restarts leave the window
// where the window manager leaves a plain window.
TEST_P(WindowManagerRoads, TheWindowStandsWhereAPlainWindowDoes) {
    constexpr int steps = 24;
    shelltest::roadWalk(*this, file_.pathGet(), GetParam(), steps);
}

INSTANTIATE_TEST_SUITE_P(WindowManagerFit, WindowManagerRoads, ::testing::ValuesIn(shelltest::roadSeeds),
                         shelltest::roadName);

class WindowManagerRoadsOfAPager : public ::testing::Test, protected TelmoOneDataFileStarts {};

TEST_F(WindowManagerRoadsOfAPager, MovedToTheTopEdgeItComesBackWhereItStood) {
    shelltest::roadWalk(*this, file_.pathGet(), shelltest::pagerMoveRoad(false), "a pager's move",
                         shelltest::RoadHold::whereItStood);
}

// Mended: after a pager's move with static gravity, it came back a title bar lower (openbox).
TEST_F(WindowManagerRoadsOfAPager, MovedWithStaticGravityItComesBackWhereItStood) {
    shelltest::roadWalk(*this, file_.pathGet(), shelltest::pagerMoveRoad(true), "a pager's static move",
                         shelltest::RoadHold::whereItStood);
}

// Mended: where its content filled the screen, a restore at the maximised size was taken only at
// the next resize, a pager's past the area, which was then cut back to the area (icewm); and a
// restore a pixel off the size the user gave was fitted (xfwm4 on a scaled screen).
TEST_F(WindowManagerRoadsOfAPager, ResizedPastTheAreaItComesBackAsTheWindowManagerRestoresIt) {
    shelltest::roadWalk(*this, file_.pathGet(), shelltest::pastTheAreaRoad(), "a pager's resize past the area",
                         shelltest::RoadHold::plain);
}

// Mended: sized below its minimum by a pager just before a maximise, as tall as the area, it was
// taken for a step of the maximise and, un-maximised, widened to its content's room (fluxbox).
TEST_F(WindowManagerRoadsOfAPager, MovedAndSizedBelowItsMinimumItComesBackAsTheWindowManagerRestoresIt) {
    shelltest::roadWalk(*this, file_.pathGet(), shelltest::pagerMovesRoad(), "a pager's moves",
                         shelltest::RoadHold::plain);
}

// Mended: moved by a pager partly past the screen's left edge, the window was pulled back onto it
// as the program asked the window manager to keep its frame where it stood (icewm).
TEST_F(WindowManagerRoadsOfAPager, MovedPartlyOffTheScreenItStaysWhereThePagerPutIt) {
    shelltest::roadWalk(*this, file_.pathGet(), shelltest::partlyOffRoad(), "a pager's moves partly off",
                         shelltest::RoadHold::plainWhereItFits);
}

// Mended: closed partly past the screen's left edge, where a pager put it, the window came back
// pulled onto the screen. Mended: come back there, it un-maximised a frame's offset lower (openbox).
TEST_F(WindowManagerRoadsOfAPager, ClosedPartlyOffTheScreenItComesBackWhereItStood) {
    shelltest::partlyOffRestartWalk(*this, file_.pathGet());
}

class TwoMonitors : public ::testing::Test, protected TelmoOneDataFileStarts {};

// Mended: placed by a pager and restarted maximised on the wide monitor, it un-maximised a title
// bar higher than it stood (openbox).
TEST_F(TwoMonitors, RestartedMaximisedOnTheWideMonitorItUnMaximisesWhereItStood) {
    shelltest::wideMonitorRestartCheck(*this, file_.pathGet());
}

// Mended: fitted to the shorter monitor's size, it kept the top it was dropped at, its bottom
// below that monitor (fluxbox, icewm).
TEST_F(TwoMonitors, DroppedOntoTheShorterMonitorItFitsOntoIt) {
    shelltest::shorterMonitorDropCheck(*this, file_.pathGet());
}

// Mended: dropped below a dock along the shorter monitor's top, it was moved up to that monitor's
// area, its title bar under the dock (fluxbox, icewm) or against it (the others).
TEST_F(TwoMonitors, DroppedBelowTheShorterMonitorsDockItStaysWhereDropped) {
    shelltest::dockedMonitorDropCheck(*this, file_.pathGet());
}

// Mended: cut to the shorter monitor and dragged back in steps, it jumped at the step that left
// most of it on the wide monitor: grown leftwards, or put back whole on the shorter one.
TEST_F(TwoMonitors, DraggedBackFromBelowTheDockItMovesByEachStep) {
    shelltest::dockedMonitorDragBackCheck(*this, file_.pathGet());
}

// Mended: placed by a pager along the wide monitor's top with a dock on the other monitor, it was
// moved below the dock's height, which the work area cuts from both (openbox, metacity).
TEST_F(TwoMonitors, PlacedByAPagerBesideTheDockItStaysWherePlaced) {
    shelltest::dockedMonitorPagerPlaceCheck(*this, file_.pathGet());
}

} // namespace
