// The main window under a window manager that does its steps in an order a real one may take on
// a busy machine, where the program hears of a step only after the next is done. The suite runs
// on an X display of its own that no other window manager manages.

#include "app/shell/TFrmMain.h"
#include "app/shell/testing/MainWindowStarts.h"
#include "app/shell/testing/ScriptedWindowManager.h"
#include "app/shell/testing/WindowManagerFit.h"
#include "platform/ui/Screen.h"
#include "platform/ui/testing/HeldStepsClock.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace {

// fluxbox's frames: a border and a title bar, and maximised no side borders.
constexpr QMargins normalFrame{1, 20, 1, 4};
constexpr QMargins maximisedFrame{0, 19, 0, 3};
// openbox's: a border all round; maximised, none.
constexpr QMargins openboxFrame{1, 20, 1, 5};
constexpr QMargins openboxMaximisedFrame{0, 19, 0, 0};
// xfwm4's.
constexpr QMargins xfwm4Frame{5, 29, 5, 5};
constexpr QMargins xfwm4MaximisedFrame{0, 24, 0, 0};

class WindowManagerOrders : public ::testing::Test, protected shelltest::MainWindowStarts {
protected:
    explicit WindowManagerOrders(int contentWidth = 900, int contentHeight = 400)
        : screens_(contentWidth, 0, contentHeight) {}

