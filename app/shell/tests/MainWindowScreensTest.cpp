// The main window on the screen it is on. Its frame stays inside the area the panels leave on
// that screen, a first start comes up on the primary screen, and a restart comes back where the
// window closed, with its saved top. The TwoScreens suites need a desktop of two screens side
// by side: ctest runs them on the offscreen platform's, made from a configuration file, once
// with the primary screen on the left and once on the right.

#include "app/shell/TFrmMain.h"
#include "app/shell/testing/MainWindowStarts.h"
#include "platform/ui/Screen.h"
#include "platform/ui/StepsClock.h"
#include "platform/ui/testing/HeldStepsClock.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QEvent>
#include <QObject>
#include <QScrollArea>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// How long a test waits for what it awaits before it fails.
constexpr int fitPatienceMs = 10'000;

std::string placeText(const QRect& place) {
    return std::to_string(place.x()) + "," + std::to_string(place.y()) + " " + std::to_string(place.width()) + "x" +
           std::to_string(place.height());
}

// Panels at the offscreen screen's edges, for the test's life.
class Panels {
public:
    explicit Panels(const QMargins& margins) : previous_(ui::Screen::panelsOverride(margins)) {}
    ~Panels() { ui::Screen::panelsOverride(previous_); }
    Panels(const Panels&) = delete;
    Panels& operator=(const Panels&) = delete;

private:
    std::optional<QMargins> previous_;
};

// Where the window goes when un-maximised after a start that closed it maximised, the one
// before placed at the inside given; and whether that start brought it back maximised.
struct Unmaximised {
    QRect inside;
    bool cameBackMaximised = false;
};

Unmaximised unmaximisedAfterARestart(shelltest::MainWindowStarts& starts, const QRect& inside) {
    starts.placeWrite(inside);
    const shelltest::PanelScreens screens(inside.width(), 0, inside.height());
    starts.shownStart([](TFrmMain& window) {
        window.showMaximized();
        uitest::settle();
    });
    Unmaximised found;
    starts.shownStart([&](TFrmMain& window) {
        found.cameBackMaximised = window.windowStateGet() == ui::WindowState::Maximized;
        window.showNormal();
        uitest::settle();
        found.inside = window.geometry();
    });
    return found;
}

class ScreenPanels : public ::testing::Test, protected shelltest::MainWindowStarts {
protected:
    // On the 800 x 800 screen: a panel on the left, one at the top and one at the bottom.
    const Panels panels_{QMargins(10, 100, 0, 10)};
    const QRect area_ = ui::Screen::availableGet(QGuiApplication::primaryScreen());
};

// Mended: the first start was centred on the whole screen, and a window grown to nearly the
// whole area was kept to the whole screen, under the panels.
TEST_F(ScreenPanels, AFirstStartIsCentredOnTheAreaThePanelsLeaveAndAGrownWindowStaysInIt) {
    {
        const shelltest::PanelScreens designed(640, 0, 480);
        const shelltest::ShownPlace shown = shownStart();
        QRect centred(QPoint(), shown.inside.size());
        centred.moveCenter(area_.center());
        EXPECT_EQ(placeText(shown.inside), placeText(centred));
    }
    const shelltest::PanelScreens grown(area_.width() - 20, 0, area_.height() - 40);
    const shelltest::ShownPlace shown = shownStart();
    EXPECT_TRUE(area_.contains(shown.frame)) << placeText(shown.frame) << " in " << placeText(area_);
}

// Mended: the side panel grew the window to the whole screen's width, under the panel at the
// screen's right edge.
TEST_F(ScreenPanels, ASidePanelWidensTheWindowNoFurtherThanTheAreaThePanelsLeave) {
    const Panels right(QMargins(0, 0, 100, 0));
    const QRect area = ui::Screen::availableGet(QGuiApplication::primaryScreen());
    const int content = area.width() - 50;
    const shelltest::PanelScreens screens(content, 0);
    shownStart([&](TFrmMain& window) {
        window.widthGrow(200);
        uitest::settle();
        EXPECT_TRUE(area.contains(window.frameGeometry())) << placeText(window.frameGeometry());
        window.widthShrink(200);
        EXPECT_EQ(window.width(), content) << "what the panel took given back";
    });
}

