#include "platform/ui/Form.h"

#include "platform/ui/AlignLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Screen.h"
#include "platform/ui/StepsClock.h"
#include "platform/ui/X11Display.h"
#include "platform/uicore/OvMainThread.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace ui {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
    new AlignLayout(this);
    connect(this, &Form::frameChanged, this, [this] { unframedPlaceFrame(); });
}

Form::~Form() {
    if (loop_ != nullptr) {
        loop_->exit();
    }
}

int Form::showModal() {
    modalResult_ = mrNone;
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    QEventLoop loop;
    loop_ = &loop;
    const QPointer<Form> alive(this);
    loop.exec(QEventLoop::DialogExec);
    if (!alive) {
        return mrCancel;
    }
    loop_ = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    return modalResult_;
}

void Form::modalResultSet(int result) {
    if (!OvMainThread::isCurrent()) {
        OvMainThread::post(mainThread_, [this, result] { modalResultSet(result); });
        return;
    }
    modalResult_ = result;
    if (result != mrNone && loop_ != nullptr) {
        // Checked again once the handler that set it has returned: it may take it back.
        OvMainThread::post(mainThread_, [this] { modalEndCheck(); });
    }
}

void Form::modalEndCheck() {
    if (loop_ != nullptr && modalResult_ != mrNone) {
        loop_->exit();
    }
}

WindowState Form::windowStateGet() const {
    // Shown, it is in the normal state until the window manager has maximised it.
    if (maximiseOnMap_ && !isVisible()) {
        return WindowState::Maximized;
    }
    const Qt::WindowStates states = windowState();
    if (states.testFlag(Qt::WindowMinimized)) {
        return WindowState::Minimized;
    }
    return states.testFlag(Qt::WindowMaximized) ? WindowState::Maximized : WindowState::Normal;
}

void Form::windowStateSet(WindowState state) {
    // Mapped maximised, an X11 window manager may take the maximised bounds for the ones it
    // goes back to (icewm, fluxbox): a hidden form is mapped where it stands, then maximised.
    maximiseOnMap_ = state == WindowState::Maximized && !isVisible() && x11DisplayGet() != nullptr;
    if (maximiseOnMap_) {
        setWindowState(Qt::WindowNoState);
        return;
    }
    switch (state) {
    case WindowState::Normal:
        setWindowState(Qt::WindowNoState);
        break;
    case WindowState::Minimized:
        setWindowState(Qt::WindowMinimized);
        break;
    case WindowState::Maximized:
        setWindowState(Qt::WindowMaximized);
        break;
    }
}

void Form::windowFlagChange(Qt::WindowType flag, bool on) {
    if (windowFlags().testFlag(flag) == on) {
        return;
    }
    const bool shown = isVisible();
    setWindowFlag(flag, on);
    if (shown) {
        show();
    }
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
        blocked_ = event->type() == QEvent::WindowBlocked;
    }
    const bool handled = QWidget::event(event);
    normalBoundsFollow(*event);
    if (event->type() == QEvent::Show && maximiseOnMap_) {
        windowHandle()->installEventFilter(this);
    }
    return handled;
}

bool Form::maximisedGet() const {
    // Not yet while a hidden form waits to be maximised: until then it is sized as a normal one.
    const Qt::WindowStates states = windowState();
    return states.testFlag(Qt::WindowMaximized) || (states.testFlag(Qt::WindowMinimized) && maximisedBeneath_);
}

QRect Form::normalBoundsGet() const {
    const QRect restored = restoredBoundsGet();
    return windowStateGet() == WindowState::Normal ? restored : restored.adjusted(0, 0, normalWidthChanged_, 0);
}

void Form::normalWidthChange(int by) {
    normalWidthChanged_ += by;
}

QRect Form::restoredBoundsGet() const {
    if (windowStateGet() == WindowState::Normal) {
        return geometry();
    }
    return normalPlaces_.empty() ? normalGeometry() : normalPlaces_.back().inside;
}