    // Shown and framed so, and what the program asks as it hears of the frame served.
    void shownFramed(const TFrmMain& window, const QMargins& frame) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.windowHandle()));
        manager_.requestsServed();
        manager_.frameGive(window, frame);
        manager_.requestsServed();
    }

    // As xfwm4 maps a window too large for the screen.
    void mappedMaximised(const TFrmMain& window) {
        manager_.maximisedStateSet(window, true);
        manager_.frameGive(window, xfwm4MaximisedFrame);
        manager_.insidePlace(window, area_.marginsRemoved(xfwm4MaximisedFrame));
        manager_.requestsServed();
    }

    // As xfwm4 maximises a window shown normal: its frame and size first, then its state. The
    // program hears of the frame while the window still stands normal.
    void toggledMaximised(const TFrmMain& window) {
        manager_.frameGive(window, xfwm4MaximisedFrame);
        manager_.requestsServed();
        manager_.insidePlace(window, area_.marginsRemoved(xfwm4MaximisedFrame));
        manager_.maximisedStateSet(window, true);
        manager_.requestsServed();
    }

    // xfwm4's restore: its frame, heard while the window is still maximised, and the size it had
    // as it first showed, no smaller than the window's minimum, then its state. The frame is
    // then on the area.
    void restoredOntoTheAreaCheck(const TFrmMain& window, const QSize& had, const char* after) {
        manager_.frameGive(window, xfwm4Frame);
        manager_.requestsServed();
        const QPoint corner = area_.topLeft() + QPoint(xfwm4Frame.left(), xfwm4Frame.top());
        manager_.insidePlace(window, QRect(corner, had.expandedTo(window.minimumSize())));
        manager_.maximisedStateSet(window, false);
        manager_.requestsServed();
        EXPECT_EQ(window.windowStateGet(), ui::WindowState::Normal) << after;
        const QRect frame = window.geometry().marginsAdded(xfwm4Frame);
        EXPECT_TRUE(area_.contains(frame)) << after << ": " << shelltest::placeText(frame);
    }

    // Shown, mapped maximised as xfwm4 maps a window too large for the screen, and restored
    // onto the area; the size it had as it first showed.
    QSize mappedMaximisedAndRestoredCheck(const TFrmMain& window) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.windowHandle()));
        manager_.requestsServed();
        const QSize had = window.size();
        mappedMaximised(window);
        EXPECT_EQ(window.windowStateGet(), ui::WindowState::Maximized) << "mapped maximised";
        restoredOntoTheAreaCheck(window, had, "mapped maximised");
        return had;
    }

    // fluxbox's maximise: its state, then the frame without side borders and the size, on the
    // area it manages (Qt's, but on two monitors).
    void maximisedAsFluxbox(const TFrmMain& window, const QRect& managed) {
        manager_.maximisedStateSet(window, true);
        manager_.frameGive(window, maximisedFrame);
        manager_.insidePlace(window, managed.marginsRemoved(maximisedFrame));
        manager_.requestsServed();
    }

    void maximisedAsFluxbox(const TFrmMain& window) { maximisedAsFluxbox(window, area_); }

    // fluxbox's restore: its state and frame, then the place it goes back to.
    void restoredAsFluxbox(const TFrmMain& window, const QRect& inside) {
        manager_.maximisedStateSet(window, false);
        manager_.frameGive(window, normalFrame);
        manager_.insidePlace(window, inside);
        manager_.requestsServed();
    }

    // Shown, and maximised by fluxbox before it was framed. Returns where it showed, unframed.
    QRect shownUnframedAndMaximised(const TFrmMain& window) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.windowHandle()));
        manager_.requestsServed();
        const QRect unframed = window.geometry();
        maximisedAsFluxbox(window);
        EXPECT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
        return unframed;
    }

    // As fluxbox restores a window it maximised before it was framed: at the size it had then,
    // its frame past the area; the program fits it to the area. Returns where it was restored.
    QRect restoredPastTheArea(const TFrmMain& window) {
        const QSize unframed = shownUnframedAndMaximised(window).size();
        const QRect restored(area_.topLeft() + QPoint(normalFrame.left(), normalFrame.top()), unframed);
        restoredAsFluxbox(window, restored);
        // The fit onto the area the frame leaves.
        manager_.requestsServed();
        return restored;
    }

    // Where the frame it was restored with would have its right and bottom edges on the area,
    // where it was past them: the inside at the size it has.
    QRect corneredFor(const TFrmMain& window, const QRect& restored) const {
        const QRect restoredFrame = restored.marginsAdded(normalFrame);
        const QPoint cornered(std::min(restoredFrame.x(), area_.right() + 1 - restoredFrame.width()),
                              std::min(restoredFrame.y(), area_.bottom() + 1 - restoredFrame.height()));
        return {cornered + QPoint(normalFrame.left(), normalFrame.top()), window.size()};
    }

    // Moved by the window manager, and whatever the program asks of that move served.
    void movedTo(const TFrmMain& window, const QRect& inside) {
        manager_.insidePlace(window, inside);
        manager_.requestsServed();
        manager_.requestsServed();
    }

    // Restored so, and then moved there.
    void restoredPastTheAreaAndCornered(const TFrmMain& window) {
        movedTo(window, corneredFor(window, restoredPastTheArea(window)));
    }

    void restoredPastTheAreaAndCorneredCheck(const TFrmMain& window) {
        restoredPastTheAreaAndCornered(window);
        EXPECT_EQ(window.windowStateGet(), ui::WindowState::Normal);
        const QRect frame = window.geometry().marginsAdded(normalFrame);
        EXPECT_TRUE(area_.contains(frame)) << shelltest::placeText(frame);
    }

    // Shown, and maximised by fluxbox onto the area it manages before the program heard of a
    // frame (framed just before, or not at all), then restored: it ends where it stood.
    void maximisedUnframedAndRestoredCheck(const TFrmMain& window, bool framedJustBefore, const QRect& managed) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.windowHandle()));
        manager_.requestsServed();
        const QRect stood = window.geometry();
        if (framedJustBefore) {
            manager_.frameGive(window, normalFrame);
        }
        maximisedAsFluxbox(window, managed);
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
        restoredAsFluxbox(window, stood);
        EXPECT_EQ(window.windowStateGet(), ui::WindowState::Normal);
        EXPECT_EQ(shelltest::placeText(window.geometry()), shelltest::placeText(stood));
    }

    // Where icewm maximises a window, its borders past the area as it keeps them.
    QRect sizedFirstMaximised() const {
        return area_.marginsRemoved(QMargins(0, normalFrame.top() - normalFrame.left(), 0, 0));
    }

    // icewm's maximise: the size, heard before the state. The window is left where maximised.
    void maximisedSizeFirstCheck(const TFrmMain& window) {
        manager_.insidePlace(window, sizedFirstMaximised());
        manager_.requestsServed();
        manager_.maximisedStateSet(window, true);
        manager_.requestsServed();
        EXPECT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
        EXPECT_EQ(shelltest::placeText(window.geometry()), shelltest::placeText(sizedFirstMaximised()));
    }

    // Shown and framed so, then made larger than the area by a pager, its inside by so much. Where
    // it stands.
    QRect madeLargerThanTheArea(const TFrmMain& window, const QMargins& frame, const QSize& beyond = QSize(60, 40)) {
        shownFramed(window, frame);
        const QRect stood(area_.topLeft() + QPoint(frame.left(), frame.top()), area_.size() + beyond);
        manager_.insidePlace(window, stood);
        manager_.requestsServed();
        return stood;
    }

    // As openbox maximises a window: without its borders, over the whole area.
    void openboxMaximised(const TFrmMain& window) {
        manager_.maximisedStateSet(window, true);
        manager_.frameGive(window, openboxMaximisedFrame);
        manager_.insidePlace(window, area_.marginsRemoved(openboxMaximisedFrame));
        manager_.requestsServed();
        EXPECT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
    }

    // Whatever the program asked after the first so many, it asked as the window stood.
    void askedAsItStoodCheck(std::size_t askedBefore, const QRect& stood) {
        const std::vector<QRect> asked = manager_.askedGet();
        for (auto each = asked.begin() + static_cast<std::ptrdiff_t>(askedBefore); each != asked.end(); ++each) {
            EXPECT_EQ(shelltest::placeText(*each), shelltest::placeText(stood)) << "asked as it was restored";
        }
    }

    // Said normal and put back where it stood, heard together: after whatever the program asks of
    // that, the window stands there.
    void restoredWhereItStoodCheck(const TFrmMain& window, const QRect& stood) {
        manager_.maximisedStateSet(window, false);
        manager_.insidePlace(window, stood);
        servedStandsCheck(window, ui::WindowState::Normal, stood);
    }

    // Once the window manager's last steps and whatever the program asks of them are served, the
    // window is in the state, its inside there.
    void servedStandsCheck(const TFrmMain& window, ui::WindowState state, const QRect& inside) {
        manager_.requestsServed();
        manager_.requestsServed();
        EXPECT_EQ(window.windowStateGet(), state);
        EXPECT_EQ(shelltest::placeText(window.geometry()), shelltest::placeText(inside));
    }

    // As openbox maximises a window: it drops the border first, where the frame stands or with
    // the frame moved to the area's corner, which the program may hear of at the window's own
    // size before the state. Where the window stood.
    QRect maximisedBorderFirst(const TFrmMain& window, bool cornered) {
        shownFramed(window, openboxFrame);
        // The fit onto the area the frame leaves.
        manager_.requestsServed();
        const QRect stood = window.geometry();
        const QPoint frameAt = cornered ? area_.topLeft() : stood.topLeft() - QPoint(openboxFrame.left(), openboxFrame.top());
        const QPoint borderless(openboxMaximisedFrame.left(), openboxMaximisedFrame.top());
        manager_.insidePlace(window, QRect(frameAt + borderless, stood.size()));
        manager_.requestsServed();
        manager_.maximisedStateSet(window, true);
        manager_.frameGive(window, openboxMaximisedFrame);
        manager_.insidePlace(window, area_.marginsRemoved(openboxMaximisedFrame));
        manager_.requestsServed();
        EXPECT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
        return stood;
    }

    shelltest::ScriptedWindowManager manager_;
    const shelltest::PanelScreens screens_;
    const QRect area_ = ui::Screen::availableGet(QGuiApplication::primaryScreen());
};

