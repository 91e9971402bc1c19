#include "app/shell/testing/WindowManagerFit.h"

#include "app/shell/testing/ControlReach.h"
#include "app/shell/testing/WindowManagerView.h"
#include "platform/ui/Screen.h"
#include "platform/ui/testing/HeldStepsClock.h"

#include <QGuiApplication>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace shelltest {

namespace {

// On a screen scaled by a fraction, a place rounds to whole pixels of the screen on its way to
// the window manager and back: a pixel either way, which nothing shows.
int scaleRoundingGet(const TFrmMain& window) {
    const double scale = window.devicePixelRatioF();
    return scale == static_cast<int>(scale) ? 0 : 1;
}

bool isFrameOnTheArea(const TFrmMain& window, const QRect& frame) {
    const int rounding = scaleRoundingGet(window);
    return windowAreaGet().marginsAdded(QMargins(rounding, rounding, rounding, rounding)).contains(frame);
}

// A place saved and shown again on such a screen has been rounded twice.
bool isAt(const TFrmMain& window, const QRect& stood) {
    const int rounding = scaleRoundingGet(window);
    const QRect place = window.geometry();
    return std::abs(place.x() - stood.x()) <= rounding && std::abs(place.y() - stood.y()) <= rounding &&
           std::abs(place.width() - stood.width()) <= rounding && std::abs(place.height() - stood.height()) <= rounding;
}

QRect shownBarRect(const QScrollBar& bar) {
    return QRect(bar.mapToGlobal(QPoint()), bar.size());
}

std::vector<const QScrollBar*> shownBarsGet(const TFrmMain& window) {
    std::vector<const QScrollBar*> shown;
    for (const QScrollBar* bar : window.findChildren<QScrollBar*>()) {
        if (bar->isVisible() && bar->window() == &window) {
            shown.push_back(bar);
        }
    }
    return shown;
}

// Its scroll bars too: a window manager may say the window is normal while it still has the
// maximised size, its frame then within a fractional scale's rounding of the area but its inside
// past it.
bool isNormalOnTheArea(const TFrmMain& window, const ManagedView& view) {
    const std::vector<const QScrollBar*> bars = shownBarsGet(window);
    return window.windowStateGet() == ui::WindowState::Normal && isSettled(window, view) && !isMaximisedIn(view) &&
           !view.states.contains(QStringLiteral("_NET_WM_STATE_HIDDEN")) && isFrameOnTheArea(window, frameIn(view)) &&
           std::all_of(bars.begin(), bars.end(),
                       [](const QScrollBar* bar) { return windowAreaGet().contains(shownBarRect(*bar)); });
}

bool isUnavailable(const UnmaximiseWay& way) {
    // fluxbox's title bar shades the window on a double click.
    return way.byTitleBar && windowManagerName() == QStringLiteral("fluxbox");
}

// These keep a maximised window where it is as its title bar is dragged.
bool isDragUnmaximiseUnavailable() {
    const QString name = windowManagerName();
    return name == QStringLiteral("openbox") || name == QStringLiteral("icewm") || name == QStringLiteral("fluxbox");
}

} // namespace

QRect windowAreaGet() {
    return ui::Screen::availableGet(QGuiApplication::primaryScreen());
}

std::string placeText(const QRect& place) {
    return std::to_string(place.x()) + "," + std::to_string(place.y()) + " " + std::to_string(place.width()) + "x" +
           std::to_string(place.height());
}

bool isSettled(const QWidget& window, const ManagedView& view) {
    return window.windowHandle()->isExposed() && !view.frame.isNull() && window.geometry() == view.inside;
}

::testing::AssertionResult windowSettled(const TFrmMain& window, const std::string& asked,
                                         const std::function<bool(const ManagedView&)>& done) {
    // Settled as the server has it, and still so once the program has taken in all it was told.
    const auto isDone = [&] { return done(managedViewGet(window)); };
    if (QTest::qWaitFor([&] { return isDone() && programCaughtUp(window) && isDone(); }, windowManagerPatienceMs)) {
        return ::testing::AssertionSuccess();
    }
    const ManagedView view = managedViewGet(window);
    return ::testing::AssertionFailure()
           << "never " << asked << ": inside " << placeText(window.geometry()) << ", state "
           << static_cast<int>(window.windowStateGet()) << "; on the display inside " << placeText(view.inside)
           << ", frame " << placeText(frameIn(view)) << ", "
           << view.states.join(QLatin1Char(' ')).toStdString() << "; the area " << placeText(windowAreaGet());
}

::testing::AssertionResult normalOnTheArea(const TFrmMain& window) {
    return windowSettled(window, "normal with its frame on the area",
                         [&](const ManagedView& view) { return isNormalOnTheArea(window, view); });
}

::testing::AssertionResult maximisedOnTheArea(const TFrmMain& window) {
    // Some window managers (icewm) put a maximised window's borders past the area's edges.
    return windowSettled(window, "maximised over the whole area, its inside on it", [&](const ManagedView& view) {
        const QRect area = windowAreaGet();
        return window.windowStateGet() == ui::WindowState::Maximized && isSettled(window, view) &&
               isMaximisedIn(view) && frameIn(view).contains(area) && area.contains(view.inside);
    });
}