// Mended: closed maximised, the window saved the maximised inside's corner, under the top and
// left panels' edge, and un-maximised after a restart it went there.
TEST_F(ScreenPanels, ClosedMaximisedItComesBackMaximisedAndUnMaximisesWhereItStood) {
    const QRect stood(area_.x() + 120, area_.y() + 90, 660, 520);
    const Unmaximised found = unmaximisedAfterARestart(*this, stood);
    EXPECT_TRUE(found.cameBackMaximised);
    EXPECT_EQ(placeText(found.inside), placeText(stood));
}

// Mended: closed minimised, the window came back minimised, nothing on the screen, and where no
// place was saved before it lost the one it had.
TEST_F(ScreenPanels, ClosedMinimisedItComesBackShownWhereItStood) {
    const shelltest::PanelScreens screens(660, 0, 520);
    QRect stood;
    shownStart([&](TFrmMain& window) {
        window.move(window.pos() + QPoint(40, 30));
        uitest::settle();
        stood = window.geometry();
        window.showMinimized();
        uitest::settle();
    });
    shownStart([&](TFrmMain& window) {
        EXPECT_EQ(window.windowStateGet(), ui::WindowState::Normal);
        EXPECT_EQ(placeText(window.geometry()), placeText(stood));
    });
}

struct PastTheEdgeCase {
    const char* name;
    // Where the saved inside's left edge stands from the area's left edge.
    int left;
    int panel;
    // Where the window comes back: where it was saved, or onto the area.
    bool keptThere;
};

class RestartPastTheEdge : public ScreenPanels, public ::testing::WithParamInterface<PastTheEdgeCase> {};

// Mended: saved partly past the screen's edge, where a pager or the user left it, the window came
// back pulled onto the area; it stands there again, as a plain window does (past the left edge,
// the offscreen platform moves a frame onto the screen: the window-manager roads walk it). Grown
// by a side panel past what the area holds, it is fitted onto the area and keeps its saved top: a
// window manager that framed it placed the frame where the inside was asked to go, a title bar
// lower (the offscreen platform places the inside, so only the walk showed that). A panel past
// the area's edge scrolls, its bar below the screen's saved height.
TEST_P(RestartPastTheEdge, ItComesBackWhereItWasSavedOrFittedOntoTheAreaAtItsSavedTop) {
    const PastTheEdgeCase& c = GetParam();
    const QRect saved(area_.left() + c.left, area_.top() + 150, 660, 520);
    placeWrite(saved);
    const shelltest::PanelScreens screens(saved.width(), c.panel, saved.height());
    const shelltest::ShownPlace shown = shownStart();
    EXPECT_EQ(shown.inside.y(), saved.y()) << placeText(shown.inside);
    EXPECT_EQ(shown.view.height(), saved.height());
    if (c.keptThere) {
        EXPECT_EQ(placeText(shown.inside), placeText(saved));
    } else {
        EXPECT_TRUE(area_.contains(shown.frame)) << placeText(shown.frame);
    }
    EXPECT_EQ(placeText(placeRead()), placeText(QRect(shown.inside.topLeft(), QSize(saved.width(), shown.inside.height()))))
        << "saved where it showed";
}

// Mended: closed partly under the bottom panel, where a pager or the window manager had left it,
// the window came back moved up onto the area; widened by a side panel there, it was cut to it.
TEST_F(ScreenPanels, ClosedPartlyUnderAPanelItComesBackThereAndWidensThere) {
    const QRect saved(area_.x() + 20, area_.bottom() + 1 - 520 + 6, 660, 520);
    placeWrite(saved);
    const shelltest::PanelScreens screens(saved.width(), 0, saved.height());
    shownStart([&](TFrmMain& window) {
        EXPECT_EQ(placeText(window.geometry()), placeText(saved));
        window.widthGrow(100);
        uitest::settle();
        EXPECT_EQ(placeText(window.geometry()), placeText(saved.adjusted(0, 0, 100, 0)));
    });
}