void Form::normalBoundsFollow(const QEvent& event) {
    // Qt sends a hidden window's moves as it shows it, before it is visible. A window minimised
    // from the normal state goes back to the bounds it has meanwhile.
    bool placed = event.type() == QEvent::Move || event.type() == QEvent::Resize || event.type() == QEvent::Show;
    if (event.type() == QEvent::WindowStateChange && !windowState().testFlag(Qt::WindowMinimized)) {
        const bool maximised = windowState().testFlag(Qt::WindowMaximized);
        // Un-maximised, the window stands anew where the window manager has it now, which may
        // have restored it before it said so (xfwm4, icewm): where it stood before, perhaps not
        // yet framed as it is now, or narrower (widened while maximised), is no measure of the
        // next maximise's steps.
        if (maximisedBeneath_ && !maximised) {
            normalPlaces_.clear();
            placed = true;
        }
        maximisedBeneath_ = maximised;
    }
    if (placed && isVisible() && isNormallyPlaced() &&
        (normalPlaces_.empty() || geometry() != normalPlaces_.back().inside)) {
        constexpr std::size_t placesKept = 8;
        if (normalPlaces_.size() == placesKept) {
            normalPlaces_.erase(normalPlaces_.begin());
        }
        const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
        normalPlaces_.push_back({geometry(), geometry().marginsAdded(frame), stepsClock::nowMs()});
        normalWidthChanged_ = 0;
    }
    // Said to be maximised before it has the maximised size (fluxbox), the window knows the area
    // the maximise spans only as that size comes: the steps are looked at again then.
    if (windowState().testFlag(Qt::WindowMaximized) &&
        (event.type() == QEvent::WindowStateChange || event.type() == QEvent::Resize)) {
        maximisedStepsDrop();
    }
}

bool Form::isNormallyPlaced() const {
    return !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && !maximisedBeneath_;
}

void Form::unframedPlaceFrame() {
    // Shown before the window manager framed it, a window framed where it stands hears of no
    // move: the place it stands at takes the frame it has now.
    if (normalPlaces_.empty() || windowHandle() == nullptr || !isNormallyPlaced()) {
        return;
    }
    NormalPlace& place = normalPlaces_.back();
    if (place.frame == place.inside && geometry() == place.inside) {
        place.frame = geometry().marginsAdded(windowHandle()->frameMargins());
    }
}

void Form::maximisedStepsDrop() {
    // A step of the window manager's maximise spans, with its frame, a side of the area (or of the
    // maximise's own frame, where less) that the place before it did not, or it moves the step
    // before it; the place before the steps is the one it goes back to. A window that already spans
    // a side is not taken for a step, unless it has lost its side borders: a window manager may
    // frame a window as maximised before it says so (xfwm4), and one that fills a small screen
    // spans it either way. A step too is a move at its size that leaves out the border of the frame
    // before: in that frame's place, or in the area's corner, as a window manager that drops the
    // border first moves it (openbox), heard of before the frame without one. A place heard a
    // moment or longer before the maximise is none: the window stood there (fluxbox, asked by a
    // pager to move a window, may make it as tall as the area). A window manager maximises a window
    // onto the area, or with its frame onto the screen where it leaves out the panels: along a way
    // the user made it larger than both, it spans no side.
    const QRect area = Screen::availableOf(frameGeometry());
    const QScreen* screen = Screen::showingGet(frameGeometry());
    const QSize screenSize = screen != nullptr ? screen->geometry().size() : area.size();
    const QSize reached = stepsReachGet(area.size());
    const auto spans = [&](const NormalPlace& place) {
        constexpr int slack = 2;
        const auto spanned = [](int frame, int inside, int reached, int area, int screen) {
            return frame >= reached - slack && (inside <= area || frame <= screen);
        };
        return std::pair{
            spanned(place.frame.width(), place.inside.width(), reached.width(), area.width(), screenSize.width()),
            spanned(place.frame.height(), place.inside.height(), reached.height(), area.height(), screenSize.height())};
    };
    const auto borderDropped = [&](const NormalPlace& place, const NormalPlace& before) {
        const int border = before.inside.left() - before.frame.left();
        if (border <= 0 || place.inside.size() != before.inside.size()) {
            return false;
        }
        const QPoint borderless = before.inside.topLeft() - before.frame.topLeft() - QPoint(border, border);
        const QPoint at = place.inside.topLeft();
        return at == before.frame.topLeft() + borderless || at == area.topLeft() + borderless;
    };
    // No maximise step changes a length to one past the area the window manager surely leaves: a
    // place so resized is a pager's, though it spans the area the other way.
    const QRect trusted = screen != nullptr ? Screen::trustedGet(*screen) : area;
    const auto resizedPastTheArea = [&](const NormalPlace& place, const NormalPlace& before) {
        const QSize size = place.inside.size();
        const QSize was = before.inside.size();
        return (size.width() != was.width() && size.width() > trusted.width()) ||
               (size.height() != was.height() && size.height() > trusted.height());
    };
    // Nor does one make a length shorter but to span that way: a window past the area is cut to it.
    const auto shortened = [](const NormalPlace& place, const NormalPlace& before, bool wide, bool tall) {
        return (place.inside.width() < before.inside.width() && !wide) ||
               (place.inside.height() < before.inside.height() && !tall);
    };
    std::vector<bool> steps(normalPlaces_.size(), false);
    for (std::size_t i = 1; i < normalPlaces_.size(); ++i) {
        const auto [wide, tall] = spans(normalPlaces_[i]);
        const auto [wideBefore, tallBefore] = spans(normalPlaces_[i - 1]);
        const bool moved = normalPlaces_[i].inside.size() == normalPlaces_[i - 1].inside.size();
        const bool bordersLost =
            !normalPlaces_[i].isSideBordered() && (normalPlaces_[i - 1].isSideBordered() || steps[i - 1]);
        const bool settled = !stepsClock::isWithinMoment(normalPlaces_[i].heardMs);
        steps[i] = !settled && !resizedPastTheArea(normalPlaces_[i], normalPlaces_[i - 1]) &&
                   !shortened(normalPlaces_[i], normalPlaces_[i - 1], wide, tall) &&
                   ((wide && !wideBefore) || (tall && !tallBefore) || (moved && steps[i - 1]) ||
                    bordersLost || borderDropped(normalPlaces_[i], normalPlaces_[i - 1]));
    }
    while (normalPlaces_.size() > 1 && steps[normalPlaces_.size() - 1]) {
        normalPlaces_.pop_back();
    }
}