// A screen larger than the area both ways: the window fills the area and scrolls.
class WindowManagerOrdersPastTheArea : public WindowManagerOrders {
protected:
    WindowManagerOrdersPastTheArea() : WindowManagerOrders(2400, 1400) {}
};

// A screen higher than the area, and narrower: the window fills the area's height alone.
class WindowManagerOrdersHigherThanTheArea : public WindowManagerOrders {
protected:
    WindowManagerOrdersHigherThanTheArea() : WindowManagerOrders(900, 1400) {}
};

// A screen wider than the area and a little lower: shown before it is framed, the window is
// lower than the area; framed, it fills the area both ways.
class WindowManagerOrdersWiderThanTheArea : public WindowManagerOrders {
protected:
    WindowManagerOrdersWiderThanTheArea()
        : WindowManagerOrders(2400, ui::Screen::availableGet(QGuiApplication::primaryScreen()).height() - 40) {}

};

// A screen wider than the area, and lower: the window fills the area's width alone.
class WindowManagerOrdersWideAndLow : public WindowManagerOrders {
protected:
    WindowManagerOrdersWideAndLow() : WindowManagerOrders(2400, 400) {}
};

// Mended: a window framed only after it first showed, and maximised before the program heard of
// that frame (fluxbox on a busy machine), took the maximised size for a restored one as the
// window manager said it was normal again, and fitted it to the area: the window stayed as
// large as the screen.
TEST_F(WindowManagerOrders, FramedOnlyOnceShownAndMaximisedAtOnceItUnMaximisesWhereItStood) {
    shownStart([&](TFrmMain& window) { maximisedUnframedAndRestoredCheck(window, true, area_); });
}

// Mended: on the wider of two monitors, restarted maximised before it was framed, the window is
// maximised by fluxbox onto less than the area Qt has (room for its toolbar; Qt takes no panel off
// two monitors), and said normal again, in its normal frame, before it has its size back: that
// size, not as tall as Qt's area, was not taken for the maximised one, but for a restored one past
// the area's width, and the window was fitted to the area as large as the screen.
TEST_F(WindowManagerOrders, FramedOnlyOnceShownAndMaximisedOntoLessThanTheAreaItUnMaximisesWhereItStood) {
    // Its toolbar along the bottom.
    const QRect managed = area_.adjusted(0, 0, 0, -20);
    shownStart([&](TFrmMain& window) { maximisedUnframedAndRestoredCheck(window, false, managed); });
}