// Started with no saved place and moved by the user partly past the screen's right edge, the
// window is widened by a side panel where it stands: moved left by what it grows, not pulled
// onto the area, as a restarted window is not.
TEST_F(ScreenPanels, MovedPartlyPastTheRightEdgeASidePanelWidensItThere) {
    const shelltest::PanelScreens screens(500, 0, 400);
    shownStart([&](TFrmMain& window) {
        window.move(area_.right() - 300, window.y());
        uitest::settle();
        const QRect stood = window.frameGeometry();
        ASSERT_FALSE(area_.contains(stood)) << placeText(stood);
        window.widthGrow(100);
        uitest::settle();
        EXPECT_EQ(placeText(window.frameGeometry()), placeText(stood.adjusted(-100, 0, 0, 0)));
    });
}

INSTANTIATE_TEST_SUITE_P(Restarts, RestartPastTheEdge,
                         ::testing::Values(PastTheEdgeCase{"PastTheRightEdge", 490, 0, true},
                                           PastTheEdgeCase{"GrownByASidePanelPastTheArea", 490, 200, false}),
                         uitest::caseName<PastTheEdgeCase>);

class TwoScreens : public ::testing::Test, protected shelltest::MainWindowStarts {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::screens().size(), 2)
            << "runs on two screens: -platform offscreen:configfile=<a file of two screens>";
    }

    static QScreen* primary() { return QGuiApplication::primaryScreen(); }
    static QScreen* other() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        return screens.at(0) == primary() ? screens.at(1) : screens.at(0);
    }
};

// Mended: a first start was centred on a rectangle of the primary screen's size at the
// desktop's origin: with the primary screen on the right, on the other one.
TEST_F(TwoScreens, AFirstStartComesUpOnThePrimaryScreen) {
    const shelltest::PanelScreens screens(900, 0, 600);
    const shelltest::ShownPlace shown = shownStart();
    EXPECT_TRUE(primary()->availableGeometry().contains(shown.frame)) << placeText(shown.frame);
}

TEST_F(TwoScreens, APlaceOffEveryScreenComesOntoThePrimaryScreen) {
    placeWrite(QRect(10000, 10000, 900, 600));
    const shelltest::PanelScreens screens(900, 0, 600);
    const shelltest::ShownPlace shown = shownStart();
    EXPECT_TRUE(primary()->availableGeometry().contains(shown.frame)) << placeText(shown.frame);
}

struct ScreenCase {
    const char* name;
    bool primary;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class TwoScreensPlace : public TwoScreens, public ::testing::WithParamInterface<ScreenCase> {
protected:
    QRect area() const { return (GetParam().primary ? primary() : other())->availableGeometry(); }
};

// Mended: the window was kept to a rectangle of the primary screen's size at the desktop's
// origin, whichever screen it was on: a restart there was pulled onto the screen at the origin.
// With and without a side panel, as each family's screen has.
TEST_P(TwoScreensPlace, AWindowClosedThereComesBackThere) {
    const QRect saved(area().x() + 200, area().y() + 100, 900, 600);
    for (const int panel : {0, 348}) {
        SCOPED_TRACE("side panel " + std::to_string(panel));
        placeWrite(saved);
        const shelltest::PanelScreens screens(saved.width(), panel, saved.height());
        const shelltest::ShownPlace shown = shownStart();
        EXPECT_EQ(placeText(shown.inside), placeText(QRect(saved.topLeft(), QSize(saved.width() + panel, saved.height()))));
        EXPECT_EQ(placeText(placeRead()), placeText(saved)) << "saved again as it was";
    }
}

// Mended: a window moved onto a screen, then widened by a side panel past that screen's right
// edge, jumped onto the screen at the origin.
TEST_P(TwoScreensPlace, AWindowMovedThereStaysThereAsASidePanelWidensIt) {
    const shelltest::PanelScreens screens(900, 0, 600);
    shownStart([this](TFrmMain& window) {
        const QRect there = area();
        window.move(there.right() - window.frameGeometry().width() - 50, there.y() + 100);
        uitest::settle();
        window.widthGrow(348);
        uitest::settle();
        EXPECT_TRUE(there.contains(window.frameGeometry())) << placeText(window.frameGeometry());
        window.widthShrink(348);
    });
}

// Mended: maximised on either screen and closed, the window un-maximised after a restart went to
// that screen's corner, partly onto the screen beside it.
TEST_P(TwoScreensPlace, ClosedMaximisedThereItUnMaximisesWhereItStood) {
    const QRect stood(area().x() + 150, area().y() + 80, 900, 600);
    const Unmaximised found = unmaximisedAfterARestart(*this, stood);
    EXPECT_TRUE(found.cameBackMaximised);
    EXPECT_EQ(placeText(found.inside), placeText(stood));
}

INSTANTIATE_TEST_SUITE_P(Screens, TwoScreensPlace,
                         ::testing::Values(ScreenCase{"Primary", true}, ScreenCase{"Other", false}),
                         uitest::caseName<ScreenCase>);

// A window manager that moves the window with the mouse, its button down, and holds the
// program's requests meanwhile: once the button is up it applies each, with the place the window
// had as it was asked, as well as its size (evilwm does; Qt's X11 windows send their place with
// every resize). Offscreen the program's requests take at once, where this records them.
class RequestsHeldDrag : public QObject {
public:
    explicit RequestsHeldDrag(TFrmMain& window)
        : window_(window), buttonsBefore_(ui::Screen::mouseButtonsDownOverride(true)) {
        window_.installEventFilter(this);
    }
    ~RequestsHeldDrag() override { release(); }
    RequestsHeldDrag(const RequestsHeldDrag&) = delete;
    RequestsHeldDrag& operator=(const RequestsHeldDrag&) = delete;

