#include "app/shell/testing/WindowManagerRoads.h"

#include "app/shell/testing/WindowManagerFit.h"
#include "app/shell/testing/WindowManagerView.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

namespace shelltest {

namespace {

constexpr int togglesApartMs = 200;

bool isScaledByAFraction(const QWidget& window) {
    const double scale = window.devicePixelRatioF();
    return scale != static_cast<int>(scale);
}

// A place rounds to the screen's pixels on its way to the window manager and back, and once more
// for a window placed by its frame.
int toleranceGet(const QWidget& window) {
    return isScaledByAFraction(window) ? 4 : 1;
}

bool isNear(const QRect& place, const QRect& other, int tolerance) {
    return std::abs(place.x() - other.x()) <= tolerance && std::abs(place.y() - other.y()) <= tolerance &&
           std::abs(place.width() - other.width()) <= tolerance &&
           std::abs(place.height() - other.height()) <= tolerance;
}

bool isHiddenIn(const ManagedView& view) {
    return view.states.contains(QStringLiteral("_NET_WM_STATE_HIDDEN"));
}

// Where the window manager has done what was asked and the window knows where it put it. A window
// manager may say a window is maximised before it gives it the area (metacity).
bool isStandingAsAsked(const QWidget& window, const ManagedView& view, bool maximised) {
    const QRect area = windowAreaGet();
    const bool placed = !maximised || (frameIn(view).contains(area) && area.contains(view.inside));
    return window.windowHandle() != nullptr && window.windowHandle()->isExposed() && !view.frame.isNull() &&
           window.geometry() == view.inside && isMaximisedIn(view) == maximised && !isHiddenIn(view) &&
           window.windowState().testFlag(Qt::WindowMaximized) == maximised &&
           !window.windowState().testFlag(Qt::WindowMinimized) && placed;
}

// A window of the test's own, which the program does not fit: placed by its frame before it
// shows, as a client that names no gravity is, and restarted where it stood, in the state Qt
// saved. It is shown smaller, its minimum and the main window's size given once shown: xfwm4
// maps a window that fills the screen maximised, and so one whose minimum does.
class PlainWindow {
public:
    void open(const QWidget& beside) {
        const ManagedView view = managedViewGet(beside);
        minimum_ = beside.minimumSize();
        make();
        widget_->move(frameIn(view).topLeft());
        widget_->resize(minimum_ / 2);
        widget_->show();
    }

    // Qt writes the hints anew with the gravity of its last placement, static since shown: placed
    // by its frame where it stands, it asks north-west again.
    void minimumGive() {
        widget_->setMinimumSize(minimum_);
        northWestAsk();
    }

    // Restored maximised, it asks static gravity, by which a pager's static move is no other
    // gravity than its own: north-west asked once it is normal again.
    void northWestKeep() {
        if (northWestDue_ && !widget_->isMaximized()) {
            northWestDue_ = false;
            northWestAsk();
        }
    }

    // Restored normal, it is shown smaller, to be given the place it stood at once shown; true
    // then. Qt's restored place drifts by a few pixels on a screen scaled by a fraction (3 lower
    // at 150 %, under openbox): restored maximised there, it goes back where it stood normal.
    // (Given so on an unscaled screen, xfwm4 maximises it where Qt never hears its place.)
    bool restart(const QRect& stoodNormal) {
        const QByteArray saved = widget_->saveGeometry();
        widget_.reset();
        make();
        widget_->restoreGeometry(saved);
        const bool normal = !widget_->isMaximized();
        if (normal) {
            widget_->resize(minimum_ / 2);
        } else {
            if (isScaledByAFraction(*widget_)) {
                widget_->setGeometry(stoodNormal);
            }
            widget_->setMinimumSize(minimum_);
            northWestDue_ = true;
        }
        widget_->show();
        return normal;
    }

    QWidget& get() const { return *widget_; }

private:
    void make() {
        widget_ = std::make_unique<QWidget>(nullptr, Qt::Window);
        widget_->setWindowTitle(QStringLiteral("plain"));
    }

    void northWestAsk() {
        QWindow* handle = widget_->windowHandle();
        handle->setFramePosition(handle->framePosition());
    }