::testing::AssertionResult minimised(const TFrmMain& window) {
    return windowSettled(window, "minimised", [&](const ManagedView& view) {
        return window.windowStateGet() == ui::WindowState::Minimized &&
               view.states.contains(QStringLiteral("_NET_WM_STATE_HIDDEN"));
    });
}

::testing::AssertionResult normalAt(const TFrmMain& window, const QRect& stood) {
    return windowSettled(window, "normal at " + placeText(stood) + " with its frame on the area",
                         [&](const ManagedView& view) { return isNormalOnTheArea(window, view) && isAt(window, stood); });
}

::testing::AssertionResult normalFromWhereItStood(const TFrmMain& window, const QRect& stoodFrame) {
    const QRect area = windowAreaGet();
    const int rounding = scaleRoundingGet(window);
    const auto isKeptFrom = [&](const QRect& frame) {
        const int x = std::max(area.left(), std::min(stoodFrame.x(), area.right() + 1 - frame.width()));
        const int y = std::max(area.top(), std::min(stoodFrame.y(), area.bottom() + 1 - frame.height()));
        return std::abs(frame.x() - x) <= rounding && std::abs(frame.y() - y) <= rounding;
    };
    return windowSettled(window, "normal from the frame's place " + placeText(stoodFrame) + ", on the area",
                         [&](const ManagedView& view) {
                             return isNormalOnTheArea(window, view) && isKeptFrom(frameIn(view));
                         });
}

void everythingReachedCheck(const TFrmMain& window, std::initializer_list<const char*> names) {
    const QRect area = windowAreaGet();
    // The layout follows the window's new size only after the window has it: the window manager
    // may have answered before the program has laid its controls out anew.
    const auto isEverythingReached = [&] {
        const std::vector<const QScrollBar*> bars = shownBarsGet(window);
        return std::all_of(bars.begin(), bars.end(),
                           [&](const QScrollBar* bar) { return area.contains(shownBarRect(*bar)); }) &&
               std::all_of(names.begin(), names.end(),
                           [&](const char* name) { return static_cast<bool>(controlReached(window, name, area)); });
    };
    static_cast<void>(QTest::qWaitFor(isEverythingReached, windowManagerPatienceMs));
    for (const QScrollBar* bar : shownBarsGet(window)) {
        EXPECT_TRUE(area.contains(shownBarRect(*bar)))
            << bar->orientation() << " scroll bar at " << placeText(shownBarRect(*bar)) << " off the area";
    }
    for (const char* name : names) {
        EXPECT_TRUE(controlReached(window, name, area));
    }
}

void maximisedRestartCheck(MainWindowStarts& starts, const OvString& dataFile, const UnmaximiseWay& way,
                           std::initializer_list<const char*> names, bool maximisedOnceBefore) {
    if (isUnavailable(way)) {
        GTEST_SKIP() << windowManagerName().toStdString() << " does not un-maximise " << way.name;
    }
    QRect stood;
    starts.shownStartWith(dataFile, [&](TFrmMain& window) {
        ASSERT_TRUE(normalOnTheArea(window));
        stood = window.geometry();
        if (maximisedOnceBefore) {
            way.toggle(window);
            ASSERT_TRUE(maximisedOnTheArea(window));
            way.toggle(window);
            ASSERT_TRUE(normalAt(window, stood));
            // As the user asks it: the window hears of the window manager's steps before it is
            // said to be maximised, which it is at once where the program asks it itself.
            way.toggle(window);
        } else {
            window.showMaximized();
        }
        ASSERT_TRUE(maximisedOnTheArea(window));
    });
    starts.shownStartWith(dataFile, [&](TFrmMain& window) {
        ASSERT_TRUE(maximisedOnTheArea(window));
        everythingReachedCheck(window, names);
        way.toggle(window);
        ASSERT_TRUE(normalAt(window, stood));
        everythingReachedCheck(window, names);
    });
}

void unmaximiseCheck(MainWindowStarts& starts, const OvString& dataFile, const UnmaximiseWay& way,
                     std::initializer_list<const char*> names) {
    if (isUnavailable(way)) {
        GTEST_SKIP() << windowManagerName().toStdString() << " does not un-maximise " << way.name;
    }
    starts.shownStartWith(dataFile, [&](TFrmMain& window) {
        ASSERT_TRUE(normalOnTheArea(window));
        const QRect stood = window.geometry();
        way.toggle(window);
        ASSERT_TRUE(maximisedOnTheArea(window));
        way.toggle(window);
        ASSERT_TRUE(normalAt(window, stood));
        everythingReachedCheck(window, names);
    });
}

