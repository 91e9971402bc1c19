#include "app/shell/testing/WindowManagerMonitors.h"

#include "app/shell/testing/MonitorDock.h"
#include "app/shell/testing/WindowManagerFit.h"
#include "app/shell/testing/WindowManagerView.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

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

// The way from the wide monitor to the shorter one: to its right, to its left or below it.
QPoint towardsTheShorter(const QScreen& shorter) {
    const QRect wide = QGuiApplication::primaryScreen()->geometry();
    const QRect other = shorter.geometry();
    if (other.left() > wide.right()) {
        return {1, 0};
    }
    if (other.right() < wide.left()) {
        return {-1, 0};
    }
    return {0, 1};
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

// Why the window manager leaves a window dropped onto the shorter monitor elsewhere than where
// the mouse let it go, if it may. xfwm4 may end a drop after it has heard the program's fit of the
// dropped window (on a busy machine, the button already up on the server), and end it by moving
// the window onto the monitor of its frame's corner: a window dropped astride the two goes back
// onto the wide one. Below the wide one it holds a window taller than the shorter monitor with its
// inside's top at that monitor's top, a plain window too.
const char* dropUnsteadyGet(const QScreen& shorter) {
    if (windowManagerName() != QStringLiteral("xfwm4")) {
        return nullptr;
    }
    return towardsTheShorter(shorter).y() == 0
               ? "xfwm4 may move a window dropped astride two monitors as it ends the drop"
               : "xfwm4 holds a window taller than the monitor below with its inside's top at that monitor's top";
}

// Dragged up from the monitor below by a step, a window is held at the monitors' edge, a plain
// window too: by fluxbox with its inside's top there, by metacity too, which maximises a plain
// window onto the lower monitor.
bool isDraggedUpHeld(const QScreen& shorter) {
    const QString manager = windowManagerName();
    return towardsTheShorter(shorter).y() > 0 &&
           (manager == QStringLiteral("fluxbox") || manager == QStringLiteral("metacity"));
}

// The height of the test's panel along the shorter monitor's top.
constexpr int dockHeight = 40;

// How far a window manager may leave a drag from where the mouse took it: it may take the first
// step of a drag only to start the move (fluxbox), or snap an edge to another. A window the
// program moved is farther off: a title bar under a dock, a drag undone.
constexpr int dragSlack = 30;

bool isNear(const QPoint& at, const QPoint& asked, int slack = dragSlack) {
    return std::abs(at.x() - asked.x()) <= slack && std::abs(at.y() - asked.y()) <= slack;
}

std::string pointText(const QPoint& at) {
    return std::to_string(at.x()) + "," + std::to_string(at.y());
}

// Normal with its frame's corner where the user left it (within the slack of a drag), and the rest
// of the frame within the bounds: cut at their right and bottom edges, never moved.
::testing::AssertionResult standingAt(const TFrmMain& window, const QPoint& frameAt, const QRect& bounds,
                                      int slack = dragSlack) {
    return windowSettled(window, "normal with its frame at " + pointText(frameAt) + " within " + placeText(bounds),
                         [&](const ManagedView& view) {
                             const QRect frame = frameIn(view);
                             return window.windowStateGet() == ui::WindowState::Normal && isSettled(window, view) &&
                                    !isMaximisedIn(view) && isNear(frame.topLeft(), frameAt, slack) &&
                                    frame.bottom() <= bounds.bottom() && frame.right() <= bounds.right();
                         });
}

// The part of the frame past the wide monitor's edge towards the shorter one.
QRect pastTheWideGet(const QRect& frame, const QScreen& shorter) {
    const QRect wide = QGuiApplication::primaryScreen()->geometry();
    const QPoint way = towardsTheShorter(shorter);
    QRect part = frame;
    if (way.x() > 0) {
        part.setLeft(std::max(part.left(), wide.right() + 1));
    } else if (way.x() < 0) {
        part.setRight(std::min(part.right(), wide.left() - 1));
    } else {
        part.setTop(std::max(part.top(), wide.bottom() + 1));
    }
    return part;
}

// Dropped there, with its frame's corner where the user left it, and cut to the shorter monitor
// but for a part left on the wide one. The program fits a dropped window a moment after the
// button comes up, nothing telling it of that.
::testing::AssertionResult droppedAt(const TFrmMain& window, const QPoint& frameAt, const QScreen& shorter) {
    const QRect monitor = shorter.geometry();
    return windowSettled(window, "normal with its frame at " + pointText(frameAt) + ", cut to " + placeText(monitor),
                         [&](const ManagedView& view) {
                             const QRect frame = frameIn(view);
                             return window.windowStateGet() == ui::WindowState::Normal && isSettled(window, view) &&
                                    !isMaximisedIn(view) && isNear(frame.topLeft(), frameAt) &&
                                    monitor.contains(pastTheWideGet(frame, shorter));
                         });
}

// Below the dock along the shorter monitor's top, the frame reaching past that monitor's bottom
// edge and most of it on that monitor. To the wide one's right the frame's corner stays on the wide
// one, a little short of the other: most window managers resist a frame's edge crossing from one
// monitor onto the other (metacity, xfwm4). To its left the frame's far edge would be past the
// desktop's, and below it the title bar on the wide one: there the corner is a little inside it.
QPoint belowTheDock(const QScreen& shorter) {
    const int inside = towardsTheShorter(shorter).x() > 0 ? -80 : 40;
    return shorter.geometry().topLeft() + QPoint(inside, dockHeight + 50);
}

// Shown in the normal state and framed, wherever its first place: the desktop's work area, which
// may be cut far down the wide monitor for the other's dock, does not say where its title bar may go.
::testing::AssertionResult shownNormal(const TFrmMain& window) {
    return windowSettled(window, "shown normal", [&](const ManagedView& view) {
        return window.windowStateGet() == ui::WindowState::Normal && isSettled(window, view) && !isMaximisedIn(view);
    });
}

// Where the frame's corner stands once the window manager and the program have answered all
// they were told, and still there after another round of answers.
std::optional<QPoint> settledCornerGet(const TFrmMain& window) {
    std::optional<QPoint> before;
    constexpr int roundsAtMost = 20;
    for (int round = 0; round < roundsAtMost; ++round) {
        if (!windowManagerCaughtUp(window) || !programCaughtUp(window)) {
            return std::nullopt;
        }
        const QPoint at = frameIn(managedViewGet(window)).topLeft();
        if (before == at) {
            return at;
        }
        before = at;
    }
    return std::nullopt;
}

// Larger than the shorter monitor, dropped mostly onto it below its dock.
void droppedBelowTheDock(TFrmMain& window, const QScreen& shorter) {
    ASSERT_TRUE(shownNormal(window));
    // On the wide monitor, where the window manager puts it: some keep it below the dock's
    // height on either monitor (icewm).
    const QSize size(1480, 950);
    moveResizeAsk(window, gravity::northWest, QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(60, 30),
                  size);
    ASSERT_TRUE(windowSettled(window, "sized " + placeText(QRect(QPoint(), size)), [&](const ManagedView& view) {
        return window.windowStateGet() == ui::WindowState::Normal && isSettled(window, view) && view.inside.size() == size;
    }));
    // A window manager may end a drag short of where the mouse let go, by the first step (fluxbox)
    // or on a busy machine, and place the frame a while after the drop: the user drags on from
    // where it settles.
    constexpr int dragsAtMost = 3;
    for (int drag = 0; drag < dragsAtMost; ++drag) {
        const std::optional<QPoint> at = settledCornerGet(window);
        ASSERT_TRUE(at.has_value()) << "the window manager never answered";
        if (isNear(*at, belowTheDock(shorter))) {
            break;
        }
        titleBarDrag(window, belowTheDock(shorter) - *at);
    }
    ASSERT_TRUE(droppedAt(window, belowTheDock(shorter), shorter));
}

// Started with a dock along the shorter monitor's top, shown, and dropped mostly onto that monitor
// below the dock; then what follows.
void dockedDropStart(MainWindowStarts& starts, const OvString& dataFile,
                     const std::function<void(TFrmMain&, const QScreen&)>& afterDrop) {
    const QScreen* shorter = shorterScreenGet();
    ASSERT_NE(shorter, nullptr) << "one monitor only";
    if (const char* unsteady = dropUnsteadyGet(*shorter)) {
        GTEST_SKIP() << unsteady;
    }
    const MonitorDock dock(shorter->geometry(), dockHeight);
    starts.shownStartWith(dataFile, [&](TFrmMain& window) {
        droppedBelowTheDock(window, *shorter);
        if (!::testing::Test::HasFatalFailure()) {
            afterDrop(window, *shorter);
        }
    });
}

} // namespace

