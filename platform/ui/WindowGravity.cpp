#include "platform/ui/WindowGravity.h"

#include "platform/ui/Screen.h"
#include "platform/ui/WindowStandsAsHeard.h"
#include "platform/ui/X11Display.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPoint>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// WM_NORMAL_HINTS (ICCCM): eighteen items, the flags first and the gravity last.
constexpr int hintItems = 18;
constexpr int gravityItem = 17;
constexpr std::uint32_t gravityGiven = 1U << 9;

// How often an ask held by a mouse button looks whether it has been let go.
constexpr int releaseLookMs = 50;

using Hints = std::array<std::uint32_t, hintItems>;

std::optional<Hints> hintsGet(xcb_connection_t* display, xcb_window_t window) {
    const std::vector<std::uint32_t> items =
        x11ItemsGet(display, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, hintItems);
    if (items.size() < hintItems) {
        return std::nullopt;
    }
    Hints hints{};
    std::copy_n(items.begin(), hintItems, hints.begin());
    return hints;
}

// Asked of the server once for each display.
xcb_atom_t frameExtentsGet(xcb_connection_t* display) {
    static xcb_connection_t* askedOf = nullptr;
    static xcb_atom_t frameExtents = XCB_ATOM_NONE;
    if (askedOf != display) {
        askedOf = display;
        frameExtents = x11AtomGet(display, "_NET_FRAME_EXTENTS");
    }
    return frameExtents;
}

bool isNorthWest(const Hints& hints) {
    return (hints[0] & gravityGiven) != 0 && hints[gravityItem] == XCB_GRAVITY_NORTH_WEST;
}

struct FramePlace {
    std::array<std::int32_t, 2> at;
    // The frame told has a left or a right border.
    bool sideBordered;
};

// Where the frame the window manager gives the window stands, in the server's pixels, where that
// is beyond doubt: the inside's place less the frame's left and top (_NET_FRAME_EXTENTS) is where
// the window manager's own frame window stands, and that has no border of the server's. Where a
// frame window reaches past the frame told (metacity's invisible borders) or has such a border
// (fluxbox, which then reads a place asked by the frame a pixel off), none. None too where the
// inside is read elsewhere than the program heard: the window manager has moved the window since it
// was found standing as heard, for a step of its own that it may undo the next moment (openbox moves
// the frame to the area's corner as it starts a maximise), and the ask would put it there once the
// window manager is done (ten quick maximise toggles on a busy machine).
std::optional<FramePlace> framePlaceGet(xcb_connection_t* display, const QWindow& heard) {
    const auto window = static_cast<xcb_window_t>(heard.winId());
    // Left, right, top, bottom.
    const std::vector<std::uint32_t> told =
        x11ItemsGet(display, window, frameExtentsGet(display), XCB_ATOM_CARDINAL, 4);
    if (told.size() < 4) {
        return std::nullopt;
    }
    xcb_window_t outer = window;
    xcb_window_t root = XCB_WINDOW_NONE;
    for (;;) {
        const Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(display, xcb_query_tree(display, outer), nullptr),
                                                 &std::free);
        if (tree == nullptr) {
            return std::nullopt;
        }
        root = tree->root;
        if (tree->parent == root) {
            break;
        }
        outer = tree->parent;
    }
    const Owned<xcb_get_geometry_reply_t> frame(xcb_get_geometry_reply(display, xcb_get_geometry(display, outer), nullptr),
                                                &std::free);
    const Owned<xcb_translate_coordinates_reply_t> inside(
        xcb_translate_coordinates_reply(display, xcb_translate_coordinates(display, window, root, 0, 0), nullptr),
        &std::free);
    if (frame == nullptr || inside == nullptr) {
        return std::nullopt;
    }
    const std::array<std::int32_t, 2> place{inside->dst_x - static_cast<std::int32_t>(told[0]),
                                            inside->dst_y - static_cast<std::int32_t>(told[2])};
    if (place[0] != frame->x || place[1] != frame->y || frame->border_width != 0 ||
        !isInsideReadWhereHeard(heard, heard.geometry(), QPoint(inside->dst_x, inside->dst_y))) {
        return std::nullopt;
    }
    return FramePlace{place, told[0] > 0 || told[1] > 0};
}

} // namespace

WindowGravityKeeper::WindowGravityKeeper(QWidget& window) : window_(window) {}

void WindowGravityKeeper::asked() {
    askDue_ = true;
    QWindow* handle = window_.windowHandle();
    if (handle != nullptr) {
        handle->installEventFilter(this);
    }
    askWhereDue();
}

void WindowGravityKeeper::placed() {
    askDue_ = true;
    if (window_.isVisible()) {
        answerAwaited_ = window_.geometry();
    } else {
        answerAwaited_.reset();
    }
}