void maximisedDragCheck(MainWindowStarts& starts, const OvString& dataFile) {
    if (isDragUnmaximiseUnavailable()) {
        GTEST_SKIP() << windowManagerName().toStdString() << " does not un-maximise a window dragged by its title bar";
    }
    starts.shownStartWith(dataFile, [&](TFrmMain& window) {
        ASSERT_TRUE(normalOnTheArea(window));
        const QSize stood = window.size();
        maximisedStateAsk(window, stateAction::add);
        ASSERT_TRUE(maximisedOnTheArea(window));
        titleBarDrag(window, QPoint(200, 120));
        // Where the user lets go, which may leave part of it off the area.
        const std::string asked = "normal at its size " + placeText(QRect(QPoint(), stood));
        EXPECT_TRUE(windowSettled(window, asked, [&](const ManagedView& view) {
            return window.windowStateGet() == ui::WindowState::Normal && isSettled(window, view) &&
                   !isMaximisedIn(view) && isAt(window, QRect(window.geometry().topLeft(), stood));
        }));
    });
}

void titleBarDragCheck(MainWindowStarts& starts, const OvString& dataFile) {
    starts.shownStartWith(dataFile, [&](TFrmMain& window) {
        ASSERT_TRUE(normalOnTheArea(window));
        const QSize stood = window.size();
        // One drag: a second soon after would be a double click, which maximises or shades it.
        titleBarDrag(window, QPoint(30, 20));
        ASSERT_TRUE(windowManagerCaughtUp(window)) << "the window manager never answered";
        EXPECT_TRUE(windowSettled(window, "normal at its size " + placeText(QRect(QPoint(), stood)) + " once dragged",
                                  [&](const ManagedView& view) {
                                      return window.windowStateGet() == ui::WindowState::Normal &&
                                             isSettled(window, view) &&
                                             isAt(window, QRect(window.geometry().topLeft(), stood));
                                  }));
    });
}

void asTallAsTheAreaRestartCheck(MainWindowStarts& starts, const OvString& dataFile) {
    QRect stood;
    starts.shownStartWith(dataFile, [&](TFrmMain& window) {
        ASSERT_TRUE(normalOnTheArea(window));
        // The clock the program tells a maximise's steps by, held: the place the pager left is
        // well past that moment at the maximise, as a place the user left a while ago is.
        const std::int64_t heldAt = ui::stepsClock::nowMs();
        uitest::HeldStepsClock clock(heldAt);
        const QRect area = windowAreaGet();
        const ManagedView before = managedViewGet(window);
        const QPoint at(frameIn(before).x(), area.top());
        const QSize tall(before.inside.width(), area.height() - before.frame.top() - before.frame.bottom());
        const double scale = window.devicePixelRatioF();
        moveResizeAsk(window, gravity::northWest, at * scale, tall * scale);
        ASSERT_TRUE(windowManagerCaughtUp(window)) << "the window manager never answered";
        ASSERT_TRUE(windowSettled(window, "as tall as the area",
                                  [&](const ManagedView& view) { return isSettled(window, view); }));
        stood = window.geometry();
        clock.set(heldAt + ui::stepsClock::momentMs);
        pagerToggle(window);
        ASSERT_TRUE(maximisedOnTheArea(window));
    });
    starts.shownStartWith(dataFile, [&](TFrmMain& window) {
        ASSERT_TRUE(maximisedOnTheArea(window));
        pagerToggle(window);
        EXPECT_TRUE(normalAt(window, stood));
    });
}

void quickTogglesCheck(MainWindowStarts& starts, const OvString& dataFile) {
    starts.shownStartWith(dataFile, [&](TFrmMain& window) {
        ASSERT_TRUE(normalOnTheArea(window));
        const QRect stood = window.geometry();
        // Each asked as the last has shown, as a user clicks again.
        for (int toggle = 0; toggle < 5; ++toggle) {
            maximisedStateAsk(window, stateAction::toggle);
            ASSERT_TRUE(maximisedOnTheArea(window)) << "toggle " << 2 * toggle + 1;
            maximisedStateAsk(window, stateAction::toggle);
            ASSERT_TRUE(normalAt(window, stood)) << "toggle " << 2 * toggle + 2;
        }
        // All at once, as a pager or a script sends them; held to where it stood once the window
        // manager is done with them.
        for (int toggle = 0; toggle < 10; ++toggle) {
            maximisedStateAsk(window, stateAction::toggle);
        }
        ASSERT_TRUE(windowManagerCaughtUp(window)) << "the window manager never answered";
        EXPECT_TRUE(normalAt(window, stood)) << "ten toggles sent at once";
    });
}

void minimisedCloseCheck(MainWindowStarts& starts, const OvString& dataFile, const MinimisedClose& close) {
    if (close.placeSaved) {
        starts.placeWrite(QRect(windowAreaGet().topLeft() + QPoint(40, 30), QSize(500, 400)));
    }
    QRect stood;
    starts.shownStartWith(dataFile, [&](TFrmMain& window) {
        ASSERT_TRUE(normalOnTheArea(window));
        stood = window.geometry();
        if (close.fromMaximised) {
            maximisedStateAsk(window, stateAction::add);
            ASSERT_TRUE(maximisedOnTheArea(window));
        }
        minimiseAsk(window);
        ASSERT_TRUE(minimised(window));
    });
    starts.shownStartWith(dataFile, [&](TFrmMain& window) { EXPECT_TRUE(normalAt(window, stood)); });
}

} // namespace shelltest
