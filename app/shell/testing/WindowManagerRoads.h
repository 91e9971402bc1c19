#pragma once
// Roads of the steps a user and the desktop's tools take with a window under a window manager,
// played on the main window and on a plain top-level window beside it: a window of the test's
// own, of the main window's size and minimum, that asks nothing of the window manager but what a
// client naming no gravity asks. After each step the main window stands as the plain one does:
// in the same state and, where normal, at the same place and size, wherever its content fits the
// screen (else its frame is on the area). The plain window is the window manager's own answer,
// so a road fails only where the program's window ends elsewhere than the window manager puts a
// window. Each road comes from a seed; a failure names it and the road.

#include "app/shell/testing/MainWindowStarts.h"
#include "framework/core/OvString.h"

#include <QPoint>
#include <QSizeF>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shelltest {

struct RoadStep {
    enum class kind { pagerMove, titleBarDrag, pagerToggles, titleBarToggle, minimiseAndActivate, restart };
    kind what = kind::pagerMove;
    // A pager's move: where to, as shares of the room the area leaves beside the frame (0 the
    // area's left or top edge, 1 its right or bottom); a share below 0 or past 1 puts the frame
    // past that edge by that much of its own length, partly off the screen. With static gravity
    // the place asked is the inside's, else the frame's. Resized too where a size is given, as
    // shares of the room between the minimum and the largest size the area holds; a share past 1
    // is of that largest size.
    QPointF at;
    bool staticGravity = false;
    bool sized = false;
    QSizeF size;
    // A drag by the title bar: by how much, as shares of the room the area leaves on each side.
    QPointF by;
    // Maximise toggles a pager asks, 0.2 s apart.
    int toggles = 1;
};

using Road = std::vector<RoadStep>;

// Under the window manager the suite runs under: fluxbox's title bar shades a window on a double
// click, so no title-bar toggle is taken there.
Road roadMake(unsigned seed, int length);
std::string roadText(const Road& road);

// The seeds of the roads every suite walks, and their cases' names.
inline constexpr unsigned roadSeeds[] = {2, 3, 4, 5, 6, 7, 8};
inline std::string roadName(const ::testing::TestParamInfo<unsigned>& info) {
    return "Seed" + std::to_string(info.param);
}

// What the main window is held to after each step, beside the plain window.
enum class RoadHold {
    // Where the plain window stands, or anywhere on the area where its content does not fit the
    // screen.
    plainOrOnTheArea,
    // Where the plain window stands, also where its content does not fit: a window the user made
    // larger than the area is left so.
    plain,
    // As the plain window, but an un-maximise that puts the plain window back elsewhere leaves the
    // main one where it stood; a window that fills the area is not walked.
    whereItStood,
    // Where the plain window stands, also after a restart; a window that fills the area is not
    // walked.
    plainWhereItFits,
};

// Walks the road from a start with the data file, the plain window beside the main one.
void roadWalk(MainWindowStarts& starts, const OvString& dataFile, unsigned seed, int length);
void roadWalk(MainWindowStarts& starts, const OvString& dataFile, const Road& road, const std::string& name,
              RoadHold held = RoadHold::plainOrOnTheArea);

// A pager's north-west move to the area's top edge, then a maximise and an un-maximise; again, and
// once more after a title-bar drag. Or the same with a static-gravity move near the top edge.
// openbox puts a window back elsewhere than it stood where the pager named another gravity than
// the window asks: a title bar higher or lower.
Road pagerMoveRoad(bool staticGravity);

// A maximise and an un-maximise, a pager's resize past the area's right and bottom edges, then
// maximises and un-maximises; then a resize past the bottom only, to half the area's width, and
// two more: the window manager restores a window the user made larger than the area as it was,
// and so does the program, which caused none of it.
Road pastTheAreaRoad();

// A pager's static move and resize partly past the area's left edge, then a move partly past its
// right and bottom edges, each followed by a maximise and an un-maximise: the window stands where
// the pager put it, partly off the screen, as a plain window does.
Road partlyOffRoad();
// The static move and resize partly past the left edge, a maximise and an un-maximise, a restart,
// and a maximise and an un-maximise again: the window comes back where it stood, as a plain window
// given that place does, and un-maximises there.
Road partlyOffRestartRoad();
// Walks that road, held to the plain window, where the window manager maps a window partly off
// the screen where the window asks: fluxbox places one by its own rules, xfwm4 onto the screen.
void partlyOffRestartWalk(MainWindowStarts& starts, const OvString& dataFile);

// A pager's moves without a size, to the area's middle, its corner and its far corner, then a
// resize below the minimum, each followed by a maximise and an un-maximise, the last by quick
// toggles too: fluxbox may make a window a pager moves taller, past the screen, and lets a pager
// size it below its minimum; it restores each as it stood, and so does the program.
Road pagerMovesRoad();

} // namespace shelltest
