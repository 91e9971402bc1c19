// The main window with either family's screen under a window manager: the window stays where the
// user and the window manager put it, and on the screen. ctest runs WindowManagerFit under a window
// manager (see WindowManagerFit.h), TwoMonitors under one on a wide monitor and a shorter one (see
// WindowManagerMonitors.h).

#include "app/shell/testing/cases/WindowManagerCases.h"
#include "app/shell/testing/WindowManagerMonitors.h"
#include "app/shell/testing/WindowManagerRoads.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

// Mended: the window manager's own un-maximise ended at the screen's size, where a window manager
// makes the window maximised before it says so (xfwm4, icewm).
TEST_F(WindowManagerFit, TenQuickMaximiseTogglesEndWhereItStood) {
    shelltest::quickTogglesCheck(*this, file_->pathGet());
}

// Kept: a maximised window dragged by its title bar is un-maximised by the window manager
// (xfwm4, metacity). Where the window had kept the maximised size as its normal one (mended
// above), it moved at the screen's size.
TEST_F(WindowManagerFit, DraggedByTheTitleBarWhileMaximisedItTakesItsSizeBack) {
    shelltest::maximisedDragCheck(*this, file_->pathGet());
}

// Kept: a drag by the title bar moves the window at its size, also where it fills the screen.
TEST_F(WindowManagerFit, DraggedByTheTitleBarItKeepsItsSize) {
    shelltest::titleBarDragCheck(*this, file_->pathGet());
}

// Kept: a place the window stood at a while is no step of the maximise after, though it spans
// the area as a step does; taken for one, the window closed maximised saved the place before,
// and un-maximised went there.
TEST_F(WindowManagerFit, MadeAsTallAsTheAreaAndClosedMaximisedItUnMaximisesWhereItStood) {
    shelltest::asTallAsTheAreaRestartCheck(*this, file_->pathGet());
}

// Mended: as above.
TEST_P(WindowManagerUnmaximise, ItGoesBackWhereItStood) {
    shelltest::unmaximiseCheck(*this, file_->pathGet(), GetParam(), parts_.scrolledTo);
}

// Mended: restarted maximised, the window's frame reached a title bar's height below the screen,
// its horizontal scroll bar with it, and un-maximised it went over the screen's corner, its
// title bar above the screen (openbox), stood off the screen's right edge (metacity) or kept the
// maximised size (fluxbox).
TEST_P(WindowManagerUnmaximise, RestartedMaximisedItComesBackOnTheScreenAndUnMaximisesWhereItStood) {
    shelltest::maximisedRestartCheck(*this, file_->pathGet(), GetParam(), parts_.scrolledTo);
}

// Mended: maximised again after an un-maximise, the window saved the maximised bounds as its
// place where the window manager restores a window before it says so (xfwm4, icewm) or
// maximises it an edge at a time (fluxbox): restarted, it un-maximised at the screen's size.
TEST_P(WindowManagerUnmaximise, MaximisedAgainAfterAnUnMaximiseAndRestartedItUnMaximisesWhereItStood) {
    shelltest::maximisedRestartCheck(*this, file_->pathGet(), GetParam(), parts_.scrolledTo, true);
}

INSTANTIATE_TEST_SUITE_P(WindowManagerFit, WindowManagerUnmaximise, ::testing::ValuesIn(shelltest::unmaximiseWays),
                         uitest::caseName<shelltest::UnmaximiseWay>);