void dockedMonitorDropCheck(MainWindowStarts& starts, const OvString& dataFile) {
    dockedDropStart(starts, dataFile, [](TFrmMain&, const QScreen&) {});
}

void dockedMonitorDragBackCheck(MainWindowStarts& starts, const OvString& dataFile) {
    const QScreen* shorter = shorterScreenGet();
    if (shorter != nullptr && isDraggedUpHeld(*shorter)) {
        GTEST_SKIP() << windowManagerName().toStdString() << " holds a window dragged up at the monitors' edge";
    }
    dockedDropStart(starts, dataFile, [](TFrmMain& window, const QScreen& shorter) {
        // Step by step till most of it is on the wide monitor: each step moves it by the step,
        // and once there it may grow, from where it stands.
        const QScreen* wide = QGuiApplication::primaryScreen();
        const QPoint step = towardsTheShorter(shorter) * -60;
        QRect frame = frameIn(managedViewGet(window));
        while (ui::Screen::showingGet(frame) != wide) {
            const QPoint asked = frame.topLeft() + step;
            SCOPED_TRACE("dragged from " + pointText(frame.topLeft()));
            titleBarDrag(window, step);
            ASSERT_TRUE(standingAt(window, asked, wide->virtualGeometry()));
            frame = frameIn(managedViewGet(window));
        }
    });
}

