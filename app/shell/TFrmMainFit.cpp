// The main window's fit to the screen it is on: its minimum and size held to the area the panels
// leave there, less the frame the window manager gives it; the room a screen or a side panel
// takes beyond that area scrolled; kept on the screen as it first shows and as its frame
// changes; and the room of another screen taken once the window is mostly on it.

#include "app/shell/TFrmMain.h"

#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/StepsClock.h"
#include "platform/ui/WindowBaseSize.h"
#include "platform/ui/WindowFrameAnnounced.h"
#include "platform/ui/WindowMoveResize.h"
#include "platform/ui/WindowStandsAsHeard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

QSize positivePart(const QSize& size) {
    return size.expandedTo(QSize(0, 0));
}

// How often a window dragged onto another screen looks whether it has been dropped: soon enough
// for its new size to come with the drop.
constexpr int dropLookMs = 50;

} // namespace

void TFrmMain::widthGrow(std::int32_t width) {
    // The screen it is on before it grows, which may reach onto another.
    const QRect area = screenAreaGet();
    const int wanted = this->width() + width;
    minWidth_ += width;
    const QSize minimum = minimumOn(area);
    if (maximisedGet()) {
        minimumGive(minimum);
        normalWidthChange(width);
        return;
    }
    const QRect keptOn = standingBoundsGet(area, geometry(), frameNowGet());
    fittedGive(minimum, QSize(widthTake(wanted, area), height()), keptOn, geometry().topLeft());
}

void TFrmMain::widthShrink(std::int32_t width) {
    if (minWidth_ - width < baseWidth_) {
        return;
    }
    minimumWidthSet(minWidth_ - width, screenAreaGet());
    if (maximisedGet()) {
        normalWidthChange(-width);
        return;
    }
    const int withheld = std::min(withheld_.width(), width);
    withheld_.rwidth() -= withheld;
    sizeGive(QSize(this->width() - (width - withheld), height()));
}

void TFrmMain::sizeGive(const QSize& size) {
    const QSize before = this->size();
    resize(size);
    givenSize_ = this->size();
    if (givenSize_ != before) {
        gravity_.placed();
    }
}

void TFrmMain::placeGive(const QSize& size, const QSize& least, const QRect& keptOn, const QPoint& from) {
    // By its inside, as the restore placed it: move() places a window by its frame, and before
    // it first shows that put the frame where the inside was to go, the window a title bar lower.
    const QSize bounded = size.expandedTo(minimumSize()).boundedTo(maximumSize());
    const QMargins margins = frameNowGet();
    const QRect frame = QRect(from, bounded).marginsAdded(margins);
    const QRect kept = keptOnto(frame, least.expandedTo(minimumSize()).grownBy(margins), keptOn);
    // What the edges cut, it was to grow by: given back where it goes onto a larger screen.
    withheld_ += positivePart(frame.size() - kept.size());
    const QRect before = geometry();
    if (isResizedAstride(kept)) {
        ui::moveResizeAsk(*this, kept.topLeft(), kept.marginsRemoved(margins).size());
    }
    setGeometry(kept.marginsRemoved(margins));
    givenSize_ = this->size();
    if (geometry() != before) {
        gravity_.placed();
    }
}

void TFrmMain::fittedGive(const QSize& minimum, const QSize& size, const QRect& keptOn, const QPoint& from) {
    // A minimum larger than the one it has is given after the size and place: Qt grows a window
    // below its minimum at once, where it stands. A smaller one before, not to hold the size.
    const QSize lowered = minimum.boundedTo(minimumSize());
    if (lowered != minimumSize()) {
        minimumGive(lowered);
    }
    placeGive(size, minimum, keptOn, from);
    minimumGive(minimum);
}

void TFrmMain::givenSizeFollow() {
    // Resized by the window manager (moved and resized in one go, as a pager asks it), the window
    // wants the size it has: what an area withheld and what the scroll bars took were of the size
    // the program gave it.
    if (windowStateGet() == ui::WindowState::Normal && size() != givenSize_) {
        withheld_ = QSize(0, 0);
        barsRoom_ = QSize(0, 0);
    }
}