    // The mouse moved on, and the window with it: its frame's left edge there.
    void to(int left, int top) {
        placed_ = QPoint(left, top);
        window_.move(placed_);
        uitest::settle();
    }

    // The button up: what the program asked meanwhile applied, in the order asked.
    void drop() {
        release();
        for (const QRect& asked : held_) {
            window_.setGeometry(asked);
        }
        uitest::settle();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // It only ever moves the window to the mouse: any other place, and any size, the program asked.
        const bool asked = event->type() == QEvent::Resize || (event->type() == QEvent::Move && window_.pos() != placed_);
        if (watched == &window_ && asked) {
            held_.push_back(window_.geometry());
        }
        return false;
    }

private:
    void release() {
        if (holding_) {
            holding_ = false;
            window_.removeEventFilter(this);
            ui::Screen::mouseButtonsDownOverride(buttonsBefore_);
        }
    }

    TFrmMain& window_;
    std::optional<bool> buttonsBefore_;
    bool holding_ = true;
    QPoint placed_;
    std::vector<QRect> held_;
};

// A narrow screen beside a wide one, on either side (tests/screens/unequal-*.json).
class UnequalScreens : public ::testing::Test, protected shelltest::MainWindowStarts {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::screens().size(), 2)
            << "runs on -platform offscreen:configfile=<tests/screens/unequal-*.json>";
    }

    static QRect areaOf(bool wider) {
        const QRect first = QGuiApplication::screens().value(0)->availableGeometry();
        const QRect second = QGuiApplication::screens().value(1)->availableGeometry();
        return (first.width() > second.width()) == wider ? first : second;
    }

    // The window's frame moved to the left edge given, as the user drags it.
    static void dragged(TFrmMain& window, int left, int top) {
        window.move(left, top);
        uitest::settle();
    }

    // The left edges a drag along a row passes, step by step.
    static std::vector<int> leftsAlong(int from, int to) {
        std::vector<int> lefts;
        const int step = from < to ? 4 : -4;
        for (int left = from; step > 0 ? left <= to : left >= to; left += step) {
            lefts.push_back(left);
        }
        return lefts;
    }

    // How often the window's width changes as it is dragged step by step along a row.
    static int widthChangesAlong(TFrmMain& window, int from, int to, int top) {
        int changes = 0;
        for (const int left : leftsAlong(from, to)) {
            const int before = window.width();
            dragged(window, left, top);
            changes += window.width() != before ? 1 : 0;
        }
        return changes;
    }

    const QRect narrow_ = areaOf(false);
    const QRect wide_ = areaOf(true);
};