    std::unique_ptr<QWidget> widget_;
    QSize minimum_;
    bool northWestDue_ = false;
};

const char* kindName(RoadStep::kind what) {
    switch (what) {
    case RoadStep::kind::pagerMove:
        return "pager move";
    case RoadStep::kind::titleBarDrag:
        return "title-bar drag";
    case RoadStep::kind::pagerToggles:
        return "pager toggles";
    case RoadStep::kind::titleBarToggle:
        return "title-bar toggle";
    case RoadStep::kind::minimiseAndActivate:
        return "minimise and activate";
    case RoadStep::kind::restart:
        return "restart";
    }
    return "?";
}

std::string stepText(const RoadStep& step) {
    std::ostringstream text;
    text.precision(2);
    text << kindName(step.what);
    switch (step.what) {
    case RoadStep::kind::pagerMove:
        text << (step.staticGravity ? " static" : " north-west") << " to " << step.at.x() << "," << step.at.y();
        if (step.sized) {
            text << " sized " << step.size.width() << "x" << step.size.height();
        }
        break;
    case RoadStep::kind::titleBarDrag:
        text << " by " << step.by.x() << "," << step.by.y();
        break;
    case RoadStep::kind::pagerToggles:
        text << " x" << step.toggles;
        break;
    default:
        break;
    }
    return text.str();
}

// A road's walk: the step taken by both windows, the plain one's answer awaited, then the main
// window's held to it.
class RoadWalk {
public:
    RoadWalk(const Road& road, std::string name, RoadHold held = RoadHold::plainOrOnTheArea)
        : road_(road), name_(std::move(name)), held_(held) {}

    void walk(MainWindowStarts& starts, const OvString& dataFile) {
        bool restarting = false;
        do {
            starts.shownStartWith(dataFile, [&](TFrmMain& window) {
                main_ = &window;
                startWalk(restarting);
                main_ = nullptr;
            });
            restarting = restartAsked_;
            restartAsked_ = false;
        } while (restarting && !::testing::Test::HasFatalFailure());
    }

private:
    // The main window shown anew, and the plain one beside it, then the steps up to the next
    // restart, which ends the start.
    void startWalk(bool restarting) {
        if (restarting) {
            if (plain_.restart(plainRestartStood_)) {
                ASSERT_TRUE(plainSettled("restarted"));
                plain_.minimumGive();
                const QMargins frame = managedViewGet(plain()).frame;
                // Where the window manager lets a pager put it: openbox keeps one it misplaced past
                // the screen's bottom edge from going back there.
                plainPlace(plainRestartStood_.topLeft() - QPoint(frame.left(), frame.top()), plainRestartStood_.size());
            }
            restarted_ = true;
        } else {
            ASSERT_TRUE(normalOnTheArea(*main_));
            if (held_ == RoadHold::whereItStood && !isFitting()) {
                GTEST_SKIP() << "filling the area, the window is moved by a pager where it stands, which the "
                                "program never hears of";
            }
            if (held_ == RoadHold::plainWhereItFits && !isFitting()) {
                GTEST_SKIP() << "filling the area, the window is not walked here";
            }
            plain_.open(*main_);
            ASSERT_TRUE(plainSettled("shown"));
            plain_.minimumGive();
            plainOntoMain();
        }
        ASSERT_TRUE(plainSettled("shown"));
        ASSERT_TRUE(mainHeld("shown"));
        while (next_ < road_.size()) {
            const RoadStep& step = road_[next_++];
            if (step.what == RoadStep::kind::restart) {
                plainRestartStood_ = maximised_ ? plainStood_ : managedViewGet(plain()).inside;
                restartAsked_ = true;
                return;
            }
            // Still where it was held: a window pulled away later than the step it followed shows here.
            ASSERT_TRUE(mainMatches()) << failureText("kept after the step before");
            stepTake(step);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
            ASSERT_TRUE(plainSettled(stepText(step)));
            plain_.northWestKeep();
            ASSERT_TRUE(plainSettled(stepText(step)));
            ASSERT_TRUE(mainHeld(stepText(step)));
        }
    }

    void stepTake(const RoadStep& step) {
        switch (step.what) {
        case RoadStep::kind::pagerMove:
            pagerMoveTake(step);
            break;
        case RoadStep::kind::titleBarDrag:
            titleBarDragTake(step);
            break;
        case RoadStep::kind::pagerToggles:
            pagerTogglesTake(step.toggles);
            break;
        case RoadStep::kind::titleBarToggle:
            titleBarToggleTake();
            break;
        case RoadStep::kind::minimiseAndActivate:
            minimiseAndActivateTake();
            break;
        case RoadStep::kind::restart:
            break;
        }
    }