void TFrmMain::wholeShow(QWidget* control) {
    sbxDevice_->wholeShow(control);
}

int TFrmMain::widthTake(int wanted, const QRect& area) {
    // Never past the screen: what it does not get, the next narrowing gives back first.
    const int taken = std::min(wanted, insideLimitGet(area).width());
    withheld_.rwidth() += wanted - taken;
    return taken;
}

void TFrmMain::minimumWidthSet(std::int32_t width, const QRect& area) {
    minWidth_ = width;
    minimumsApply(area);
}

void TFrmMain::minimumsApply(const QRect& area) {
    minimumGive(minimumOn(area));
}

QSize TFrmMain::minimumOn(const QRect& area) {
    fittedArea_ = area;
    fittedFrame_ = frameGet();
    pnlDevice_->setMinimumSize(minWidth_, minHeight_);
    // Nor is the minimum past the screen: one smaller than the room scrolls the screen.
    QSize minimum = sbxDevice_->roomWithin(insideLimitGet(area));
    // Nor, maximised, past the bounds it goes back to: a window manager that restores it below
    // its minimum may keep it at the maximised size instead; un-maximised, it is widened there.
    if (maximisedGet()) {
        minimum = minimum.boundedTo(restoredBoundsGet().size());
    }
    return minimum;
}

void TFrmMain::minimumGive(const QSize& minimum) {
    // Maximised, a new one is held till the restore: told of a new minimum, a window manager may
    // take the maximised size for the normal one, and restore the window at it without a word
    // (icewm).
    if (maximisedGet() && minimum != minimumSize()) {
        heldMinimum_ = minimum;
        return;
    }
    heldMinimum_.reset();
    const QSize before = size();
    ui::minimumSizeGive(*this, minimum);
    if (size() != before) {
        gravity_.placed();
    } else {
        gravity_.asked();
    }
}

QMargins TFrmMain::frameGet() const {
    return normalFrame_.value_or(frameNowGet());
}

QMargins TFrmMain::frameNowGet() const {
    // As the window system has it: the widget's own frame geometry takes a new frame in only as
    // the window moves, and a window manager may frame it after it has moved it.
    const QWindow* handle = windowHandle();
    if (handle == nullptr || !isVisible()) {
        return {};
    }
    const QMargins framed = handle->frameMargins();
    return framed.isNull() && announcedFrame_ ? announcedFrame_->margins : framed;
}

QRect TFrmMain::frameRectGet() const {
    return geometry().marginsAdded(frameNowGet());
}