// Mended: restarted on the narrow screen, its side panel cut at that screen's edge, the window
// moved onto the wide screen kept the narrow width until the panel was shut and opened again.
TEST_F(UnequalScreens, AWindowMovedFromTheNarrowScreenOntoTheWideOneShowsItsSidePanelWhole) {
    const int content = 900;
    const int panel = 348;
    placeWrite(QRect(narrow_.x() + 20, narrow_.y() + 40, content, 600));
    const shelltest::PanelScreens screens(content, panel, 600);
    for (const int start : {1, 2}) {
        SCOPED_TRACE("start " + std::to_string(start));
        shownStart([&](TFrmMain& window) {
            ASSERT_TRUE(narrow_.contains(window.frameGeometry())) << placeText(window.frameGeometry());
            window.move(wide_.x() + 100, wide_.y() + 40);
            uitest::settle();
            const auto* box = window.findChild<QScrollArea*>();
            EXPECT_EQ(window.width(), content + panel);
            EXPECT_EQ(box->viewport()->width(), content + panel) << "nothing left to scroll";
            EXPECT_TRUE(wide_.contains(window.frameGeometry())) << placeText(window.frameGeometry());
            window.move(narrow_.x() + 20, narrow_.y() + 40);
            uitest::settle();
            EXPECT_LE(window.frameGeometry().width(), narrow_.width()) << "cut again at the narrow screen's width";
        });
        EXPECT_EQ(placeRead().width(), content) << "the panel gave back what it took";
    }
}

} // namespace

namespace {

// Mended: astride the two screens, a window whose frame's left edge stood where the screen that
// showed most of it would no longer show most of it at the width it takes there flipped between
// the two widths at each move.
TEST_F(UnequalScreens, DraggedAcrossTheSeamItChangesItsWidthOnceEachWay) {
    const shelltest::PanelScreens screens(900, 348, 600);
    placeWrite(QRect(wide_.x() + 20, wide_.y() + 40, 900, 600));
    shownStart([&](TFrmMain& window) {
        const int leftmost = std::min(narrow_.left(), wide_.left());
        const int rightmost = std::max(narrow_.right(), wide_.right()) - window.frameGeometry().width();
        const bool wideFirst = wide_.left() < narrow_.left();
        dragged(window, wideFirst ? leftmost : rightmost, wide_.y() + 40);
        EXPECT_EQ(window.width(), 900 + 348);
        EXPECT_EQ(widthChangesAlong(window, wideFirst ? leftmost : rightmost, wideFirst ? rightmost : leftmost, wide_.y() + 40), 1)
            << "onto the narrow screen";
        EXPECT_EQ(widthChangesAlong(window, wideFirst ? rightmost : leftmost, wideFirst ? leftmost : rightmost, wide_.y() + 40), 1)
            << "back onto the wide one";
        EXPECT_EQ(window.width(), 900 + 348);
    });
}

// Mended: dragged across the seam under a window manager that holds the program's requests
// until the button is up, then applies the place each carries, the window went back to where
// its width had changed, astride the seam.
TEST_F(UnequalScreens, DraggedAcrossTheSeamWhileTheWindowManagerHoldsRequestsItEndsWhereDropped) {
    const shelltest::PanelScreens screens(900, 348, 600);
    const int onTheWide = wide_.x() + 100;
    const int top = wide_.y() + 40;
    placeWrite(QRect(onTheWide, top, 900, 600));
    shownStart([&](TFrmMain& window) {
        for (const auto& [from, to] : {std::pair(onTheWide, narrow_.x()), std::pair(narrow_.x(), onTheWide)}) {
            SCOPED_TRACE("dropped at " + std::to_string(to));
            const int width = window.width();
            {
                RequestsHeldDrag drag(window);
                for (const int left : leftsAlong(from, to)) {
                    drag.to(left, top);
                }
                drag.to(to, top);
                drag.drop();
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.width() != width; }, fitPatienceMs))
                << "fitted to the screen it was dropped on";
            EXPECT_EQ(window.frameGeometry().left(), to) << placeText(window.frameGeometry());
        }
    });
}

