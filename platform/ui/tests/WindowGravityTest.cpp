// The gravity a window asks, on an X display of its own with no window manager: the server
// applies each request as it comes, and the test publishes the frame a window manager would
// (none), so that the frame's place is beyond doubt.

#include "platform/ui/WindowGravity.h"
#include "platform/ui/testing/X11Replies.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

using uitest::idOf;

bool isNorthWest(const QWidget& window) {
    constexpr std::int32_t gravityGiven = 1 << 9;
    constexpr int gravityItem = 17;
    const auto hints = uitest::sizeHintsGet(ui::x11DisplayGet(), idOf(window));
    return hints && ((*hints)[0] & gravityGiven) != 0 && (*hints)[gravityItem] == XCB_GRAVITY_NORTH_WEST;
}

// In the display's far corner, clear of the window's places: a pointer coming into a window has
// Qt ask the server of its devices, which it does not answer while held.
void pointerAway() {
    xcb_connection_t* display = ui::x11DisplayGet();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(display)).data;
    xcb_warp_pointer(display, XCB_WINDOW_NONE, screen->root, 0, 0, 0, 0,
                     static_cast<std::int16_t>(screen->width_in_pixels - 1),
                     static_cast<std::int16_t>(screen->height_in_pixels - 1));
    xcb_flush(display);
}

void unframedPublish(const QWidget& window) {
    xcb_connection_t* display = ui::x11DisplayGet();
    const std::array<std::uint32_t, 4> none{};
    xcb_change_property(display, XCB_PROP_MODE_REPLACE, idOf(window), uitest::atomGet(display, "_NET_FRAME_EXTENTS"),
                        XCB_ATOM_CARDINAL, 32, none.size(), none.data());
    xcb_flush(display);
}

// The server held by a connection of the test's own, which tells the window of a place as a window
// manager does: the program's requests wait till the window has heard of it, and Qt takes the
// place in as the message has it. The moves the window system tells the window of are counted.
class HeldTillToldOfAPlace : public QObject {
public:
    HeldTillToldOfAPlace(QWidget& window, const QPoint& at) : display_(xcb_connect(nullptr, nullptr)) {
        window.windowHandle()->installEventFilter(this);
        xcb_grab_server(display_);
        xcb_configure_notify_event_t told{};
        told.response_type = XCB_CONFIGURE_NOTIFY;
        told.event = idOf(window);
        told.window = idOf(window);
        told.x = static_cast<std::int16_t>(at.x());
        told.y = static_cast<std::int16_t>(at.y());
        told.width = static_cast<std::uint16_t>(window.width());
        told.height = static_cast<std::uint16_t>(window.height());
        xcb_send_event(display_, 0, idOf(window), XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&told));
        // Answered once the server holds and has sent the message.
        std::free(xcb_get_input_focus_reply(display_, xcb_get_input_focus(display_), nullptr));
    }
    ~HeldTillToldOfAPlace() override { xcb_disconnect(display_); }
    HeldTillToldOfAPlace(const HeldTillToldOfAPlace&) = delete;
    HeldTillToldOfAPlace& operator=(const HeldTillToldOfAPlace&) = delete;

    bool isHeld() const { return xcb_connection_has_error(display_) == 0; }
    int movesGet() const { return moves_; }

protected:
    // Let go as the window hears of the place, before Qt asks the server anything.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move && ++moves_ == 1) {
            xcb_ungrab_server(display_);
            xcb_flush(display_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    xcb_connection_t* display_;
    int moves_ = 0;
};

// Mended: a place given before the program's own came after it, and the window took it in; the
// answer to the program's place then no longer matched the window's, and the keeper waited for
// good. The window kept static gravity, which openbox misplaces after a pager's move (seen on a
// busy machine).
TEST(WindowGravity, AskedOnceTheProgramsPlaceIsAnsweredThoughAPlaceGivenBeforeCameFirst) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "runs on an X display of its own";
    constexpr int patienceMs = 10'000;
    pointerAway();
    QWidget window(nullptr, Qt::Window);
    window.setGeometry(20, 20, 200, 150);
    ui::WindowGravityKeeper keeper(window);
    unframedPublish(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.windowHandle()));
    keeper.asked();
    ASSERT_TRUE(isNorthWest(window)) << "not asked once shown";

    HeldTillToldOfAPlace server(window, QPoint(60, 40));
    ASSERT_TRUE(server.isHeld());
    const QRect asked(QPoint(40, 30), window.size());
    window.setGeometry(asked);
    keeper.placed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.movesGet() == 2; }, patienceMs))
        << "heard of " << server.movesGet() << " of the two places";
    EXPECT_EQ(window.geometry(), asked);
    EXPECT_TRUE(isNorthWest(window));
}

} // namespace