QSize TFrmMain::insideLimitGet(const QRect& area) const {
    if (area.isEmpty()) {
        return {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    }
    // The area's size and the frame's are each rounded to the program's pixels, up to half of
    // one past the screen's own: a pixel less keeps the window on the screen.
    const int rounding = roundingGet();
    const QSize limit = area.marginsRemoved(frameGet()).size() - QSize(rounding, rounding);
    // Not yet on the screen, sized for the frame announced, it is a pixel smaller where that frame
    // would be as large as the area: a window mapped so is maximised as it maps, or where its
    // minimum forbids that given its mapped size back as its next drag starts (xfwm4). On the
    // screen it takes it all. Nowhere else is it grown once mapped: grown so, it now and then
    // stood a pixel larger than asked, past the screen (metacity at 150 %).
    const QWindow* handle = windowHandle();
    const bool mapped = handle == nullptr || handle->isExposed();
    return announcedFrame_ && !mapped && announcedFrame_->isFilling(limit, area) ? limit - QSize(1, 1) : limit;
}

int TFrmMain::roundingGet() const {
    // On a screen scaled by a fraction, a length in the program's pixels is one of the screen's
    // rounded.
    const qreal scale = devicePixelRatioF();
    return scale == static_cast<int>(scale) ? 0 : 1;
}

QSize TFrmMain::wantedSizeGet() const {
    return size() + withheld_ - barsRoom_;
}

TFrmMain::areaSize TFrmMain::sizeOn(const QRect& area, const QSize& wanted) const {
    const QSize needed = wanted.expandedTo(QSize(minWidth_, minHeight_));
    const QSize limit = insideLimitGet(area);
    const QSize taken = needed.expandedTo(sbxDevice_->roomWithin(limit)).boundedTo(limit);
    return {taken, positivePart(needed - taken), positivePart(taken - needed)};
}

void TFrmMain::areaFit(const QRect& area, const QRect& keptOn, const QPoint& from) {
    const QSize wanted = wantedSizeGet();
    const QSize minimum = minimumOn(area);
    if (maximisedGet()) {
        minimumGive(minimum);
        return;
    }
    const areaSize fitted = sizeOn(area, wanted);
    withheld_ = fitted.withheld;
    barsRoom_ = fitted.barsRoom;
    fittedGive(minimum, fitted.taken, keptOn, from);
}

void TFrmMain::screenFollow(bool dropLooked) {
    const QRect area = screenAreaGet();
    // Moved on a moment after the fit for a drop, it is fitted once more where the drag ended.
    const bool movedOn = isMovedOnAfterTheDrop();
    if (area == fittedArea_ && !movedOn) {
        return;
    }
    givenSizeFollow();
    // Left where the user moved it, it takes the room this screen has, once this screen would
    // still show most of it at the size it takes there: one that cut it to a narrower screen's
    // width would hand it back to the other screen at the next move, and each move would flip it.
    const QRect stood = frameRectGet();
    const QRect there(stood.topLeft(), sizeOn(area, wantedSizeGet()).taken.grownBy(frameGet()));
    if (ui::Screen::availableOf(there) == area && !dropAwait()) {
        // Grown or cut where it stood (room for a scroll bar, a shorter screen), it may reach
        // past the area's edges: moved back in, though no further than an edge it stood past
        // onto another screen, astride the two as the user left it. A drop's fit is kept in
        // mind: the button came up with the look put off still to come, or at that look.
        const bool dropped = dropLooked || dropAwaited_;
        areaFit(area, astrideBoundsGet(area, stood), geometry().topLeft());
        dropFit_ = dropped && !movedOn ? std::optional(DropFit{geometry().topLeft(), ui::stepsClock::nowMs()}) : std::nullopt;
    }
}

bool TFrmMain::isMovedOnAfterTheDrop() {
    // Not once the user drags it again: that drag's drop is the user's own.
    if (!dropFit_ || !ui::stepsClock::isWithinMoment(dropFit_->fittedMs) || ui::Screen::mouseButtonsDown()) {
        dropFit_.reset();
        return false;
    }
    return geometry().topLeft() != dropFit_->at;
}

QRect TFrmMain::astrideBoundsGet(const QRect& area, const QRect& stood) {
    // The part of the frame straight past each edge: where no screen shows it, the area's edge
    // holds.
    const int top = std::max(stood.top(), area.top());
    const int bottom = std::min(stood.bottom(), area.bottom());
    const int left = std::max(stood.left(), area.left());
    const int right = std::min(stood.right(), area.right());
    const auto isShown = [](const QPoint& from, const QPoint& to) {
        const QRect part(from, to);
        return part.isValid() && ui::Screen::showingGet(part) != nullptr;
    };
    QRect bounds = area;
    if (isShown({stood.left(), top}, {area.left() - 1, bottom})) {
        bounds.setLeft(stood.left());
    }
    if (isShown({area.right() + 1, top}, {stood.right(), bottom})) {
        bounds.setRight(stood.right());
    }
    if (isShown({left, stood.top()}, {right, area.top() - 1})) {
        bounds.setTop(stood.top());
    }
    if (isShown({left, area.bottom() + 1}, {right, stood.bottom()})) {
        bounds.setBottom(stood.bottom());
    }
    // Astride, it is cut but not grown: grown beside or below the other screen, into room no
    // screen shows, it is taken for a window off the screen and moved (openbox).
    if (bounds != area) {
        bounds.setRight(std::min(bounds.right(), stood.right()));
        bounds.setBottom(std::min(bounds.bottom(), stood.bottom()));
    }
    return bounds;
}

bool TFrmMain::dropAwait() {
    // Dragged with the mouse, it is fitted once dropped. A window manager may hold the program's
    // requests until the button is up and then apply the place each carries as well as its size
    // (evilwm does); Qt's X11 windows send the place they have with every resize, so one asked
    // now would put the window back where it crossed onto this screen. Nothing tells the program
    // of the button coming up, the window manager holding the mouse: it looks again a while later.
    if (!ui::Screen::mouseButtonsDown()) {
        return false;
    }
    if (!dropAwaited_) {
        dropAwaited_ = true;
        QTimer::singleShot(dropLookMs, this, [this] {
            dropAwaited_ = false;
            unmaximisedFollow();
            screenFollow(true);
        });
    }
    return true;
}

void TFrmMain::normalFrameTake() {
    // The frame of a maximized window lacks the borders it is un-maximized with; a window not yet
    // on the screen has none.
    const QMargins frame = frameNowGet();
    if (windowStateGet() == ui::WindowState::Normal && !frame.isNull()) {
        normalFrame_ = frame;
    }
}

bool TFrmMain::isFramedMaximised() const {
    const QMargins frame = frameNowGet();
    return normalFrame_ && normalFrame_->left() > 0 && frame.left() == 0 && frame.right() == 0;
}

bool TFrmMain::isFramedAnew() const {
    return shownOnce_ && windowStateGet() != ui::WindowState::Minimized && frameGet() != fittedFrame_;
}

void TFrmMain::frameFollow() {
    // Un-maximising, the window manager may say the window is normal before it frames it so;
    // maximising, it may frame it so before it says so, and before it gives it the maximised
    // size (xfwm4): without the side borders its normal frame has.
    if (restorePending_ || isFramedMaximised()) {
        return;
    }
    normalFrameTake();
    if (isFramedAnew()) {
        framedKeep();
    }
}

void TFrmMain::roomMake(const QSize& needed) {
    const QRect area = screenAreaGet();
    // The device panel fills the window.
    const int wider = needed.width() - minWidth_;
    if (wider > 0) {
        minWidth_ = needed.width();
        baseWidth_ += wider;
    }
    minHeight_ = std::max(minHeight_, needed.height());
    // Grown to the screen's needs, not by them: a window restored at its saved size that holds
    // the screen keeps that size, start after start.
    areaFit(area, standingBoundsGet(area, geometry(), frameNowGet()), geometry().topLeft());
}

QRect TFrmMain::screenAreaGet() const {
    return ui::Screen::availableOf(frameRectGet());
}

QPoint TFrmMain::keptInside(const QRect& frame, const QRect& area) {
    return {std::max(area.left(), std::min(frame.x(), area.right() + 1 - frame.width())),
            std::max(area.top(), std::min(frame.y(), area.bottom() + 1 - frame.height()))};
}

QRect TFrmMain::keptOnto(const QRect& frame, const QSize& leastFrame, const QRect& bounds) const {
    // The place is the user's and the window manager's: a title bar on a screen stays where it
    // is, and one on none is brought onto the bounds.
    const QPoint at = isTitleBarShown(frame) ? frame.topLeft() : keptInside(frame, bounds);
    const QRect near = nearBoundsGet(bounds);
    const auto keptAlong = [](int at, int length, int least, int nearAt, int far) {
        // Cut at the far edge, moved back only by what its least length lacks there, and kept
        // off the near edge.
        const int kept = std::min(length, std::max(least, far - at));
        return std::pair{std::max(nearAt, std::min(at, far - kept)), kept};
    };
    const auto [x, width] = keptAlong(at.x(), frame.width(), leastFrame.width(), near.x(), bounds.right() + 1);
    const auto [y, height] = keptAlong(at.y(), frame.height(), leastFrame.height(), near.y(), bounds.bottom() + 1);
    return {x, y, width, height};
}

bool TFrmMain::isResizedAstride(const QRect& kept) const {
    // Kept where it stands, Qt's request names the place the window has: a window manager that
    // drops such a place takes the request for a resize alone, and keeps the window on the screen
    // of its top-left corner (xfwm4), off the one it was dropped mostly onto. Told first with the
    // frame's place, it sizes the window where it stands.
    const QRect frame = frameRectGet();
    return isVisible() && !frameNowGet().isNull() && kept.topLeft() == frame.topLeft() &&
           kept.size() != frame.size() &&
           ui::Screen::showingGet(QRect(kept.topLeft(), QSize(1, 1))) != ui::Screen::showingGet(kept);
}

QRect TFrmMain::nearBoundsGet(const QRect& bounds) {
    const QScreen* screen = ui::Screen::showingGet(bounds);
    if (screen == nullptr) {
        return bounds;
    }
    const QRect trusted = ui::Screen::trustedGet(*screen);
    return QRect(QPoint(std::min(bounds.left(), trusted.left()), std::min(bounds.top(), trusted.top())),
                 bounds.bottomRight());
}

bool TFrmMain::isTitleBarShown(const QRect& frame) const {
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), std::max(1, frameNowGet().top())));
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        return ui::Screen::trustedGet(*screen).intersects(titleBar);
    });
}