    QWidget& plain() const { return plain_.get(); }
    qreal ratio() const { return plain().devicePixelRatioF(); }
    QPoint native(const QPoint& logical) const {
        return {qRound(logical.x() * ratio()), qRound(logical.y() * ratio())};
    }
    QSize nativeSize(const QSize& logical) const {
        return {qRound(logical.width() * ratio()), qRound(logical.height() * ratio())};
    }

    void pagerMoveTake(const RoadStep& step) {
        const ManagedView view = managedViewGet(plain());
        const QRect area = windowAreaGet();
        const QMargins frame = view.frame;
        QSize inside = view.inside.size();
        if (step.sized) {
            const QSize largest = area.marginsRemoved(frame).size();
            const QSize least = plain().minimumSize();
            // Past the area by the share beyond 1, also where the minimum fills it.
            const auto along = [](int least, int largest, double share) {
                return share <= 1 ? least + qRound((largest - least) * share) : qRound(largest * share);
            };
            inside = QSize(along(least.width(), largest.width(), step.size.width()),
                           along(least.height(), largest.height(), step.size.height()));
        }
        const QSize outer = inside.grownBy(frame);
        const QSize room = (area.size() - outer).expandedTo(QSize(0, 0));
        // Past an edge by the share beyond 0 or 1, of the frame's own length: partly off the screen.
        const auto placedAlong = [](int room, int length, double share) {
            if (share < 0) {
                return qRound(length * share);
            }
            return share <= 1 ? qRound(room * share) : room + qRound(length * (share - 1));
        };
        const QPoint frameAt = area.topLeft() + QPoint(placedAlong(room.width(), outer.width(), step.at.x()),
                                                       placedAlong(room.height(), outer.height(), step.at.y()));
        const QPoint insideAt = frameAt + QPoint(frame.left(), frame.top());
        const gravity by = step.staticGravity ? gravity::staticPlace : gravity::northWest;
        const QPoint asked = native(step.staticGravity ? insideAt : frameAt);
        const QSize size = step.sized ? nativeSize(inside) : QSize();
        moveResizeAsk(plain(), by, asked, size);
        moveResizeAsk(*main_, by, asked, size);
    }

    void titleBarDragTake(const RoadStep& step) {
        const ManagedView view = managedViewGet(*main_);
        const QRect area = windowAreaGet();
        const QRect frame = frameIn(view);
        // Clear of the screen's edges, and far enough to be a move.
        constexpr int edgeClear = 40;
        constexpr int least = 60;
        const auto distance = [&](double share, int before, int after) {
            const int room = (share < 0 ? before : after) - edgeClear;
            if (room < least) {
                return 0;
            }
            const int length = least + static_cast<int>(std::lround((room - least) * std::abs(share)));
            return share < 0 ? -length : length;
        };
        const QPoint by(distance(step.by.x(), frame.left() - area.left(), area.right() - frame.right()),
                        distance(step.by.y(), frame.top() - area.top(), area.bottom() - frame.bottom()));
        if (by.isNull()) {
            return;
        }
        // Both dragged alike, the plain window first: each goes by the distance dragged, or where
        // the window manager holds a dragged window back (at the edges of the windows about it,
        // openbox), as it holds the plain one.
        const QPoint plainFrom = frameIn(managedViewGet(plain())).topLeft();
        const QPoint mainFrom = frame.topLeft();
        for (QWidget* window : {&plain(), static_cast<QWidget*>(main_)}) {
            activeMake(*window);
            titleBarDrag(*window, native(by));
            ASSERT_TRUE(caughtUp());
            ASSERT_TRUE(QTest::qWaitFor([&] { return isStandingAsAsked(*window, managedViewGet(*window), maximised_); },
                                        windowManagerPatienceMs))
                << failureText("a window never stood after the drag");
        }
        const QPoint plainBy = frameIn(managedViewGet(plain())).topLeft() - plainFrom;
        const QPoint mainBy = frameIn(managedViewGet(*main_)).topLeft() - mainFrom;
        const int tolerance = toleranceGet(*main_);
        const auto isNearBy = [&](const QPoint& moved, const QPoint& asked) {
            return std::abs(moved.x() - asked.x()) <= tolerance && std::abs(moved.y() - asked.y()) <= tolerance;
        };
        const auto byText = [](const QPoint& moved) {
            return std::to_string(moved.x()) + "," + std::to_string(moved.y());
        };
        ASSERT_TRUE(isNearBy(mainBy, by) || isNearBy(mainBy, plainBy))
            << failureText("dragged by " + byText(by) + ", the main window moved by " + byText(mainBy) +
                           ", the plain one by " + byText(plainBy));
        // Put elsewhere than dragged, the plain window starts the next step where the main one
        // stands: openbox drops a window a title bar lower at the drag after a pager's static move.
        if (!isNearBy(plainBy, mainBy)) {
            plainOntoMain();
        }
    }