// Mended: on the wider of two monitors, fluxbox maximises a window onto less than Qt's area, its
// height first, and the program may hear the maximised state before the maximised size: the
// height step, heard at once before the state, was not told from a place the window stood, as the
// area it spans is not yet known, and was saved as the place to go back to. Restarted maximised,
// the window then un-maximised as tall as the area.
TEST_F(WindowManagerOrders, MaximisedHeightFirstOntoLessThanTheAreaItsPlaceToGoBackToIsWhereItStood) {
    shownStart([&](TFrmMain& window) {
        shownFramed(window, normalFrame);
        const QRect stood = window.geometry();
        // Its toolbar along the bottom.
        const QRect managed = area_.adjusted(0, 0, 0, -20);
        const QRect managedInside = managed.marginsRemoved(normalFrame);
        manager_.insidePlace(window, QRect(stood.x(), managedInside.y(), stood.width(), managedInside.height()));
        manager_.requestsServed();
        manager_.maximisedStateSet(window, true);
        manager_.frameGive(window, maximisedFrame);
        manager_.requestsServed();
        manager_.insidePlace(window, managed.marginsRemoved(maximisedFrame));
        manager_.requestsServed();
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
        EXPECT_EQ(shelltest::placeText(window.normalBoundsGet()), shelltest::placeText(stood));
    });
}

// Mended: maximised before it was framed, the window is restored by fluxbox at the size it had
// then, its frame past the area, and fitted to the area; fluxbox then moves it where that
// larger frame would have reached the area's corner: the window's title bar stood above the area.
TEST_F(WindowManagerOrdersPastTheArea, RestoredPastTheAreaAndMovedForTheSizeItHadItStaysOnTheArea) {
    shownStart([&](TFrmMain& window) { restoredPastTheAreaAndCorneredCheck(window); });
}

// The same where only the frame's height was past the area: it is moved up alone.
TEST_F(WindowManagerOrdersHigherThanTheArea, RestoredPastTheAreaAndMovedForTheSizeItHadItStaysOnTheArea) {
    shownStart([&](TFrmMain& window) { restoredPastTheAreaAndCorneredCheck(window); });
}

// Kept: a move after that one is the user's, past the area or not, and so is the first move
// where the window manager took the fit as it stood.
TEST_F(WindowManagerOrdersPastTheArea, RestoredPastTheAreaItIsLeftWhereMovedAfterwards) {
    for (const bool cornered : {true, false}) {
        SCOPED_TRACE(cornered ? "moved for the size it had" : "left where fitted");
        shownStart([&](TFrmMain& window) {
            if (cornered) {
                restoredPastTheAreaAndCornered(window);
            } else {
                restoredPastTheArea(window);
            }
            const QRect moved(area_.topLeft() + QPoint(-200, 100), window.size());
            movedTo(window, moved);
            EXPECT_EQ(shelltest::placeText(window.geometry()), shelltest::placeText(moved));
        });
    }
}

// Mended: the window manager's move for the frame it restored comes a moment after the fit, if at
// all. A window it left where fitted took the user's first move, however late, for that one where
// it landed where the frame would have met the area's corner, and was pulled back onto the area.
TEST_F(WindowManagerOrdersPastTheArea, RestoredPastTheAreaAndLeftWhereFittedItIsLeftWhereMovedAMomentLater) {
    uitest::HeldStepsClock clock(0);
    shownStart([&](TFrmMain& window) {
        const QRect restored = restoredPastTheArea(window);
        clock.set(ui::stepsClock::momentMs);
        const QRect moved = corneredFor(window, restored);
        movedTo(window, moved);
        EXPECT_EQ(shelltest::placeText(window.geometry()), shelltest::placeText(moved));
    });
}

// Kept: a maximise next is the window manager's, though it sizes the window before it says so,
// its borders past the area as icewm keeps them.
TEST_F(WindowManagerOrdersPastTheArea, RestoredPastTheAreaAndMaximisedAgainItIsLeftWhereMaximised) {
    shownStart([&](TFrmMain& window) {
        restoredPastTheArea(window);
        maximisedSizeFirstCheck(window);
    });
}

// Mended: maximised before it was framed, the window is restored by fluxbox a step at a time,
// through a place that fits the area to the one where it first showed, its frame past the area;
// on a busy machine the program hears the first step once fluxbox has done the last. Taken for
// restored at that step, which needs no fit, the window was left past the area; so it was too
// where the program fitted it at that step meanwhile (its content making room as the instrument
// came up), the fit taking the new frame for one it was fitted in.
TEST_F(WindowManagerOrdersPastTheArea, MaximisedUnframedAndRestoredAStepAtATimeItEndsOnTheArea) {
    shownStart([&](TFrmMain& window) {
        const QRect unframed = shownUnframedAndMaximised(window);
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
        manager_.frameGive(window, normalFrame);
        manager_.insideTell(window, area_.marginsRemoved(normalFrame));
        manager_.maximisedStateSet(window, false);
        manager_.requestsServed();
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Normal);
        window.widthGrow(100);
        movedTo(window, unframed);
        EXPECT_EQ(shelltest::placeText(window.geometry()), shelltest::placeText(area_.marginsRemoved(normalFrame)));
    });
}