bool TFrmMain::event(QEvent* event) {
    const bool handled = ui::Form::event(event);
    // Kept as it first shows; later moves are the user's and the window manager's, which may
    // take it onto a screen of another size, or frame it anew.
    // (Qt takes the new frame in as it moves the window, not as it resizes it.)
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange) {
        unmaximisedFollow();
    }
    if (event->type() == QEvent::Move && shownOnce_ && !restorePending_) {
        frameFollow();
        screenFollow();
        restoredMoveKeep();
    }
    // Before it first shows it has no frame: it is kept again then, and once on screen.
    if (event->type() == QEvent::Show && !shownOnce_) {
        shownOnce_ = true;
        firstShowKeep();
    }
    return handled;
}

void TFrmMain::unmaximisedFollow() {
    if (maximisedGet()) {
        maximisedSizeTake();
        return;
    }
    if (windowStateGet() != ui::WindowState::Normal) {
        return;
    }
    if (restorePending_) {
        // Un-maximised by a drag of its title bar, it is kept once dropped: a window manager
        // that holds the window for the drag drops a request meanwhile (xfwm4).
        if ((size() != maximisedSize_ || isRestoredAsMaximised()) && !isRestoredAWayOnly() && isRestoreHeard() &&
            !dropAwait()) {
            restoredKeep();
        }
        return;
    }
    // Restored a way at a time (fluxbox), the window is taken for restored at a step that may need
    // no fit, and only the last step may leave it below its content's room: its minimum while
    // maximised was no larger than the size it stood at. Asking that room, it was put below it by
    // the window manager, as a pager may ask (fluxbox, icewm), and is left so, as a plain window
    // is. On another screen it follows that one. Never maximised since it showed, it has neither
    // steps nor a place it stood at: given its size back a pixel short on a screen scaled by a
    // fraction (icewm), where a scroll bar had widened its room, it was taken to the area's corner.
    if (shownOnce_ && !stood_.isNull() && screenAreaGet() == fittedArea_ && isBelowTheRoom() && !isRoomAsked()) {
        restoredFitGive(stood_.topLeft());
    }
}