void dockedMonitorPagerPlaceCheck(MainWindowStarts& starts, const OvString& dataFile) {
    const QScreen* shorter = shorterScreenGet();
    ASSERT_NE(shorter, nullptr) << "one monitor only";
    starts.shownStartWith(dataFile, [&](TFrmMain& window) {
        ASSERT_TRUE(shownNormal(window));
        // A plain window placed alike shows where the window manager puts it: some keep a
        // title bar off the top the dock reserves, on either monitor (icewm).
        QWidget plain(nullptr, Qt::Window);
        plain.setWindowTitle(QStringLiteral("plain"));
        plain.setMinimumSize(window.minimumSize());
        plain.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
        // Its title bar along the wide monitor's top, where a work area cut for the other
        // monitor's dock has it lower; the dock comes once the window stands there, as a
        // desktop's panel may start after the program.
        const QSize size(1300, 700);
        const auto bothPlaced = [&](const QPoint& frameAt) {
            moveResizeAsk(plain, gravity::northWest, frameAt, size);
            moveResizeAsk(window, gravity::northWest, frameAt, size);
            return QTest::qWaitFor(
                       [&] {
                           const ManagedView view = managedViewGet(plain);
                           return frameIn(view).x() == frameAt.x() && view.inside.size() == size &&
                                  isSettled(plain, view);
                       },
                       windowManagerPatienceMs) &&
                   windowManagerCaughtUp(window) && programCaughtUp(window);
        };
        const QPoint wideCorner = QGuiApplication::primaryScreen()->geometry().topLeft();
        ASSERT_TRUE(bothPlaced(wideCorner + QPoint(200, dockHeight / 4))) << "the plain window was never placed";
        const MonitorDock dock(shorter->geometry(), dockHeight);
        ASSERT_TRUE(bothPlaced(wideCorner + QPoint(260, dockHeight / 4))) << "the plain window was never placed";
        const QRect placed = frameIn(managedViewGet(plain));
        EXPECT_TRUE(standingAt(window, placed.topLeft(), QGuiApplication::primaryScreen()->geometry(), 0))
            << "the plain window at " << placeText(placed);
    });
}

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
    if (const char* unsteady = dropUnsteadyGet(*shorter)) {
        GTEST_SKIP() << unsteady;
    }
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