// Mended: maximised before it was framed, the window was said normal again while fluxbox still
// maximised it, and heard a step of that maximise there, lower than where it stood; maximised
// again, it took that step for the place it stood. Restored where it first showed, it was fitted
// from the step, a step lower.
TEST_F(WindowManagerOrdersWideAndLow, MaximisedUnframedAndSaidNormalAtAStepItIsFittedWhereRestored) {
    shownStart([&](TFrmMain& window) {
        const QRect unframed = shownUnframedAndMaximised(window);
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
        manager_.maximisedStateSet(window, false);
        manager_.insideTell(window, QRect(unframed.topLeft() + QPoint(0, 10), unframed.size() - QSize(2, 0)));
        manager_.requestsServed();
        maximisedAsFluxbox(window);
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
        restoredAsFluxbox(window, unframed);
        const QRect fitted(area_.left() + normalFrame.left(), unframed.y(),
                           area_.width() - normalFrame.left() - normalFrame.right(), unframed.height());
        servedStandsCheck(window, ui::WindowState::Normal, fitted);
    });
}

// Mended: made larger than the area by a pager and maximised, the window was fitted to the area as
// fluxbox restored it. On a busy machine fluxbox sizes the window before it says it is maximised,
// and restores its height first, the width still the area's, before it says it is normal. The
// window manager puts a window back as the user left it.
TEST_F(WindowManagerOrders, MadeLargerThanTheAreaItIsRestoredSoThoughRestoredAWayAtATime) {
    shownStart([&](TFrmMain& window) {
        const QRect stood = madeLargerThanTheArea(window, normalFrame);
        manager_.frameGive(window, maximisedFrame);
        manager_.insidePlace(window, area_.marginsRemoved(maximisedFrame));
        manager_.requestsServed();
        manager_.maximisedStateSet(window, true);
        manager_.requestsServed();
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
        manager_.frameGive(window, normalFrame);
        const int areaWidth = area_.width() - normalFrame.left() - normalFrame.right();
        manager_.insidePlace(window, QRect(stood.topLeft(), QSize(areaWidth, stood.height())));
        manager_.requestsServed();
        // Heard together: what the program asks as it hears it is normal comes after the width.
        restoredWhereItStoodCheck(window, stood);
    });
}

// Mended: made larger than the area by a pager, maximised and restored by openbox, which on a busy
// machine says the window is normal in its own frame while it still has the maximised size, and
// gives the size back only after the program has heard that: the window was taken for restored at
// the maximised size and fitted, and openbox, serving the fit after its restore, cut it to the
// area. The window manager puts a window back as the user left it: the program asks nothing.
TEST_F(WindowManagerOrders, MadeLargerThanTheAreaItIsRestoredSoThoughSaidNormalInItsFrameFirst) {
    shownStart([&](TFrmMain& window) {
        const QRect stood = madeLargerThanTheArea(window, openboxFrame);
        openboxMaximised(window);
        const std::size_t askedBefore = manager_.askedGet().size();
        manager_.frameGive(window, openboxFrame);
        manager_.maximisedStateSet(window, false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.windowStateGet() == ui::WindowState::Normal; }));
        manager_.insidePlace(window, stood);
        servedStandsCheck(window, ui::WindowState::Normal, stood);
        askedAsItStoodCheck(askedBefore, stood);
    });
}

// Mended: made as wide as the area holds and taller than it by a pager, maximised and restored by
// openbox, which on a busy machine says the window is normal while it still has the maximised
// frame, and gives the height back before the width and the frame: taken for restored at the
// maximised width, past what the area holds with the frame, the window was fitted, and openbox,
// serving the fit after its restore, cut it to the area.
TEST_F(WindowManagerOrders, MadeTallerThanTheAreaItIsRestoredSoThoughGivenItsHeightBackFirst) {
    shownStart([&](TFrmMain& window) {
        const QSize asWide(-openboxFrame.left() - openboxFrame.right(), 40);
        const QRect stood = madeLargerThanTheArea(window, openboxFrame, asWide);
        openboxMaximised(window);
        const std::size_t askedBefore = manager_.askedGet().size();
        manager_.maximisedStateSet(window, false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.windowStateGet() == ui::WindowState::Normal; }));
        const QRect maximised = area_.marginsRemoved(openboxMaximisedFrame);
        manager_.insidePlace(window, QRect(maximised.topLeft(), QSize(maximised.width(), stood.height())));
        manager_.requestsServed();
        manager_.frameGive(window, openboxFrame);
        manager_.insidePlace(window, stood);
        servedStandsCheck(window, ui::WindowState::Normal, stood);
        askedAsItStoodCheck(askedBefore, stood);
    });
}

// Mended: openbox drops the border of a window it maximises before it says so. Heard at the
// window's own size, that step was taken for a place it stood at, and saved: restarted, the
// window un-maximised a pixel off where it had stood.
TEST_F(WindowManagerOrders, MaximisedByAWindowManagerThatDropsTheBorderFirstItSavesThePlaceItStood) {
    QRect stood;
    shownStart([&](TFrmMain& window) { stood = maximisedBorderFirst(window, false); });
    EXPECT_EQ(shelltest::placeText(placeRead()), shelltest::placeText(stood));
}

