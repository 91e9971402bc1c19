#pragma once
// The main window under a window manager on two monitors: the primary one wide, the other shorter
// and narrower, beside it or below it (scripts/tests/window-manager-test.sh, given two sizes). The
// window comes back where it stood on the wide one, and fits onto the shorter one it is dropped on.

#include "app/shell/testing/MainWindowStarts.h"
#include "framework/core/OvString.h"

namespace shelltest {

// Placed by a pager, maximised and un-maximised, maximised again and closed; started again, it
// comes back maximised and un-maximises where it stood.
void wideMonitorRestartCheck(MainWindowStarts& starts, const OvString& dataFile);
// Larger than the shorter monitor and dragged by its title bar mostly onto it: once dropped, its
// frame is on that monitor's area, but for a part left on the wide one.
void shorterMonitorDropCheck(MainWindowStarts& starts, const OvString& dataFile);
// With a dock along the shorter monitor's top (one the desktop's work area may not tell of, or
// tell of for both monitors):
// dropped onto that monitor below the dock, it stays where dropped, cut at that monitor's edges;
void dockedMonitorDropCheck(MainWindowStarts& starts, const OvString& dataFile);
// dragged back onto the wide monitor in steps from there, each step moves it by the step;
void dockedMonitorDragBackCheck(MainWindowStarts& starts, const OvString& dataFile);
// placed by a pager on the wide monitor, it stays where placed.
void dockedMonitorPagerPlaceCheck(MainWindowStarts& starts, const OvString& dataFile);

} // namespace shelltest