void TFrmMain::maximisedSizeTake() {
    if (!restorePending_) {
        restoredFit_.reset();
        maximisedSize_ = QSize();
        maximisedFramed_ = false;
        maximisedBorderless_ = false;
    }
    restorePending_ = true;
    stood_ = restoredBoundsGet();
    // The window manager may give the window its size before it says how the window stands:
    // maximised, it may still have its normal size (openbox); un-maximising, it may have been
    // restored already (icewm), and with its normal frame back (xfwm4) though it covers the area.
    const bool normallyFramed = isNormallyFramed();
    if (normallyFramed && maximisedFramed_) {
        return;
    }
    maximisedFramed_ = maximisedFramed_ || !normallyFramed;
    maximisedBorderless_ = maximisedBorderless_ || isBorderless(frameNowGet());
    if (isMaximisedSized()) {
        maximisedSize_ = size();
    }
}

bool TFrmMain::isRestoredAsMaximised() const {
    // A window that stood no smaller than its maximised size may be restored at that size, cut to
    // the area as it was maximised (icewm, where it frames a window alike in both states): no other
    // size comes, and the next one is the user's. One maximised without side borders gets its size
    // back after its frame (openbox, a moment later on a busy machine).
    return size() == maximisedSize_ && !maximisedBorderless_ &&
           stood_.width() >= maximisedSize_.width() && stood_.height() >= maximisedSize_.height();
}