QSize Form::stepsReachGet(const QSize& area) const {
    // A window manager may maximise a window onto less than Qt's area: Qt takes no panel off two
    // monitors, whose work area spans both, and fluxbox leaves room there for its toolbar. The
    // last place heard, where it has lost the side borders a place before had, is the maximise's
    // own frame: its steps span that.
    const auto sideBordered = [](const NormalPlace& place) { return place.isSideBordered(); };
    // Maximised, a frame without side borders as wide as the area is that frame too.
    const QMargins frameNow = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const QSize framedNow = geometry().marginsAdded(frameNow).size();
    if (windowState().testFlag(Qt::WindowMaximized) && !frameNow.isNull() && frameNow.left() == 0 &&
        frameNow.right() == 0 && framedNow.width() >= area.width()) {
        return area.boundedTo(framedNow);
    }
    const auto bordered = std::find_if(normalPlaces_.rbegin(), normalPlaces_.rend(), sideBordered);
    if (bordered == normalPlaces_.rend() || bordered == normalPlaces_.rbegin()) {
        return area;
    }
    // Along a way it kept the length it had bordered, it is a step that has not reached that way
    // yet (fluxbox drops the side borders at its height step): that way it spans the area.
    const NormalPlace& last = normalPlaces_.back();
    const QSize reach = area.boundedTo(last.frame.size());
    return {last.inside.width() == bordered->inside.width() ? area.width() : reach.width(),
            last.inside.height() == bordered->inside.height() ? area.height() : reach.height()};
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (maximiseOnMap_ && watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        mappedMaximise();
    }
    return QWidget::eventFilter(watched, event);
}

void Form::mappedMaximise() {
    maximiseOnMap_ = false;
    setWindowState(Qt::WindowMaximized);
}

void Form::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (loop_ != nullptr) {
        if (modalResult_ == mrNone) {
            modalResult_ = mrCancel;
        }
        modalEndCheck();
    }
    emit closed();
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        for (Button* button : findChildren<Button*>()) {
            if (button->cancelGet() && button->isVisible() && button->isEnabled() && button->window() == this) {
                button->click();
                return;
            }
        }
        if (escapeCloses_) {
            close();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace ui