// Mended: closed minimised, the next start came up minimised, nothing on the screen; minimised
// from a maximise, it came up filling the screen, the maximised bounds saved as its place.
TEST_P(WindowManagerMinimised, ClosedMinimisedItComesBackShownWhereItStood) {
    shelltest::minimisedCloseCheck(*this, file_->pathGet(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(WindowManagerFit, WindowManagerMinimised, ::testing::ValuesIn(shelltest::minimisedCloses),
                         uitest::caseName<shelltest::MinimisedClose>);

// Kept: the user's and a pager's moves, drags, maximises, minimises and restarts leave the window
// where the window manager leaves a plain window.
TEST_P(WindowManagerRoads, TheWindowStandsWhereAPlainWindowDoes) {
    constexpr int steps = 24;
    shelltest::roadWalk(*this, file_->pathGet(), GetParam(), steps);
}

INSTANTIATE_TEST_SUITE_P(WindowManagerFit, WindowManagerRoads, ::testing::ValuesIn(shelltest::roadSeeds),
                         shelltest::roadName);

TEST_F(WindowManagerRoadsOfAPager, MovedToTheTopEdgeItComesBackWhereItStood) {
    shelltest::roadWalk(*this, file_->pathGet(), shelltest::pagerMoveRoad(false), "a pager's move",
                         shelltest::RoadHold::whereItStood);
}

// Mended: after a pager's move with static gravity, it came back a title bar lower (openbox).
TEST_F(WindowManagerRoadsOfAPager, MovedWithStaticGravityItComesBackWhereItStood) {
    shelltest::roadWalk(*this, file_->pathGet(), shelltest::pagerMoveRoad(true), "a pager's static move",
                         shelltest::RoadHold::whereItStood);
}

// Mended: where its content filled the screen, a restore at the maximised size was taken only at
// the next resize, a pager's past the area, which was then cut back to the area (icewm); and a
// restore a pixel off the size the user gave was fitted (xfwm4 on a scaled screen).
TEST_F(WindowManagerRoadsOfAPager, ResizedPastTheAreaItComesBackAsTheWindowManagerRestoresIt) {
    shelltest::roadWalk(*this, file_->pathGet(), shelltest::pastTheAreaRoad(), "a pager's resize past the area",
                         shelltest::RoadHold::plain);
}

// Mended: sized below its minimum by a pager just before a maximise, as tall as the area, it was
// taken for a step of the maximise and, un-maximised, widened to its content's room (fluxbox).
TEST_F(WindowManagerRoadsOfAPager, MovedAndSizedBelowItsMinimumItComesBackAsTheWindowManagerRestoresIt) {
    shelltest::roadWalk(*this, file_->pathGet(), shelltest::pagerMovesRoad(), "a pager's moves",
                         shelltest::RoadHold::plain);
}

// Mended: moved by a pager partly past the screen's left edge, the window was pulled back onto it
// as the program asked the window manager to keep its frame where it stood (icewm).
TEST_F(WindowManagerRoadsOfAPager, MovedPartlyOffTheScreenItStaysWhereThePagerPutIt) {
    shelltest::roadWalk(*this, file_->pathGet(), shelltest::partlyOffRoad(), "a pager's moves partly off",
                         shelltest::RoadHold::plainWhereItFits);
}

// Mended: closed partly past the screen's left edge, where a pager put it, the window came back
// pulled onto the screen. Mended: come back there, it un-maximised a frame's offset lower (openbox).
TEST_F(WindowManagerRoadsOfAPager, ClosedPartlyOffTheScreenItComesBackWhereItStood) {
    shelltest::partlyOffRestartWalk(*this, file_->pathGet());
}

// Mended: placed by a pager and restarted maximised on the wide monitor, it un-maximised a title
// bar higher than it stood (openbox).
TEST_F(TwoMonitors, RestartedMaximisedOnTheWideMonitorItUnMaximisesWhereItStood) {
    shelltest::wideMonitorRestartCheck(*this, file_->pathGet());
}

// Mended: fitted to the shorter monitor's size, it kept the top it was dropped at, its bottom
// below that monitor (fluxbox, icewm).
TEST_F(TwoMonitors, DroppedOntoTheShorterMonitorItFitsOntoIt) {
    shelltest::shorterMonitorDropCheck(*this, file_->pathGet());
}

// Mended: dropped below a dock along the shorter monitor's top, it was moved up to that monitor's
// area, its title bar under the dock (fluxbox, icewm) or against it (the others).
TEST_F(TwoMonitors, DroppedBelowTheShorterMonitorsDockItStaysWhereDropped) {
    shelltest::dockedMonitorDropCheck(*this, file_->pathGet());
}

// Mended: cut to the shorter monitor and dragged back in steps, it jumped at the step that left
// most of it on the wide monitor: grown leftwards, or put back whole on the shorter one.
TEST_F(TwoMonitors, DraggedBackFromBelowTheDockItMovesByEachStep) {
    shelltest::dockedMonitorDragBackCheck(*this, file_->pathGet());
}

// Mended: placed by a pager along the wide monitor's top with a dock on the other monitor, it was
// moved below the dock's height, which the work area cuts from both (openbox, metacity).
TEST_F(TwoMonitors, PlacedByAPagerBesideTheDockItStaysWherePlaced) {
    shelltest::dockedMonitorPagerPlaceCheck(*this, file_->pathGet());
}