    void pagerTogglesTake(int toggles) {
        statesToggle(toggles);
        for (int toggle = 0; toggle < toggles; ++toggle) {
            if (toggle > 0) {
                QTest::qWait(togglesApartMs);
            }
            maximisedStateAsk(plain(), stateAction::toggle);
            maximisedStateAsk(*main_, stateAction::toggle);
        }
    }

    // The plain window's answer awaited before the main window's turn: the mouse reaches only the
    // window on top.
    void titleBarToggleTake() {
        const bool maximised = maximised_;
        statesToggle(1);
        for (QWidget* window : {&plain(), static_cast<QWidget*>(main_)}) {
            activeMake(*window, maximised);
            doubleClickedTillToggled(*window, maximised);
            if (window == &plain()) {
                ASSERT_TRUE(plainSettled("double-clicked"));
            }
        }
    }

    // On a busy machine the two clicks may reach the window manager too far apart for a double
    // click: once it has handled them, and the window stands as it did, they are sent again. A
    // window manager may answer before its frames have taken the clicks (metacity's take theirs
    // from a queue of their own): it is asked to answer once more before they are sent again, or
    // a toggle come late and the next one would leave the window as it stood.
    void doubleClickedTillToggled(const QWidget& window, bool maximised) {
        constexpr int tries = 3;
        constexpr int looks = 2;
        for (int attempt = 0; attempt < tries; ++attempt) {
            titleBarDoubleClick(window);
            for (int look = 0; look < looks; ++look) {
                ASSERT_TRUE(caughtUp());
                if (isMaximisedIn(managedViewGet(window)) != maximised) {
                    return;
                }
            }
        }
    }

