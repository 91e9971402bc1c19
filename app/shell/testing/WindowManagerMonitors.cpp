#include "app/shell/testing/WindowManagerMonitors.h"

#include "app/shell/testing/WindowManagerFit.h"
#include "app/shell/testing/WindowManagerView.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

namespace shelltest {

namespace {

const QScreen* shorterScreenGet() {
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen()) {
            return screen;
        }
    }
    return nullptr;
}

// Moved and sized by a pager, by its frame, on the primary monitor.
::testing::AssertionResult pagerPlaced(TFrmMain& window, const QPoint& frameAt, const QSize& size) {
    moveResizeAsk(window, gravity::northWest, frameAt, size);
    return windowSettled(window, "placed by the pager at " + placeText(QRect(frameAt, size)),
                         [&](const ManagedView& view) {
                             return window.windowStateGet() == ui::WindowState::Normal && isSettled(window, view) &&
                                    frameIn(view).topLeft() == frameAt && view.inside.size() == size;
                         });
}

// Qt takes no panels off the areas of two monitors, the desktop's work area spanning both: the
// monitor's own bounds hold a maximised window.
::testing::AssertionResult maximisedOnTheMonitor(const TFrmMain& window) {
    const QRect monitor = QGuiApplication::primaryScreen()->geometry();
    return windowSettled(window, "maximised on " + placeText(monitor), [&](const ManagedView& view) {
        return window.windowStateGet() == ui::WindowState::Maximized && isSettled(window, view) &&
               isMaximisedIn(view) && monitor.contains(view.inside);
    });
}

// Its frame on the area of that monitor, but for a part it may have left astride the one beside.
::testing::AssertionResult droppedOnto(const TFrmMain& window, const QScreen& screen) {
    const QRect area = ui::Screen::availableGet(&screen);
    return windowSettled(window, "normal with its frame on " + placeText(area), [&](const ManagedView& view) {
        const QRect frame = frameIn(view);
        return window.windowStateGet() == ui::WindowState::Normal && isSettled(window, view) &&
               !isMaximisedIn(view) && frame.top() >= area.top() && frame.bottom() <= area.bottom() &&
               frame.right() <= area.right() && frame.width() <= area.width();
    });
}

// Dragged by its title bar towards the frame's place given till most of it is on that screen: on
// a busy machine a window manager may end a drag short of where the mouse let go (xfwm4), and
// the user drags it on.
void draggedOnto(const TFrmMain& window, const QScreen& screen, const QPoint& frameAt) {
    constexpr int dragsAtMost = 3;
    for (int drag = 0; drag < dragsAtMost; ++drag) {
        ASSERT_TRUE(windowManagerCaughtUp(window)) << "the window manager never answered";
        const QRect frame = frameIn(managedViewGet(window));
        if (ui::Screen::showingGet(frame) == &screen) {
            return;
        }
        titleBarDrag(window, frameAt - frame.topLeft());
    }
}

} // namespace

void wideMonitorRestartCheck(MainWindowStarts& starts, const OvString& dataFile) {
    QRect stood;
    starts.shownStartWith(dataFile, [&](TFrmMain& window) {
        ASSERT_TRUE(normalOnTheArea(window));
        ASSERT_TRUE(pagerPlaced(window, windowAreaGet().topLeft() + QPoint(400, 300), QSize(1300, 700)));
        stood = window.geometry();
        pagerToggle(window);
        ASSERT_TRUE(maximisedOnTheMonitor(window));
        pagerToggle(window);
        ASSERT_TRUE(normalAt(window, stood));
        pagerToggle(window);
        ASSERT_TRUE(maximisedOnTheMonitor(window));
    });
    starts.shownStartWith(dataFile, [&](TFrmMain& window) {
        ASSERT_TRUE(maximisedOnTheMonitor(window));
        pagerToggle(window);
        EXPECT_TRUE(normalAt(window, stood));
    });
}

void shorterMonitorDropCheck(MainWindowStarts& starts, const OvString& dataFile) {
    const QScreen* shorter = shorterScreenGet();
    ASSERT_NE(shorter, nullptr) << "one monitor only";
    starts.shownStartWith(dataFile, [&](TFrmMain& window) {
        ASSERT_TRUE(normalOnTheArea(window));
        const QPoint frameAt = windowAreaGet().topLeft() + QPoint(100, 100);
        ASSERT_TRUE(pagerPlaced(window, frameAt, QSize(1600, 900)));
        // Its frame's left edge a little short of the shorter monitor's, and a little lower: most
        // of it there, its bottom past that monitor's.
        draggedOnto(window, *shorter, QPoint(shorter->geometry().left() - 80, frameAt.y() + 60));
        EXPECT_TRUE(droppedOnto(window, *shorter));
    });
}

} // namespace shelltest