// The same where the frame is moved to the area's corner first.
TEST_F(WindowManagerOrders, MaximisedByAWindowManagerThatDropsTheBorderInTheCornerFirstItSavesThePlaceItStood) {
    QRect stood;
    shownStart([&](TFrmMain& window) { stood = maximisedBorderFirst(window, true); });
    EXPECT_EQ(shelltest::placeText(placeRead()), shelltest::placeText(stood));
}

// Mended: on the wider of two monitors fluxbox maximises a window onto less than the area Qt has,
// which takes no panel off either monitor, and does it a way at a time, its height first: that
// step, as tall as fluxbox's area but not Qt's, was not taken for one, and was saved as the place
// the window stood. Restarted, it un-maximised as tall as the area, at the top of the screen.
TEST_F(WindowManagerOrders, MaximisedAWayAtATimeOntoLessThanTheAreaItSavesThePlaceItStood) {
    QRect stood;
    shownStart([&](TFrmMain& window) {
        shownFramed(window, normalFrame);
        stood = QRect(area_.topLeft() + QPoint(401, 320), QSize(1300, 700));
        movedTo(window, stood);
        // Its toolbar along the bottom.
        const QRect managed = area_.adjusted(0, 0, 0, -20);
        const int tall = managed.height() - normalFrame.top() - normalFrame.bottom();
        // Each heard before the next, as the program hears them where it is not busy.
        manager_.insidePlace(window, QRect(stood.topLeft(), QSize(stood.width(), tall)));
        manager_.requestsServed();
        manager_.insidePlace(window, QRect(stood.x(), managed.top() + normalFrame.top(), stood.width(), tall));
        manager_.requestsServed();
        manager_.frameGive(window, maximisedFrame);
        manager_.insidePlace(window, managed.marginsRemoved(maximisedFrame));
        manager_.requestsServed();
        manager_.maximisedStateSet(window, true);
        manager_.requestsServed();
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
    });
    EXPECT_EQ(shelltest::placeText(placeRead()), shelltest::placeText(stood));
}

// Mended: sized larger by a pager just before fluxbox maximised it, its height first with the side
// borders dropped, and heard maximised at that step, the window took the pager's place for a step
// of the maximise: the height step, as wide as that place, was taken for the maximise's own frame,
// which that place then spanned. Restarted maximised, it un-maximised where it stood before the
// pager's resize (a busy machine, fluxbox at 1920x1080).
TEST_F(WindowManagerOrders, SizedByAPagerJustBeforeAMaximiseHeightFirstItSavesThePlaceItWasSizedTo) {
    QRect stood;
    shownStart([&](TFrmMain& window) {
        shownFramed(window, normalFrame);
        movedTo(window, QRect(area_.topLeft() + QPoint(261, 24), QSize(1248, 582)));
        stood = QRect(area_.topLeft() + QPoint(47, 49), QSize(1813, 972));
        movedTo(window, stood);
        const int tall = area_.height() - maximisedFrame.top() - maximisedFrame.bottom();
        manager_.frameGive(window, maximisedFrame);
        manager_.insidePlace(window, QRect(stood.x(), stood.y(), stood.width(), tall));
        manager_.maximisedStateSet(window, true);
        manager_.requestsServed();
        manager_.insidePlace(window, QRect(stood.x(), area_.top() + maximisedFrame.top(), stood.width(), tall));
        manager_.requestsServed();
        manager_.insidePlace(window, area_.marginsRemoved(maximisedFrame));
        manager_.requestsServed();
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
    });
    EXPECT_EQ(shelltest::placeText(placeRead()), shelltest::placeText(stood));
}

// Mended: xfwm4 maps a window too large for the screen maximised, and un-maximises it to a size
// whose frame is past the screen, its normal frame back before it says the window is normal.
// Never seen framed normally, the window took that size for the maximised one and waited for a
// restore that had come: it stayed past the screen.
TEST_F(WindowManagerOrders, MaximisedAsItFirstShowsItUnMaximisesOntoTheArea) {
    shownStart([&](TFrmMain& window) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.windowHandle()));
        manager_.requestsServed();
        mappedMaximised(window);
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

// Mended: mapped maximised and un-maximised, the window was never seen in its normal frame
// while it stood normal, and xfwm4's next maximise frames it without side borders before it
// says so: that frame was taken for the normal one, the minimum grew to the area's width, and
// xfwm4 kept the window maximised, toggle after toggle.
TEST_F(WindowManagerOrdersPastTheArea, MaximisedAsItFirstShowsItUnMaximisesOntoTheAreaTimeAfterTime) {
    shownStart([&](TFrmMain& window) {
        const QSize had = mappedMaximisedAndRestoredCheck(window);
        toggledMaximised(window);
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
        restoredOntoTheAreaCheck(window, had, "maximised again");
    });
}