    void minimiseAndActivateTake() {
        for (QWidget* window : {&plain(), static_cast<QWidget*>(main_)}) {
            minimiseAsk(*window);
        }
        for (QWidget* window : {&plain(), static_cast<QWidget*>(main_)}) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return isHiddenIn(managedViewGet(*window)); }, windowManagerPatienceMs))
                << failureText("never minimised");
        }
        for (QWidget* window : {&plain(), static_cast<QWidget*>(main_)}) {
            activateAsk(*window);
        }
    }

    // Raised and given the focus, so that the mouse reaches its title bar.
    void activeMake(const QWidget& window) { activeMake(window, maximised_); }
    void activeMake(const QWidget& window, bool maximised) {
        activateAsk(window);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return isActive(window) && isStandingAsAsked(window, managedViewGet(window), maximised) &&
                       isUppermostAtTitleBar(window);
            },
            windowManagerPatienceMs))
            << failureText(std::string("never active: ") + (!isActive(window)                ? "not active"
                                                            : isUppermostAtTitleBar(window) ? "standing elsewhere"
                                                                                            : "covered"));
    }

    // Before the toggles are asked: where each stood, unless maximised already, as the X server
    // has it (Qt's place may be the one last asked, till the window manager's answer comes). Ended
    // normal, the windows have been un-maximised, also by an even number of toggles from the
    // normal state.
    void statesToggle(int toggles) {
        if (!maximised_) {
            plainStood_ = managedViewGet(plain()).inside;
            mainStood_ = managedViewGet(*main_).inside;
        }
        maximised_ = maximised_ != (toggles % 2 == 1);
        unmaximised_ = !maximised_;
    }

    ::testing::AssertionResult caughtUp() const {
        if (windowManagerCaughtUp(plain())) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the window manager never answered";
    }

    ::testing::AssertionResult plainSettled(const std::string& asked) {
        const ::testing::AssertionResult caught = caughtUp();
        if (!caught) {
            return caught;
        }
        if (QTest::qWaitFor([&] { return isStandingAsAsked(plain(), managedViewGet(plain()), maximised_); },
                            windowManagerPatienceMs)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << failureText("the plain window never settled after " + asked);
    }

    // Moved and sized by a pager where the main window stands.
    void plainOntoMain() {
        const ManagedView view = managedViewGet(*main_);
        plainPlace(frameIn(view).topLeft(), view.inside.size(), view.inside.topLeft());
    }

    // Moved by its frame and sized by a pager, awaited till it has that size, and its inside the
    // place given, if any.
    void plainPlace(const QPoint& frameAt, const QSize& size, std::optional<QPoint> insideAt = {}) {
        moveResizeAsk(plain(), gravity::northWest, native(frameAt), nativeSize(size));
        ASSERT_TRUE(caughtUp());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const ManagedView plainView = managedViewGet(plain());
                const QRect asked(insideAt.value_or(plainView.inside.topLeft()), size);
                return isStandingAsAsked(plain(), plainView, maximised_) &&
                       isNear(plainView.inside, asked, toleranceGet(plain()));
            },
            windowManagerPatienceMs))
            << failureText("the plain window never came where it was asked");
    }

    // Where the window manager put the plain window back elsewhere than it stood by an
    // un-maximise, its own fault, the main window stands where it stood, or on a seeded road where
    // the window manager puts a plain window: openbox misplaces a window after a pager's move that
    // names another gravity than the window asks, also one asked where the window stands, which
    // the program never hears of.
    bool isPlainMisplaced() const {
        return unmaximised_ && !isNear(managedViewGet(plain()).inside, plainStood_, toleranceGet(plain()));
    }

    bool isWhereExpected(const QRect& inside, int tolerance) const {
        const ManagedView plainView = managedViewGet(plain());
        const QRect plainFrame = frameIn(plainView);
        const QRect area = windowAreaGet();
        // Past the right or bottom edge moved back, the left and top edges first; larger than the
        // area, cut to it, where Qt's restore cuts the inside alone.
        const QPoint kept(std::max(area.left(), std::min(plainFrame.left(), area.right() + 1 - plainFrame.width())),
                          std::max(area.top(), std::min(plainFrame.top(), area.bottom() + 1 - plainFrame.height())));
        const QPoint keptBy = kept - plainFrame.topLeft();
        const QRect mainFrame = inside.marginsAdded(managedViewGet(*main_).frame);
        if (held_ == RoadHold::whereItStood && isPlainMisplaced()) {
            return isNear(inside, mainStood_, tolerance);
        }
        const bool restartedOnto = restarted_ && held_ != RoadHold::plainWhereItFits;
        return isNear(inside, plainView.inside, tolerance) ||
               (restartedOnto && isNear(inside, plainView.inside.translated(keptBy), tolerance)) ||
               (restartedOnto && !area.contains(plainFrame) && isNear(mainFrame, plainFrame & area, tolerance)) ||
               (isPlainMisplaced() && isNear(inside, mainStood_, tolerance));
    }

    std::string mainExpectedText() const {
        const std::string plainText = placeText(managedViewGet(plain()).inside);
        if (!isPlainMisplaced()) {
            return plainText;
        }
        return held_ == RoadHold::whereItStood ? placeText(mainStood_) : placeText(mainStood_) + " or " + plainText;
    }

    bool mainMatches() const {
        const ManagedView view = managedViewGet(*main_);
        if (!isStandingAsAsked(*main_, view, maximised_)) {
            return false;
        }
        if (maximised_) {
            return true;
        }
        // Else on the area, or where the plain window stands: a window manager may leave a window
        // past the area (fluxbox on a scaled screen, after a pager's move to the top edge).
        const QRect area = windowAreaGet();
        const int tolerance = toleranceGet(*main_);
        const bool onTheArea = area.marginsAdded(QMargins(tolerance, tolerance, tolerance, tolerance)).contains(frameIn(view));
        const bool onTheAreaHolds = held_ == RoadHold::plainOrOnTheArea && !isFitting();
        return (onTheAreaHolds && onTheArea) || isWhereExpected(view.inside, tolerance);
    }

    // Its minimum is the room its content takes, but no more than the area holds.
    bool isFitting() const {
        const QRect area = windowAreaGet();
        const QSize least = main_->minimumSize().grownBy(managedViewGet(*main_).frame);
        const int tolerance = toleranceGet(*main_);
        return least.width() < area.width() - tolerance && least.height() < area.height() - tolerance;
    }

    // The plain window put back where it stood, after a window manager's misplacing: the next
    // steps start alike.
    ::testing::AssertionResult mainHeld(const std::string& asked) {
        // Still so once the program has taken in all it was told: what it asks then comes before
        // the next step.
        if (!QTest::qWaitFor([&] { return mainMatches() && programCaughtUp(*main_) && mainMatches(); },
                             windowManagerPatienceMs)) {
            return ::testing::AssertionFailure()
                   << failureText("the main window never stood as the plain one after " + asked);
        }
        // Misplaced alike, the two start alike: a window manager may not let a pager put a window
        // where it misplaced one (openbox, past the screen's bottom edge).
        if (isPlainMisplaced() && !isNear(managedViewGet(*main_).inside, managedViewGet(plain()).inside,
                                          toleranceGet(plain()))) {
            plainOntoMain();
        }
        unmaximised_ = false;
        // Started maximised, it shows the saved place at the un-maximise.
        restarted_ = restarted_ && maximised_;
        return ::testing::AssertionSuccess();
    }

    std::string failureText(const std::string& what) const {
        std::ostringstream text;
        text << what << "\n" << name_ << ", at step " << next_ << " of the road: " << roadText(road_);
        const auto stance = [](const QWidget& window) {
            const ManagedView view = managedViewGet(window);
            return "inside " + placeText(view.inside) + ", frame " + placeText(frameIn(view)) + ", Qt " +
                   placeText(window.geometry()) + ", " + view.states.join(QLatin1Char(' ')).toStdString();
        };
        text << "\nplain: " << stance(plain());
        if (main_ != nullptr) {
            text << "\nmain: " << stance(*main_) << "; held to " << mainExpectedText();
        }
        text << "\nthe area " << placeText(windowAreaGet()) << (maximised_ ? ", maximised" : ", normal");
        return text.str();
    }

    const Road& road_;
    std::string name_;
    RoadHold held_ = RoadHold::plainOrOnTheArea;
    std::size_t next_ = 0;
    PlainWindow plain_;
    TFrmMain* main_ = nullptr;
    bool maximised_ = false;
    // The last step un-maximised both: where each stood before.
    bool unmaximised_ = false;
    // The last start ended at a restart.
    bool restartAsked_ = false;
    // Started again, and not yet normal since: a saved place past the area's edge is shown on
    // it, where a plain window may stand past it.
    bool restarted_ = false;
    // Where the plain window stood normal as the last start ended.
    QRect plainRestartStood_;
    QRect plainStood_;
    QRect mainStood_;
};

} // namespace

