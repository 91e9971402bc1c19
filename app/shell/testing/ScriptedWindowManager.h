#pragma once
// A window manager a test scripts, on an X display that has none: it maps the windows and
// applies their own moves and resizes as they come, on a thread of its own, and it frames,
// maximises and restores a window only when the test says, each step at once and in the order
// the test gives, while the program under test has not yet heard of the one before. Real window
// managers do the same steps in their own orders, which a busy machine may run together: here
// each order is played out every time.
//
// It frames no window: it publishes the frame it would give (_NET_FRAME_EXTENTS) and places the
// inside as if it did.
//
//   ScriptedWindowManager manager;   // before the window shows
//   manager.frameGive(window, QMargins(1, 20, 1, 4));
//   manager.requestsServed();        // the program's own requests so far applied

#include "app/shell/testing/PropertyChangeHearing.h"

#include <QMargins>
#include <QRect>

#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QWidget;
struct xcb_connection_t;

namespace shelltest {

class ScriptedWindowManager {
public:
    // Manages the display from now on; the program hears of it before the constructor returns.
    ScriptedWindowManager();
    ~ScriptedWindowManager();
    ScriptedWindowManager(const ScriptedWindowManager&) = delete;
    ScriptedWindowManager& operator=(const ScriptedWindowManager&) = delete;

    // Each done on the display before it returns.
    void frameGive(const QWidget& window, const QMargins& frame);
    void maximisedStateSet(const QWidget& window, bool maximised);
    // The window's inside placed, in the display's pixels.
    void insidePlace(const QWidget& window, const QRect& inside);
    // The window told its inside stands there, as a window manager tells a window it moved, while
    // it stays where it is: the program hears of a place the window no longer has, as on a busy
    // machine it may hear of a step after the window manager has done the next.
    void insideTell(const QWidget& window, const QRect& inside);

    // Returns once every request the program has made so far is applied, and the program has had
    // the events they bring.
    void requestsServed();
    // The places and sizes the program has asked so far, each in one request, in turn; as
    // requestsServed has them.
    std::vector<QRect> askedGet() const;

private:
    void serve();
    void askedKeep(const QRect& asked);
    // False for the stop.
    bool markerServe(std::uint32_t stop);
    void markerSend(std::uint32_t stop);
    std::uint32_t atomGet(const char* name) const;
    void supportedPublish();

    xcb_connection_t* display_ = nullptr;
    std::uint32_t root_ = 0;
    // Stands for the window manager on the display (_NET_SUPPORTING_WM_CHECK); the test's
    // markers and the stop are sent to it.
    std::uint32_t check_ = 0;
    std::uint32_t markerType_ = 0;
    // The program's side of the markers: each marker served is written on the root window.
    std::unique_ptr<PropertyChangeHearing> hearing_;
    mutable std::mutex askedGuard_;
    std::vector<QRect> asked_;
    std::thread server_;
};

} // namespace shelltest
