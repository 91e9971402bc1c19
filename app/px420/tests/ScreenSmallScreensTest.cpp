// The screen in the main window on desktops smaller than it: the window stays on the screen and
// scrolls what the screen does not hold. ctest runs each suite in an entry of its own: SmallScreens
// on the offscreen platform's screens (see SmallScreens.h), WindowManagerFit under a window
// manager (see WindowManagerFit.h), TwoMonitors under one on a wide monitor and a shorter one
// (see WindowManagerMonitors.h).

#include "app/data/px420table/px420SessionTable.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "app/px420/TFramePX420.h"
#include "app/px420/tests/Px420RoadTestSupport.h"
#include "app/shell/TDmResources.h"
#include "app/shell/testing/MainWindowStarts.h"
#include "app/shell/testing/MainWindowTestSupport.h"
#include "app/shell/testing/SmallScreens.h"
#include "app/shell/testing/WindowManagerFit.h"
#include "app/shell/testing/WindowManagerMonitors.h"
#include "app/shell/testing/WindowManagerRoads.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

namespace {

// Those a screen smaller than the window's screen scrolls to.
constexpr std::initializer_list<const char*> scrolledTo = {
    "btnStartConnection_", "btnStartStop_", "btnDataDelete_", "txtLiveMax_", "txtDvcConnected_",
    "txtSerialNum_", "lblSettings_", "sliderSound_", "sliderAirThld_", "btnShowAdvancedSettings_",
    "btnTimeSync_", "btnMenu_", "btnDescrEdit_"};

class Px420DataFileStarts : protected shelltest::MainWindowStarts {
protected:
    Px420DataFileStarts() { devicetest::classesRegister(); }

    TDmResources resources_{nullptr};
    const shelltest::ScreensMade made_{deviceFamily::px420, &TFramePX420::make};
    const shelltest::Px420DataFile file_{
        px420TableBuild(px420roadtest::sessionOf(px420roadtest::seriesPoints(1, 4)), px420NativeFileKind),
        u"010203-0643-001234"};
};

class SmallScreens : public ::testing::TestWithParam<shelltest::SmallScreen>, protected Px420DataFileStarts {};

// Mended: the window was cut at the screen's right edge and reached below its bottom edge: the
// connection state, the settings box with its switches and the clock button, the serial number
// out of reach.
TEST_P(SmallScreens, EveryControlIsWithinReach) {
    shelltest::everyControlReachedCheck(*this, file_.pathGet(), GetParam(), scrolledTo);
}

INSTANTIATE_TEST_SUITE_P(Desktops, SmallScreens, ::testing::ValuesIn(shelltest::smallScreens),
                         uitest::caseName<shelltest::SmallScreen>);

class WindowManagerFit : public ::testing::Test, protected Px420DataFileStarts {};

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
                                protected Px420DataFileStarts {};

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

class WindowManagerMinimised : public ::testing::TestWithParam<shelltest::MinimisedClose>,
                               protected Px420DataFileStarts {};

// Mended: closed minimised, the next start came up minimised, nothing on the screen; minimised
// from a maximise, it came up filling the screen, the maximised bounds saved as its place.
TEST_P(WindowManagerMinimised, ClosedMinimisedItComesBackShownWhereItStood) {
    shelltest::minimisedCloseCheck(*this, file_.pathGet(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(WindowManagerFit, WindowManagerMinimised, ::testing::ValuesIn(shelltest::minimisedCloses),
                         uitest::caseName<shelltest::MinimisedClose>);

class WindowManagerRoads : public ::testing::TestWithParam<unsigned>, protected Px420DataFileStarts {};

// Kept: the user's and a pager's moves, drags, maximises, minimises and restarts leave the window
// where the window manager leaves a plain window.
TEST_P(WindowManagerRoads, TheWindowStandsWhereAPlainWindowDoes) {
    constexpr int steps = 24;
    shelltest::roadWalk(*this, file_.pathGet(), GetParam(), steps);
}

INSTANTIATE_TEST_SUITE_P(WindowManagerFit, WindowManagerRoads, ::testing::ValuesIn(shelltest::roadSeeds),
                         shelltest::roadName);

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
    shelltest::roadWalk(*this, file_.pathGet(), GetParam(), steps);
}

INSTANTIATE_TEST_SUITE_P(WindowManagerFit, WindowManagerRoadsWithRoom, ::testing::ValuesIn(shelltest::roadSeeds),
                         shelltest::roadName);

class WindowManagerRoadsOfAPager : public ::testing::Test, protected Px420DataFileStarts {};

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

class TwoMonitors : public ::testing::Test, protected Px420DataFileStarts {};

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
