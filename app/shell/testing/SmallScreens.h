#pragma once
// The family's screen on desktops smaller than it: the SmallScreens suites run on the offscreen
// platform's screens of tests/screens/small.json, side by side, the first the primary one, each
// smaller than a family's screen one way or both (910 x 512 is a 1366 x 768 laptop at 150 %,
// 960 x 540 a 1920 x 1080 one at 200 %).

#include "framework/core/OvString.h"
#include "app/shell/testing/MainWindowStarts.h"

#include <QSize>

#include <initializer_list>
#include <ostream>

namespace shelltest {

struct SmallScreen {
    const char* name;
    int index;
    QSize size;
};

inline void PrintTo(const SmallScreen& screen, std::ostream* out) {
    *out << screen.name;
}

inline constexpr SmallScreen smallScreens[] = {{"Screen800x600", 0, QSize(800, 600)},
                                               {"Laptop1366x768At150", 1, QSize(910, 512)},
                                               {"Screen1920x1080At200", 2, QSize(960, 540)},
                                               {"Screen1024x600", 3, QSize(1024, 600)}};

// One start with the data file on the screen, where the user left the window on it: the
// window's title corner is on the screen, the whole window too (it scrolls what the screen
// does not hold), and each named control within reach.
void everyControlReachedCheck(MainWindowStarts& starts, const OvString& dataFile, const SmallScreen& screen,
                              std::initializer_list<const char*> names);

} // namespace shelltest