bool TFrmMain::isRestoredAWayOnly() const {
    // A window manager that maximised it without side borders may say it is normal before it
    // frames it so again, and give one way back before the other (openbox on a busy machine, the
    // height first): the rest comes with its next event. A length it stood at is its own.
    if (!maximisedBorderless_ || !isBorderless(frameNowGet())) {
        return false;
    }
    const auto isStillMaximised = [](int length, int maximised, int stood) {
        return length == maximised && stood != maximised;
    };
    return isStillMaximised(width(), maximisedSize_.width(), stood_.width()) ||
           isStillMaximised(height(), maximisedSize_.height(), stood_.height());
}

bool TFrmMain::isBorderless(const QMargins& frame) {
    return !frame.isNull() && frame.left() == 0 && frame.right() == 0;
}

bool TFrmMain::isNormallyFramed() const {
    // A window the window manager maximised as it first mapped it (xfwm4, one too large for the
    // screen) has never been seen in its normal frame: then a frame with the side borders its
    // maximised one lacked is the normal one.
    const QMargins frame = frameNowGet();
    if (normalFrame_) {
        return frame == *normalFrame_;
    }
    return maximisedBorderless_ && !frame.isNull() && !isBorderless(frame);
}

bool TFrmMain::isMaximisedSized() const {
    // Larger than the area holds with its normal frame: a window that fills the area has the
    // same size in both states where the window manager frames it alike. A window manager that
    // frames the window only once it shows may have maximised it before the program heard of
    // the normal frame (fluxbox on a busy machine): then it is the size that fills the area with
    // the frame it has, once it has one. Larger than its screen, it is as the user made it: a
    // window manager maximises a window onto its screen.
    const QScreen* screen = ui::Screen::showingGet(frameRectGet());
    if (screen != nullptr && (width() > screen->geometry().width() || height() > screen->geometry().height())) {
        return false;
    }
    const QSize limit = insideLimitGet(screenAreaGet());
    if (!normalFrame_) {
        // The maximise's own frame, without side borders, may be less tall than Qt's area: on two
        // monitors Qt takes no panel off either, and fluxbox leaves room for its toolbar.
        const QMargins frame = frameNowGet();
        return !frame.isNull() && width() >= limit.width() && (height() >= limit.height() || isBorderless(frame));
    }
    // Where the window manager frames it alike in both states (metacity), a window that fills the
    // area maximised is as large as the area holds: that size is the maximised one, unless the
    // window stood so.
    return width() > limit.width() || height() > limit.height() || (size() == limit && stood_.size() != limit);
}

bool TFrmMain::isRestoreHeard() const {
    // A restore to fit is taken only where the window stands as heard, and normal on the display
    // too: toggled in quick turns, the window may be said normal while it still has a step of the
    // maximise before, the window manager having restored it meanwhile (fluxbox); fitted for that
    // step, it would be moved from where it was put back. Its next event comes then. One that needs
    // no fit is taken at once: waited for, it might be taken at a step of the next maximise. Not
    // one maximised before it was framed: the window manager may put it back a step at a time,
    // through a place that fits, to the one it first showed at (fluxbox).
    const bool fitted = !isRestoredUnfitted() && !isFramedOnlyMaximised();
    return fitted || ui::isStandingAsHeard(*windowHandle(), geometry());
}