Road roadMake(unsigned seed, int length) {
    std::mt19937 random(seed);
    const auto share = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
    const auto chance = [&](double of) { return share(0, 1) < of; };
    const bool titleBarToggles = windowManagerName() != QStringLiteral("fluxbox");
    Road road;

    bool maximised = false;
    while (static_cast<int>(road.size()) < length) {
        RoadStep step;
        const int pick = std::uniform_int_distribution<int>(0, 9)(random);
        if (pick <= 2 && !maximised) {
            step.what = RoadStep::kind::pagerMove;
            // The area's edges now and then, where a window manager's placing rules bite.
            step.at = chance(0.25) ? QPointF(std::round(share(0, 1)), std::round(share(0, 1))) : QPointF(share(0, 1), share(0, 1));
            step.staticGravity = chance(0.5);
            step.sized = chance(0.3);
            step.size = QSizeF(share(0, 1), share(0, 1));
        } else if (pick == 3 && !maximised) {
            step.what = RoadStep::kind::titleBarDrag;
            step.by = QPointF(share(-1, 1), share(-1, 1));
        } else if (pick <= 5) {
            step.what = RoadStep::kind::pagerToggles;
            step.toggles = chance(0.6) ? 1 : std::uniform_int_distribution<int>(2, 4)(random);
        } else if (pick == 6 && titleBarToggles) {
            step.what = RoadStep::kind::titleBarToggle;
        } else if (pick == 7) {
            step.what = RoadStep::kind::minimiseAndActivate;
        } else if (pick == 8) {
            step.what = RoadStep::kind::restart;
        } else {
            continue;
        }
        if (step.what == RoadStep::kind::titleBarToggle || (step.what == RoadStep::kind::pagerToggles && step.toggles % 2 == 1)) {
            maximised = !maximised;
        }
        road.push_back(step);
    }
    return road;
}

std::string roadText(const Road& road) {
    std::string text;
    for (std::size_t at = 0; at < road.size(); ++at) {
        text += (at == 0 ? "" : "; ") + std::to_string(at + 1) + " " + stepText(road[at]);
    }
    return text;
}