// Mended: a window filling a small screen, framed normally, spans the area with its frame before
// it is maximised as after; xfwm4's maximise, which frames it without side borders and sizes it
// before it says so, was not taken for the window manager's steps, and the maximised bounds
// were saved as its place: restarted, it un-maximised past the screen.
TEST_F(WindowManagerOrdersPastTheArea, MaximisedWhileFillingTheAreaItSavesThePlaceItStood) {
    QRect stood;
    shownStart([&](TFrmMain& window) {
        shownFramed(window, xfwm4Frame);
        // The fit onto the area the frame leaves.
        manager_.requestsServed();
        stood = window.geometry();
        ASSERT_TRUE(area_.contains(stood.marginsAdded(xfwm4Frame))) << shelltest::placeText(stood);
        toggledMaximised(window);
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
    });
    EXPECT_EQ(shelltest::placeText(placeRead()), shelltest::placeText(stood));
}

// Mended: mapped maximised, the window had stood only where it first showed, not yet framed and
// lower than the area; restored and fitted onto the area, its frame filled it, which was taken
// for a step of the next maximise: the place saved was where it first showed, past the area.
TEST_F(WindowManagerOrdersWiderThanTheArea, MaximisedAsItFirstShowsAndAgainItSavesThePlaceItWasRestoredTo) {
    QRect restored;
    shownStart([&](TFrmMain& window) {
        mappedMaximisedAndRestoredCheck(window);
        restored = window.geometry();
        toggledMaximised(window);
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
    });
    EXPECT_EQ(shelltest::placeText(placeRead()), shelltest::placeText(restored));
}

} // namespace

// Mended: widened where its frame then reached past the area, the window asked its new size
// where it stood and then the place that keeps it on the area. A window manager that keeps a
// window on a monitor as it resizes it put the window its own way first: xfwm4 moved a window
// fitted to a shorter monitor, still at the top it was dropped at, back onto the other.
TEST_F(WindowManagerOrders, WidenedAtTheAreaEdgeItAsksNoPlacePastTheArea) {
    shownStart([&](TFrmMain& window) {
        shownFramed(window, normalFrame);
        const QRect atTheEdge(area_.right() + 1 - normalFrame.right() - window.width(), window.y(), window.width(),
                              window.height());
        movedTo(window, atTheEdge);
        const std::size_t askedBefore = manager_.askedGet().size();
        window.widthGrow(100);
        manager_.requestsServed();
        const std::vector<QRect> asked = manager_.askedGet();
        ASSERT_GT(asked.size(), askedBefore);
        for (auto each = asked.begin() + static_cast<std::ptrdiff_t>(askedBefore); each != asked.end(); ++each) {
            EXPECT_TRUE(area_.contains(each->marginsAdded(normalFrame))) << shelltest::placeText(*each);
        }
        EXPECT_EQ(window.width(), atTheEdge.width() + 100);
    });
}

// Mended: widened by a panel while maximised, and restored by fluxbox a way at a time, its height
// first, the window was taken for restored at that step, which needed no fit; fluxbox's last step
// then left it below its content's room, the panel scrolled to rather than beside the screen.
TEST_F(WindowManagerOrders, WidenedWhileMaximisedAndRestoredAWayAtATimeItIsWidenedWhereItStood) {
    shownStart([&](TFrmMain& window) {
        shownFramed(window, normalFrame);
        const QRect stood = window.geometry();
        maximisedAsFluxbox(window);
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
        constexpr int panel = 200;
        window.widthGrow(panel);
        // Said normal with its height back, as wide as the area still.
        manager_.maximisedStateSet(window, false);
        manager_.frameGive(window, normalFrame);
        const QRect areaInside = area_.marginsRemoved(normalFrame);
        manager_.insidePlace(window, QRect(areaInside.x(), stood.y(), areaInside.width(), stood.height()));
        manager_.requestsServed();
        movedTo(window, stood);
        EXPECT_EQ(window.windowStateGet(), ui::WindowState::Normal);
        const QRect widened(stood.topLeft(), stood.size() + QSize(panel, 0));
        const int pastTheRight = std::max(0, widened.marginsAdded(normalFrame).right() - area_.right());
        EXPECT_EQ(shelltest::placeText(window.geometry()), shelltest::placeText(widened.translated(-pastTheRight, 0)));
    });
}