bool TFrmMain::isFramedOnlyMaximised() const {
    // Never seen in its normal frame, it has one now: the place it goes back to is one it was
    // fitted at without a frame.
    return !normalFrame_ && !frameNowGet().isNull();
}

void TFrmMain::restoredKeep() {
    restorePending_ = false;
    const bool unfitted = isRestoredUnfitted();
    // From where it stood: the window manager may give the size back before it moves the window
    // back (openbox, xfwm4), and Qt asks the place the window has with every size. Maximised
    // before it was framed, it is taken for restored only where it stands as heard, and fitted
    // there: the program may have heard steps of the maximise as normal places (fluxbox), and
    // taken the last of them for where it stood.
    const QPoint from = isFramedOnlyMaximised() ? geometry().topLeft() : stood_.topLeft();
    // Maximised as it was first mapped, it is seen in its normal frame only now: a maximise
    // that frames it anew before it says so (xfwm4) is then not taken for its normal frame.
    if (!normalFrame_ && isNormallyFramed()) {
        normalFrameTake();
    }
    // Its minimum is told only now, with the fit where one is due: a window manager told of a new
    // one while it restores the window may place it anew, where the window stands at that moment.
    if (unfitted) {
        restoredFitGive(from);
    } else if (heldMinimum_) {
        minimumGive(*heldMinimum_);
    }
}

void TFrmMain::restoredFitGive(const QPoint& from) {
    const QSize restoredFrame = size().grownBy(frameGet());
    const QRect stood(from, size());
    const QRect area = ui::Screen::availableOf(stood.marginsAdded(frameGet()));
    areaFit(area, standingBoundsGet(area, stood, frameGet()), from);
    restoredFit_ = RestoredFit{restoredFrame, ui::stepsClock::nowMs()};
}

QSize TFrmMain::roomGet() const {
    return sbxDevice_->roomWithin(insideLimitGet(screenAreaGet()));
}

bool TFrmMain::isBelowTheRoom() const {
    const QSize least = roomGet();
    return width() < least.width() || height() < least.height();
}

bool TFrmMain::isStoodBelowTheMinimum() const {
    // A minimum that came while maximised is held till the restore is taken.
    return stood_.width() < minimumWidth() || stood_.height() < minimumHeight();
}

bool TFrmMain::isRoomAsked() const {
    const QSize least = roomGet();
    return minimumWidth() >= least.width() && minimumHeight() >= least.height();
}

void TFrmMain::restoredMoveKeep() {
    // A window manager that restored the window past the area may place it once the program has
    // fitted it, by the frame it restored (fluxbox): the smaller frame then stands past the area's
    // top and left edges. Its next move, within a moment of the fit, is taken for that one where
    // it goes where that frame met the area's far edges, past the area: no step of the next
    // maximise goes there, nor does a drag's first move.
    if (!restoredFit_) {
        return;
    }
    const RestoredFit fit = *std::exchange(restoredFit_, std::nullopt);
    if (ui::stepsClock::isWithinMoment(fit.fittedMs) && isPlacedForTheFrameRestored(fit.frameSize)) {
        const QRect area = screenAreaGet();
        placeGive(size(), minimumSize(), area, geometry().topLeft());
    }
}

bool TFrmMain::isPlacedForTheFrameRestored(const QSize& restored) const {
    // Only along the ways that frame was past the area: the place it was restored to is known
    // late, and along the other way the window manager leaves it. A pixel either side is the
    // rounding of a screen scaled by a fraction.
    const QRect area = screenAreaGet();
    const QPoint placed = frameRectGet().topLeft();
    const auto placedFor = [](int at, int areaAt, int areaLength, int restored) {
        return restored <= areaLength || std::abs(at - (areaAt + areaLength - restored)) <= 1;
    };
    const bool past = restored.width() > area.width() || restored.height() > area.height();
    return past && placedFor(placed.x(), area.x(), area.width(), restored.width()) &&
           placedFor(placed.y(), area.y(), area.height(), restored.height());
}

