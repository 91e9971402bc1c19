#pragma once
// The family's screen in the main window under a window manager that frames it: the
// WindowManagerFit suites run on an X display under each of several window managers
// (scripts/tests/window-manager-test.sh), on screens larger and smaller than the family's screen,
// where the window scrolls. Each wait lasts as long as the window manager takes to do what was
// asked; a window that never gets there fails. A case the window manager cannot do is skipped.

#include "app/shell/testing/MainWindowStarts.h"
#include "app/shell/testing/WindowManagerView.h"
#include "framework/core/OvString.h"

#include <gtest/gtest.h>

#include <QRect>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

namespace shelltest {

// The area the window manager leaves to windows on the primary screen.
QRect windowAreaGet();
std::string placeText(const QRect& place);

// The window manager has done what it was asked, and the window knows where it put it.
bool isSettled(const QWidget& window, const ManagedView& view);
// Waits until done holds of the window as the server has it, and still does once the program has
// taken in all it was told; false, and the window's place told, where that never comes.
::testing::AssertionResult windowSettled(const TFrmMain& window, const std::string& asked,
                                         const std::function<bool(const ManagedView&)>& done);

// Each waits until the window manager has done what was asked and the window knows where it
// put it; false, and the window's place told, where that never comes.
// Shown in the normal state, framed, its frame and the scroll bars it shows on the area.
::testing::AssertionResult normalOnTheArea(const TFrmMain& window);
// Maximised by the window manager, its frame the whole area.
::testing::AssertionResult maximisedOnTheArea(const TFrmMain& window);
::testing::AssertionResult minimised(const TFrmMain& window);
// Un-maximised (or shown again) where it stood, its frame on the area.
::testing::AssertionResult normalAt(const TFrmMain& window, const QRect& stood);
// Un-maximised at another size than it stood at: its frame where the frame stood, moved onto the
// area only as far as that size needs.
::testing::AssertionResult normalFromWhereItStood(const TFrmMain& window, const QRect& stoodFrame);

// The user's view of a shown window: every scroll bar it shows is on the area, and each named
// control within reach.
void everythingReachedCheck(const TFrmMain& window, std::initializer_list<const char*> names);

// How the user maximises and un-maximises the window: by the title bar's double click, or by a
// pager's request to the window manager.
struct UnmaximiseWay {
    const char* name;
    void (*toggle)(const QWidget& window);
    bool byTitleBar;
};
inline void PrintTo(const UnmaximiseWay& way, std::ostream* out) {
    *out << way.name;
}
inline void pagerToggle(const QWidget& window) {
    maximisedStateAsk(window, stateAction::toggle);
}
inline constexpr UnmaximiseWay unmaximiseWays[] = {{"ByTheTitleBar", &titleBarDoubleClick, true},
                                                    {"ByAPagersRequest", &pagerToggle, false}};

// Maximised and un-maximised within a run: back where it stood, with everything in reach.
void unmaximiseCheck(MainWindowStarts& starts, const OvString& dataFile, const UnmaximiseWay& way,
                     std::initializer_list<const char*> names);
// Started with the data file, maximised and closed; started again, it comes back maximised on
// the area, with everything in reach, and un-maximises where it stood before. Maximised once
// before, it is un-maximised and maximised again the user's way first.
void maximisedRestartCheck(MainWindowStarts& starts, const OvString& dataFile, const UnmaximiseWay& way,
                           std::initializer_list<const char*> names, bool maximisedOnceBefore = false);
// Maximised and dragged by its title bar, it takes its normal size back where it is dropped, as
// the window manager un-maximises it for the drag.
void maximisedDragCheck(MainWindowStarts& starts, const OvString& dataFile);
// Dragged by its title bar, it keeps the size it has, also where it fills the area and the drag
// leaves part of it off.
void titleBarDragCheck(MainWindowStarts& starts, const OvString& dataFile);
// Ten maximise toggles asked at once end where it stood.
void quickTogglesCheck(MainWindowStarts& starts, const OvString& dataFile);
// Made as tall as the area by a pager and left so a while, maximised and closed: started again,
// it un-maximises where it stood.
void asTallAsTheAreaRestartCheck(MainWindowStarts& starts, const OvString& dataFile);
// Closed while minimised, with a place saved before or not, from the normal state or from a
// maximise: the next start shows the window where it stood.
struct MinimisedClose {
    const char* name;
    bool placeSaved;
    bool fromMaximised;
};
inline void PrintTo(const MinimisedClose& close, std::ostream* out) {
    *out << close.name;
}
inline constexpr MinimisedClose minimisedCloses[] = {{"AfterAPlaceWasSaved", true, false},
                                                     {"AtAFirstStart", false, false},
                                                     {"FromAMaximise", false, true}};
void minimisedCloseCheck(MainWindowStarts& starts, const OvString& dataFile, const MinimisedClose& close);

} // namespace shelltest
