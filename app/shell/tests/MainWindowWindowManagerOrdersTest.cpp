// The main window under a window manager that does its steps in an order a real one may take on
// a busy machine, where the program hears of a step only after the next is done. The suite runs
// on an X display of its own that no other window manager manages.

#include "app/shell/TFrmMain.h"
#include "app/shell/testing/MainWindowStarts.h"
#include "app/shell/testing/ScriptedWindowManager.h"
#include "app/shell/testing/WindowManagerFit.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

namespace {

// fluxbox's frames: a border and a title bar, and maximised no side borders.
constexpr QMargins normalFrame{1, 20, 1, 4};
constexpr QMargins maximisedFrame{0, 19, 0, 3};
// xfwm4's.
constexpr QMargins xfwm4Frame{5, 29, 5, 5};
constexpr QMargins xfwm4MaximisedFrame{0, 24, 0, 0};

class WindowManagerOrders : public ::testing::Test, protected shelltest::MainWindowStarts {
protected:
    shelltest::ScriptedWindowManager manager_;
    const shelltest::PanelScreens screens_{900, 0};
    const QRect area_ = ui::Screen::availableGet(QGuiApplication::primaryScreen());
};

// Mended: a window framed only after it first showed, and maximised before the program heard of
// that frame (fluxbox on a busy machine), took the maximised size for a restored one as the
// window manager said it was normal again, and fitted it to the area: the window stayed as
// large as the screen.
TEST_F(WindowManagerOrders, FramedOnlyOnceShownAndMaximisedAtOnceItUnMaximisesWhereItStood) {
    shownStart([&](TFrmMain& window) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.windowHandle()));
        manager_.requestsServed();
        const QRect stood = window.geometry();
        manager_.frameGive(window, normalFrame);
        manager_.maximisedStateSet(window, true);
        manager_.frameGive(window, maximisedFrame);
        manager_.insidePlace(window, area_.marginsRemoved(maximisedFrame));
        manager_.requestsServed();
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
        // Restored as fluxbox does it: its state and frame, then its place.
        manager_.maximisedStateSet(window, false);
        manager_.frameGive(window, normalFrame);
        manager_.insidePlace(window, stood);
        manager_.requestsServed();
        EXPECT_EQ(window.windowStateGet(), ui::WindowState::Normal);
        EXPECT_EQ(shelltest::placeText(window.geometry()), shelltest::placeText(stood));
    });
}

// Mended: xfwm4 maps a window too large for the screen maximised, and un-maximises it to a size
// whose frame is past the screen, its normal frame back before it says the window is normal.
// Never seen framed normally, the window took that size for the maximised one and waited for a
// restore that had come: it stayed past the screen.
TEST_F(WindowManagerOrders, MaximisedAsItFirstShowsItUnMaximisesOntoTheArea) {
    shownStart([&](TFrmMain& window) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.windowHandle()));
        manager_.requestsServed();
        manager_.maximisedStateSet(window, true);
        manager_.frameGive(window, xfwm4MaximisedFrame);
        manager_.insidePlace(window, area_.marginsRemoved(xfwm4MaximisedFrame));
        manager_.requestsServed();
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
        // The size it would have had, had it been framed as it first showed.
        const QRect pastTheArea(area_.topLeft() + QPoint(xfwm4Frame.left(), xfwm4Frame.top()),
                                area_.marginsRemoved(xfwm4MaximisedFrame).size() - QSize(0, 2));
        manager_.frameGive(window, xfwm4Frame);
        manager_.insidePlace(window, pastTheArea);
        manager_.maximisedStateSet(window, false);
        manager_.requestsServed();
        EXPECT_EQ(window.windowStateGet(), ui::WindowState::Normal);
        const QRect frame = window.geometry().marginsAdded(xfwm4Frame);
        EXPECT_TRUE(area_.contains(frame)) << shelltest::placeText(frame);
    });
}

} // namespace