void roadWalk(MainWindowStarts& starts, const OvString& dataFile, unsigned seed, int length) {
    const Road road = roadMake(seed, length);
    RoadWalk(road, "seed " + std::to_string(seed)).walk(starts, dataFile);
}

Road pagerMoveRoad(bool staticGravity) {
    RoadStep toTheTop;
    // By the inside, a little below the top: at the top edge, the title bar would stand above it.
    toTheTop.at = staticGravity ? QPointF(0.2, 0.05) : QPointF(0.02, 0);
    toTheTop.staticGravity = staticGravity;
    RoadStep toggle;
    toggle.what = RoadStep::kind::pagerToggles;
    RoadStep drag;
    drag.what = RoadStep::kind::titleBarDrag;
    drag.by = QPointF(0.3, 0.3);
    // A static move asked where the window stands moves nothing, and the program hears of nothing,
    // though openbox takes the pager's gravity all the same: the second goes elsewhere.
    RoadStep again = toTheTop;
    if (staticGravity) {
        again.at = QPointF(0.3, 0.08);
    }
    return {toTheTop, toggle, toggle, again, toggle, toggle, drag, toTheTop, toggle, toggle};
}

Road pastTheAreaRoad() {
    RoadStep pastTheArea;
    pastTheArea.sized = true;
    pastTheArea.size = QSizeF(1.1, 1.1);
    RoadStep toggle;
    toggle.what = RoadStep::kind::pagerToggles;
    RoadStep twoToggles = toggle;
    twoToggles.toggles = 2;
    RoadStep pastOneWay = pastTheArea;
    pastOneWay.at = QPointF(0.5, 0);
    pastOneWay.size = QSizeF(0.5, 1.05);
    return {toggle, toggle, pastTheArea, toggle, toggle, twoToggles,
            toggle, toggle, pastOneWay,  toggle, toggle};
}

namespace {

RoadStep pastTheLeftStep() {
    RoadStep pastTheLeft;
    pastTheLeft.at = QPointF(-0.22, 0.27);
    pastTheLeft.staticGravity = true;
    pastTheLeft.sized = true;
    pastTheLeft.size = QSizeF(0.65, 0.46);
    return pastTheLeft;
}

} // namespace

Road partlyOffRoad() {
    RoadStep toggle;
    toggle.what = RoadStep::kind::pagerToggles;
    RoadStep pastTheRightAndBottom;
    pastTheRightAndBottom.at = QPointF(1.2, 1.15);
    return {pastTheLeftStep(), toggle, toggle, pastTheRightAndBottom, toggle, toggle};
}

Road partlyOffRestartRoad() {
    RoadStep toggle;
    toggle.what = RoadStep::kind::pagerToggles;
    RoadStep restart;
    restart.what = RoadStep::kind::restart;
    return {pastTheLeftStep(), toggle, toggle, restart, toggle, toggle};
}

void partlyOffRestartWalk(MainWindowStarts& starts, const OvString& dataFile) {
    const QString name = windowManagerName();
    if (name == QStringLiteral("fluxbox") || name == QStringLiteral("xfwm4")) {
        GTEST_SKIP() << name.toStdString() << " places a window mapped partly off the screen by its own rules";
    }
    roadWalk(starts, dataFile, partlyOffRestartRoad(), "a restart partly off", RoadHold::plainWhereItFits);
}

Road pagerMovesRoad() {
    RoadStep move;
    move.at = QPointF(0.5, 0.5);
    RoadStep toggle;
    toggle.what = RoadStep::kind::pagerToggles;
    RoadStep corner = move;
    corner.at = QPointF(0, 0);
    RoadStep far = move;
    far.at = QPointF(1, 1);
    RoadStep belowTheMinimum = move;
    belowTheMinimum.sized = true;
    belowTheMinimum.size = QSizeF(-0.3, -0.3);
    RoadStep threeToggles = toggle;
    threeToggles.toggles = 3;
    return {move,   toggle, toggle,          corner, toggle, toggle,       far,
            toggle, toggle, belowTheMinimum, toggle, toggle, threeToggles, toggle};
}

void roadWalk(MainWindowStarts& starts, const OvString& dataFile, const Road& road, const std::string& name,
              RoadHold held) {
    RoadWalk(road, name, held).walk(starts, dataFile);
}

} // namespace shelltest