// Mended: dropped low on the shorter screen, a window taller than that screen was cut to its
// height but kept the top it was dropped at, its bottom edge and resize handle below the screen.
// Past the edge the other screen lies beyond, it stays astride the two as the user left it.
TEST_F(UnequalScreens, DroppedLowOnTheShorterScreenItIsFittedOntoIt) {
    const shelltest::PanelScreens screens(900, 0, 600);
    placeWrite(QRect(wide_.topLeft() + QPoint(100, 50), QSize(1600, 900)));
    shownStart([&](TFrmMain& window) {
        // Mostly on the shorter screen, reaching onto the other where it lies right of it.
        const int left = narrow_.left() + (narrow_.left() < wide_.left() ? 20 : 0);
        dragged(window, left, narrow_.top() + 150);
        const QRect frame = window.frameGeometry();
        EXPECT_EQ(frame.bottom(), narrow_.bottom()) << placeText(frame);
        EXPECT_LE(frame.height(), narrow_.height()) << placeText(frame);
        EXPECT_EQ(frame.left(), left) << "astride the seam where the other screen lies: " << placeText(frame);
    });
}

// Moved on after the fit for the screen it came onto: by whom, and how long after.
struct MovedOnCase {
    const char* name;
    bool dragged;
    std::int64_t afterMs;
    bool fittedAgain;
};

// Mended: dropped onto the shorter screen, the window was fitted where the program last heard it
// as it found the button up; the window manager took the drag's last motion a moment later (icewm
// on a busy machine) and moved it on at the fitted size, its bottom below that screen. A move a
// pager asks, or one a moment or more after the drop, stands as asked.
TEST_F(UnequalScreens, MovedOnAMomentAfterTheDropItIsFittedWhereTheDragEnded) {
    const shelltest::PanelScreens screens(900, 0, 600);
    const int left = narrow_.left() + (narrow_.left() < wide_.left() ? 20 : 0);
    for (const MovedOnCase& movedOn : {MovedOnCase{"the drag's last step", true, 0, true},
                                       MovedOnCase{"a move a moment after the drop", true, ui::stepsClock::momentMs, false},
                                       MovedOnCase{"a pager's second move", false, 0, false}}) {
        SCOPED_TRACE(movedOn.name);
        placeWrite(QRect(wide_.topLeft() + QPoint(100, 50), QSize(1600, 900)));
        // Given back after the start, also where a check ends it.
        std::optional<bool> buttonsBefore;
        shownStart([&](TFrmMain& window) {
            uitest::HeldStepsClock clock(ui::stepsClock::nowMs());
            buttonsBefore = ui::Screen::mouseButtonsDownOverride(movedOn.dragged);
            dragged(window, left, narrow_.top() + 60);
            ui::Screen::mouseButtonsDownOverride(false);
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().bottom() == narrow_.bottom(); }, fitPatienceMs))
                << "fitted where the button came up: " << placeText(window.frameGeometry());
            const QSize fitted = window.frameGeometry().size();
            clock.set(ui::stepsClock::nowMs() + movedOn.afterMs);
            dragged(window, left, narrow_.top() + 150);
            const QRect frame = window.frameGeometry();
            EXPECT_EQ(frame.topLeft(), QPoint(left, narrow_.top() + 150)) << "where it was moved to: " << placeText(frame);
            EXPECT_EQ(frame.bottom() == narrow_.bottom(), movedOn.fittedAgain) << placeText(frame);
            EXPECT_EQ(frame.size() == fitted, !movedOn.fittedAgain) << placeText(frame);
        });
        ui::Screen::mouseButtonsDownOverride(buttonsBefore);
    }
}

struct TripCase {
    const char* name;
    QSize content;
    QSize window;
};

void PrintTo(const TripCase& c, std::ostream* os) {
    *os << c.name;
}

class UnequalScreensTrip : public UnequalScreens, public ::testing::WithParamInterface<TripCase> {};

// Mended: dragged onto the lower, narrower screen and back, the window kept the height that
// screen had cut it to; and a window that scrolled there kept the width it took for the scroll
// bar.
TEST_P(UnequalScreensTrip, DraggedOntoTheNarrowScreenAndBackItIsAsItWas) {
    const TripCase& c = GetParam();
    const shelltest::PanelScreens screens(c.content.width(), 0, c.content.height());
    placeWrite(QRect(wide_.topLeft() + QPoint(100, 50), c.window));
    shownStart([&](TFrmMain& window) {
        ASSERT_EQ(window.size(), c.window);
        const QPoint onTheWide = window.pos();
        dragged(window, narrow_.x(), narrow_.y());
        EXPECT_TRUE(narrow_.contains(window.frameGeometry())) << placeText(window.frameGeometry());
        dragged(window, onTheWide.x(), onTheWide.y());
        EXPECT_EQ(placeText(window.frameGeometry()), placeText(QRect(onTheWide, window.frameGeometry().size())));
        EXPECT_EQ(window.width(), c.window.width());
        EXPECT_EQ(window.height(), c.window.height());
    });
}