bool TFrmMain::isRestoredUnfitted() const {
    // By its size alone: as the window manager restores it, the window may stand a moment at
    // the maximised corner, its frame not yet the normal one. Past the area along a way, it is
    // fitted where it stood at another length that way (one it had before the program fitted it,
    // xfwm4), or in another frame than it was fitted for (maximised before it was framed,
    // fluxbox, where a fit meanwhile, at a step it heard, may have taken the new frame); one the
    // user made so is restored so, as the window manager restores any, also where it is said to be
    // normal with one way restored and the other not yet (fluxbox).
    // The window manager may give a size back a pixel off on a screen scaled by a fraction: it
    // keeps the screen's pixels, and the size hints' steps in them (xfwm4). Below its content's
    // room it is widened, unless a pager had put it below its minimum (fluxbox, icewm): restored
    // so, it is left so, as a plain window is.
    const QSize limit = insideLimitGet(screenAreaGet());
    const int rounding = roundingGet();
    const auto isPastUnfitted = [&](int length, int limitLength, int stood) {
        return length > limitLength &&
               (std::abs(length - stood) > rounding || isFramedAnew() || isFramedOnlyMaximised());
    };
    return (isBelowTheRoom() && !isStoodBelowTheMinimum()) ||
           isPastUnfitted(width(), limit.width(), stood_.width()) ||
           isPastUnfitted(height(), limit.height(), stood_.height());
}

bool TFrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (firstExposeAwaited_ && watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        firstExposeAwaited_ = false;
        normalFrameTake();
        framedKeep();
        gravity_.asked();
    }
    return ui::Form::eventFilter(watched, event);
}

void TFrmMain::firstShowKeep() {
    // A window manager that frames the window as it maps it need not move it for that: the frame
    // is known once the window is on screen, where it is kept again (by its inside where no
    // frame comes). As large as the area holds, it is first given the size that leaves room for
    // the frame the window manager announces: mapped larger, it may be given the mapped size
    // back at its next drag, though fitted meanwhile (xfwm4).
    firstExposeAwaited_ = windowHandle()->frameMargins().isNull();
    if (firstExposeAwaited_ && isHeldByTheArea()) {
        announcedFrame_ = ui::frameAnnouncedAsk(*this);
    }
    windowHandle()->installEventFilter(this);
    framedKeep();
    gravity_.asked();
}

bool TFrmMain::isHeldByTheArea() const {
    const QSize limit = insideLimitGet(screenAreaGet());
    return width() >= limit.width() || height() >= limit.height();
}

void TFrmMain::framedKeep() {
    // Its frame known, it may be larger than its screen holds; a maximized window is the window
    // manager's to place, but its minimum, fitted without a frame, may still keep it past the
    // screen.
    const QRect area = screenAreaGet();
    areaFit(area, standingBoundsGet(area, geometry(), frameNowGet()), geometry().topLeft());
    if (!frameNowGet().isNull()) {
        placedByTheProgram_ = false;
    }
}

QRect TFrmMain::standingBoundsGet(const QRect& area, const QRect& inside, const QMargins& margins) const {
    // Left partly under a panel or past the screen's edge, by a pager or the window manager, and
    // saved so, it stands as it did: only a frame whose screen cannot show its title bar, or that
    // is larger than the area, is kept to the area; and past the screen's edge, one the program
    // placed there itself.
    const QRect frame = inside.marginsAdded(margins);
    const QScreen* screen = ui::Screen::showingGet(frame);
    const bool standing = screen != nullptr && ui::Screen::isStandingOn(*screen, frame) &&
                          (!placedByTheProgram_ || screen->geometry().contains(frame));
    return standing ? area.united(frame) : area;
}