bool WindowGravityKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_.windowHandle() && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        // The window system's place, heard before the widget takes it in: the window manager's
        // answer once it is the one the program asked.
        if (answerAwaited_ && window_.windowHandle()->geometry() == *answerAwaited_) {
            answerAwaited_.reset();
        } else if (event->type() == QEvent::Move && !answerAwaited_) {
            // Moved by the window manager, or by a pager that named a gravity of its own: openbox
            // keeps the place by that gravity, and puts the window back by it after a maximise, a
            // title bar off where it stood. Asked where it stands, it takes it by the window's.
            // Not after a drag, which the window manager keeps by the window's own: asked again,
            // a window dropped astride two screens is pulled onto one (icewm).
            askDue_ = true;
            dragHeard_ = dragHeard_ || Screen::mouseButtonsDown();
            placeRetakeDue_ = !dragHeard_;
        }
        askWhereDue();
    }
    return QObject::eventFilter(watched, event);
}

bool WindowGravityKeeper::isOnTheWholeArea() const {
    // Where a window manager maximises a window, the size and place first and the state after
    // (icewm): a place asked now would be taken for the one to go back to.
    const QRect frame = window_.windowHandle()->frameGeometry();
    return frame.contains(Screen::availableOf(frame));
}

bool WindowGravityKeeper::isOnTheScreens() const {
    QRegion screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens += screen->geometry();
    }
    return QRegion(window_.windowHandle()->frameGeometry()).subtracted(screens).isEmpty();
}

bool WindowGravityKeeper::isReleaseAwaited() {
    if (releaseAwaited_) {
        return true;
    }
    if (!Screen::mouseButtonsDown()) {
        return false;
    }
    // The window manager holds the mouse while it drags: nothing tells the program of the
    // release, so it looks again a while later.
    releaseAwaited_ = true;
    QTimer::singleShot(releaseLookMs, this, [this] {
        releaseAwaited_ = false;
        askWhereDue();
    });
    return true;
}

void WindowGravityKeeper::askWhereDue() {
    QWindow* handle = window_.windowHandle();
    xcb_connection_t* display = x11DisplayGet();
    // Not while the window manager holds the window maximised or minimised: the place it gives back
    // is the one it took by the gravity it then read. The window's next move in the normal state
    // asks.
    if (!askDue_ || answerAwaited_ || display == nullptr || handle == nullptr || !window_.isVisible() ||
        handle->windowStates() != Qt::WindowNoState) {
        return;
    }
    // Nor while a mouse button is held: the user may be dragging the window, and a move of the
    // program's own in the midst of the drag would take it from the mouse. Asked once let go.
    if (isReleaseAwaited()) {
        return;
    }
    // Nor where the window manager has placed the window since the program last heard: the
    // program may yet answer that with a place of its own, which the window manager might then
    // take by the gravity asked now (openbox, un-maximising a window the program then fitted, put
    // it where the ask read the place). The window's next move asks.
    if (!isStandingAsHeard(*handle, handle->geometry())) {
        return;
    }
    const auto window = static_cast<xcb_window_t>(handle->winId());
    askDue_ = false;
    dragHeard_ = false;
    const bool retakeDue = std::exchange(placeRetakeDue_, false) && !isOnTheWholeArea();
    std::optional<Hints> hints = hintsGet(display, window);
    const auto frame = framePlaceGet(display, *handle);
    if (!hints.has_value() || !frame.has_value()) {
        return;
    }
    // Nor at a frame that has lost the side borders the window had: a maximise's step, before the
    // window manager says so (fluxbox moves the window to the area's top without them first). The
    // place asked there is taken once the window manager is done, and puts the window there.
    const bool placeRetake = retakeDue && (frame->sideBordered || !sideBorderedSeen_);
    sideBorderedSeen_ = sideBorderedSeen_ || frame->sideBordered;
    if (isNorthWest(*hints) && !placeRetake) {
        return;
    }
    // Not where the frame reaches past the screens: a window manager may hold a client's own
    // placement onto them (icewm pulls the window back in), where a pager put it partly off. Nor
    // then the gravity alone: the window manager keeps the place by the one it read, and puts the
    // window back by the new one after a maximise, a frame's offset off (openbox, a window started
    // again partly off the screen). Asked once the window is moved onto the screens.
    if (!isOnTheScreens()) {
        return;
    }
    if (!isNorthWest(*hints)) {
        // Written past Qt, which would move the window to ask it: the rest of the hints stay Qt's.
        (*hints)[0] |= gravityGiven;
        (*hints)[gravityItem] = XCB_GRAVITY_NORTH_WEST;
        xcb_change_property(display, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, hintItems, hints->data());
    }
    // A window manager may keep the place it gave by the gravity it then read (openbox): asked
    // where the frame stands, by the new gravity, it takes that place anew and the window stays.
    xcb_configure_window(display, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, frame->at.data());
    xcb_flush(display);
}

} // namespace ui