INSTANTIATE_TEST_SUITE_P(Trips, UnequalScreensTrip,
                         ::testing::Values(TripCase{"CutToTheLowerScreen", QSize(900, 500), QSize(1300, 900)},
                                           TripCase{"ScrolledThere", QSize(980, 800), QSize(980, 800)}),
                         uitest::caseName<TripCase>);

} // namespace

namespace {

struct EdgeCase {
    const char* name;
    QSize content;
    // How far short of the narrow screen's right and bottom edges the frame is dropped; none
    // puts it at that screen's left or top edge.
    QPoint shortOf;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class UnequalScreensEdge : public UnequalScreens, public ::testing::WithParamInterface<EdgeCase> {};

// Mended: dropped whole on the narrow screen just inside its right edge, a window whose content
// is taller than that screen widened where it stood for the scroll bar, past that edge, its
// close box cut; and one wider than that screen, dropped just above its bottom edge, grew as far
// past that.
TEST_P(UnequalScreensEdge, DroppedByTheNarrowScreensEdgeItStaysOnThatScreenAsItTakesRoomForAScrollBar) {
    const EdgeCase& c = GetParam();
    const shelltest::PanelScreens screens(c.content.width(), 0, c.content.height());
    placeWrite(QRect(wide_.topLeft() + QPoint(100, 50), c.content));
    shownStart([&](TFrmMain& window) {
        const QSize frame = window.frameGeometry().size();
        const int left = c.shortOf.x() > 0 ? narrow_.right() + 1 - c.shortOf.x() - frame.width() : narrow_.left();
        const int top = c.shortOf.y() > 0 ? narrow_.bottom() + 1 - c.shortOf.y() - frame.height() : narrow_.top();
        dragged(window, left, top);
        EXPECT_TRUE(narrow_.contains(window.frameGeometry())) << placeText(window.frameGeometry());
    });
}

INSTANTIATE_TEST_SUITE_P(Edges, UnequalScreensEdge,
                         ::testing::Values(EdgeCase{"TallerThanTheScreen", QSize(980, 900), QPoint(2, 0)},
                                           EdgeCase{"WiderThanTheScreen", QSize(1100, 600), QPoint(0, 2)}),
                         uitest::caseName<EdgeCase>);

} // namespace

namespace {

struct OneGoCase {
    const char* name;
    QSize content;
    int panel;
};

void PrintTo(const OneGoCase& c, std::ostream* os) {
    *os << c.name;
}

class UnequalScreensOneGo : public UnequalScreens, public ::testing::WithParamInterface<OneGoCase> {};

// Mended: moved and resized in one go (as a pager or a script asks the window manager) from the
// narrow screen onto the wide one, the window took on top of the size given what the narrow
// screen had withheld of it, less what it had taken there for the scroll bars.
TEST_P(UnequalScreensOneGo, MovedAndResizedInOneGoOntoTheWideScreenItHasTheSizeGiven) {
    const OneGoCase& c = GetParam();
    const shelltest::PanelScreens screens(c.content.width(), c.panel, c.content.height());
    placeWrite(QRect(narrow_.topLeft() + QPoint(20, 40), c.content));
    shownStart([&](TFrmMain& window) {
        ASSERT_TRUE(narrow_.contains(window.frameGeometry())) << placeText(window.frameGeometry());
        const QRect given(wide_.topLeft() + QPoint(100, 50), QSize(1300, 900));
        window.setGeometry(given);
        uitest::settle();
        EXPECT_EQ(placeText(window.geometry()), placeText(given));
    });
}

INSTANTIATE_TEST_SUITE_P(OneGo, UnequalScreensOneGo,
                         ::testing::Values(OneGoCase{"SidePanelCutThere", QSize(900, 600), 348},
                                           OneGoCase{"ScrolledThere", QSize(980, 800), 0},
                                           OneGoCase{"CutAndScrolledThere", QSize(1100, 900), 0}),
                         uitest::caseName<OneGoCase>);

} // namespace