// Kept: widened by a panel while maximised to the area's width, the window is restored so before
// it is said normal (xfwm4), and maximised again at once: it stood where it was restored. Its
// frame spans the area's width there, as a step of the maximise does, and did not before the
// panel: taken for a step, the place saved was the one before the panel.
TEST_F(WindowManagerOrders, WidenedWhileMaximisedToTheAreaAndMaximisedAgainAtOnceItSavesThePlaceItWasRestoredTo) {
    QRect restored;
    shownStart([&](TFrmMain& window) {
        shownFramed(window, xfwm4Frame);
        const QSize stood = window.size();
        toggledMaximised(window);
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
        const QSize widened(area_.marginsRemoved(xfwm4Frame).width(), stood.height());
        window.widthGrow(widened.width() - stood.width());
        restoredOntoTheAreaCheck(window, widened, "widened");
        restored = window.geometry();
        toggledMaximised(window);
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
    });
    EXPECT_EQ(shelltest::placeText(placeRead()), shelltest::placeText(restored));
}

// Mended: moved and sized below its minimum by a pager (fluxbox and icewm let a pager do so), the
// window was taken for one restored a way at a time and fitted from where it stood before its
// last maximise, or from the area's corner: it jumped there, onto the other monitor too. A plain
// window with that minimum stays where the pager put it, and so does the main window.
TEST_F(WindowManagerOrders, SizedBelowItsMinimumByAPagerItStaysWherePut) {
    shownStart([&](TFrmMain& window) {
        shownFramed(window, normalFrame);
        const QRect stood = window.geometry();
        const QRect put(stood.topLeft() + QPoint(-200, 60), window.minimumSize() - QSize(300, 100));
        for (const char* after : {"shown", "maximised and restored"}) {
            SCOPED_TRACE(after);
            manager_.insidePlace(window, put);
            servedStandsCheck(window, ui::WindowState::Normal, put);
            movedTo(window, stood);
            maximisedAsFluxbox(window);
            restoredAsFluxbox(window, stood);
            servedStandsCheck(window, ui::WindowState::Normal, stood);
        }
    });
}

// Mended: maximised and restored in quick turns, fluxbox's maximise was heard a step late, with
// the frame of the restore after it; said normal then, the window stood at that step, past the
// area, as Qt's window had already heard of the restored place. Taken for a restore past the area,
// it was fitted to the area, after fluxbox had put it back where it stood.
TEST_F(WindowManagerOrders, SaidNormalBeforeTheMaximiseIsHeardOutItEndsWhereItStood) {
    shownStart([&](TFrmMain& window) {
        shownFramed(window, normalFrame);
        const QRect stood = window.geometry();
        const QRect maximised = area_.marginsRemoved(maximisedFrame);
        manager_.maximisedStateSet(window, true);
        manager_.frameGive(window, maximisedFrame);
        manager_.insidePlace(window, QRect(maximised.topLeft(), area_.marginsRemoved(normalFrame).size()));
        manager_.requestsServed();
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
        manager_.frameGive(window, normalFrame);
        manager_.insidePlace(window, maximised);
        manager_.requestsServed();
        restoredWhereItStoodCheck(window, stood);
    });
}

// Mended: said normal at a size past the area while it had yet to hear where it stood, and
// maximised anew before it did, the window was fitted at the size it heard: fitted so, or at the
// maximise's first step, which it hears in the normal state where it stands as heard, it stood a
// step off the maximised place. The window manager holds it maximised by then.
TEST_F(WindowManagerOrders, SaidNormalAndMaximisedAgainBeforeTheRestoreIsHeardItIsLeftMaximised) {
    shownStart([&](TFrmMain& window) {
        shownFramed(window, normalFrame);
        const QRect stood = window.geometry();
        const QRect maximised = area_.marginsRemoved(maximisedFrame);
        // Said maximised, before it has its size.
        manager_.maximisedStateSet(window, true);
        manager_.requestsServed();
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
        // Told of a place past the area it does not stand at, and said normal.
        manager_.insideTell(window, QRect(maximised.topLeft(), QSize(maximised.width(), stood.height())));
        manager_.maximisedStateSet(window, false);
        manager_.frameGive(window, normalFrame);
        manager_.requestsServed();
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Normal);
        // Maximised anew.
        manager_.insidePlace(window, maximised);
        manager_.frameGive(window, maximisedFrame);
        manager_.maximisedStateSet(window, true);
        servedStandsCheck(window, ui::WindowState::Maximized, maximised);
    });
}

// Kept: said normal at a size that fits the area while it has yet to hear where it stands, the
// window is taken for restored at once: waited for, the restore was taken at the next maximise's
// first step, its size given before its state (icewm), and that size was fitted to the area.
TEST_F(WindowManagerOrders, SaidNormalAtAFittingSizeBeforeItIsHeardItIsTakenForRestoredAtOnce) {
    shownStart([&](TFrmMain& window) {
        shownFramed(window, normalFrame);
        const QRect stood = window.geometry();
        manager_.maximisedStateSet(window, true);
        manager_.requestsServed();
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Maximized);
        manager_.insideTell(window, QRect(sizedFirstMaximised().topLeft(), stood.size()));
        manager_.maximisedStateSet(window, false);
        manager_.requestsServed();
        ASSERT_EQ(window.windowStateGet(), ui::WindowState::Normal);
        maximisedSizeFirstCheck(window);
    });
}
