#include "platform/ui/WindowFrameAnnounced.h"

#include "platform/ui/X11Display.h"

#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

namespace ui {

namespace {

// Window managers here answer within a few tens of milliseconds; one that has not in this long
// is taken for one that does not, and the window shows as it would without the answer.
constexpr std::chrono::milliseconds answerWait{250};
constexpr std::chrono::milliseconds answerLook{2};

bool isAnswerOffered(xcb_connection_t* display) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    const std::vector<std::uint32_t> supported =
        x11ItemsGet(display, root, x11AtomGet(display, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    return std::find(supported.begin(), supported.end(), x11AtomGet(display, "_NET_REQUEST_FRAME_EXTENTS")) !=
           supported.end();
}

} // namespace

std::optional<FrameAnnounced> frameAnnouncedAsk(const QWidget& window) {
    xcb_connection_t* display = x11DisplayGet();
    const QWindow* handle = window.windowHandle();
    if (display == nullptr || handle == nullptr || !isAnswerOffered(display)) {
        return std::nullopt;
    }
    const auto id = static_cast<std::uint32_t>(window.winId());
    const std::uint32_t extents = x11AtomGet(display, "_NET_FRAME_EXTENTS");
    x11RootMessageSend(display, id, "_NET_REQUEST_FRAME_EXTENTS", {0, 0, 0, 0, 0});
    const auto until = std::chrono::steady_clock::now() + answerWait;
    std::vector<std::uint32_t> answer = x11ItemsGet(display, id, extents, XCB_ATOM_CARDINAL, 4);
    while (answer.size() != 4 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(answerLook);
        answer = x11ItemsGet(display, id, extents, XCB_ATOM_CARDINAL, 4);
    }
    if (answer.size() != 4) {
        return std::nullopt;
    }
    // Left, right, top and bottom.
    FrameAnnounced frame;
    frame.native = QMargins(static_cast<int>(answer[0]), static_cast<int>(answer[2]), static_cast<int>(answer[1]),
                            static_cast<int>(answer[3]));
    frame.ratio = handle->devicePixelRatio();
    const auto logical = [&](int native) { return qRound(native / frame.ratio); };
    frame.margins = QMargins(logical(frame.native.left()), logical(frame.native.top()), logical(frame.native.right()),
                             logical(frame.native.bottom()));
    return frame;
}

bool FrameAnnounced::isFilling(const QSize& inside, const QRect& area) const {
    // Qt rounds a size to the screen's pixels; the area's own, rounded to the program's, is no
    // less than the one its length here comes back to.
    const auto nativeOf = [this](int length) { return qRound(length * ratio); };
    const auto areaNativeOf = [this](int length) { return static_cast<int>(std::floor(length * ratio)); };
    return nativeOf(inside.width()) + native.left() + native.right() >= areaNativeOf(area.width()) ||
           nativeOf(inside.height()) + native.top() + native.bottom() >= areaNativeOf(area.height());
}

} // namespace ui
