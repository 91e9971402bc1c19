// The gravity a window asks, on an X display of its own with no window manager: the server
// applies each request as it comes, and the test publishes the frame a window manager would
// (none, or a frame of its own), so that the frame's place is beyond doubt.

#include "platform/ui/WindowGravity.h"
#include "platform/ui/Screen.h"
#include "platform/ui/testing/X11Replies.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

using uitest::idOf;

// Once the server has done what the connection sent so far.
void roundTrip(xcb_connection_t* display) {
    std::free(xcb_get_input_focus_reply(display, xcb_get_input_focus(display), nullptr));
}

// The window moved, or moved and sized, by the connection.
void windowMove(xcb_connection_t* display, xcb_window_t window, const QPoint& to) {
    const std::array<std::uint32_t, 2> at{static_cast<std::uint32_t>(to.x()), static_cast<std::uint32_t>(to.y())};
    xcb_configure_window(display, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, at.data());
}

void windowPlace(xcb_connection_t* display, xcb_window_t window, const QRect& place) {
    const std::array<std::uint32_t, 4> values{static_cast<std::uint32_t>(place.x()), static_cast<std::uint32_t>(place.y()),
                                              static_cast<std::uint32_t>(place.width()),
                                              static_cast<std::uint32_t>(place.height())};
    xcb_configure_window(display, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values.data());
}

// The places the window asked to be moved to of the window manager's connection (which redirects
// its requests) since last asked, once what the program sent so far is in.
std::vector<QPoint> movesAskedGet(xcb_connection_t* manager, xcb_window_t window) {
    roundTrip(ui::x11DisplayGet());
    roundTrip(manager);
    std::vector<QPoint> asked;
    while (const auto event = uitest::owned(xcb_poll_for_event(manager))) {
        if ((event->response_type & 0x7f) == XCB_CONFIGURE_REQUEST) {
            const auto* request = reinterpret_cast<const xcb_configure_request_event_t*>(event.get());
            if (request->window == window && (request->value_mask & XCB_CONFIG_WINDOW_X) != 0) {
                asked.emplace_back(request->x, request->y);
            }
        }
    }
    return asked;
}

constexpr std::int32_t gravityGiven = 1 << 9;
constexpr int gravityItem = 17;

bool isNorthWest(const QWidget& window) {
    const auto hints = uitest::sizeHintsGet(ui::x11DisplayGet(), idOf(window));
    return hints && ((*hints)[0] & gravityGiven) != 0 && (*hints)[gravityItem] == XCB_GRAVITY_NORTH_WEST;
}

// Static gravity written into the window's hints, as Qt writes it with each size hint.
void staticWritten(const QWidget& window) {
    xcb_connection_t* display = ui::x11DisplayGet();
    auto hints = uitest::sizeHintsGet(display, idOf(window)).value_or(uitest::SizeHints{});
    hints[0] |= gravityGiven;
    hints[gravityItem] = XCB_GRAVITY_STATIC;
    xcb_change_property(display, XCB_PROP_MODE_REPLACE, idOf(window), XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS,
                        32, hints.size(), hints.data());
    xcb_flush(display);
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
        uitest::insideTell(display_, window, QRect(at, window.size()));
        // Answered once the server holds and has sent the message.
        roundTrip(display_);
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

// Moves the window from a connection of its own, as a window manager moves it for the user; done
// by the server once made, whether or not the program has heard of it.
class AnotherClientsMove {
public:
    AnotherClientsMove(const QWidget& window, const QPoint& to) : display_(xcb_connect(nullptr, nullptr)) {
        windowMove(display_, idOf(window), to);
        roundTrip(display_);
    }
    ~AnotherClientsMove() { xcb_disconnect(display_); }
    AnotherClientsMove(const AnotherClientsMove&) = delete;
    AnotherClientsMove& operator=(const AnotherClientsMove&) = delete;

private:
    xcb_connection_t* display_;
};

// Stands in for a window manager from now on: the window's own requests to move come to it, and
// it moves the window itself, as the window manager does for a pager or its own steps.
class RequestsRedirected {
public:
    explicit RequestsRedirected(const QWidget& window) : display_(xcb_connect(nullptr, nullptr)), window_(idOf(window)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(display_)).data;
        const std::uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_change_window_attributes(display_, screen->root, XCB_CW_EVENT_MASK, &redirect);
        roundTrip(display_);
    }
    ~RequestsRedirected() { xcb_disconnect(display_); }
    RequestsRedirected(const RequestsRedirected&) = delete;
    RequestsRedirected& operator=(const RequestsRedirected&) = delete;

    void insidePlace(const QRect& inside) {
        windowPlace(display_, window_, inside);
        roundTrip(display_);
    }

    // Whether the window has asked to be moved since.
    bool isMoveAsked() { return !movesAskedGet(display_, window_).empty(); }

private:
    xcb_connection_t* display_;
    xcb_window_t window_;
};

// Frames the window as a window manager does; the window's own requests to move come to it. It may
// frame the window anew and tell it of the place, as a window manager's step does, or move the frame
// back and forth between where the window stands and another place without telling the window: a
// window manager's steps (openbox's maximise moves the frame to the area's corner first) go on while
// the program asks the server of the window.
class WindowManagersFrame {
public:
    static constexpr QMargins bordered{4, 16, 4, 4};
    // The frame stays for a few of the server's answers at each place: about the number the keeper
    // waits for as it reads where the window stands and then the frame's place.
    static constexpr std::size_t answersAtEachPlace = 8;

    explicit WindowManagersFrame(QWidget& window)
        : display_(xcb_connect(nullptr, nullptr)), window_(window), id_(idOf(window)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(display_)).data;
        root_ = screen->root;
        frame_ = xcb_generate_id(display_);
        const std::uint32_t unmanaged = 1;
        xcb_create_window(display_, XCB_COPY_FROM_PARENT, frame_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_OVERRIDE_REDIRECT, &unmanaged);
        const std::uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_change_window_attributes(display_, frame_, XCB_CW_EVENT_MASK, &redirect);
        xcb_reparent_window(display_, id_, frame_, 0, 0);
        xcb_map_window(display_, frame_);
        stood_ = window.geometry().topLeft();
    }
    // The window given back to the screen where it stands: gone with its frame, Qt's would be too.
    ~WindowManagersFrame() {
        stopped();
        xcb_reparent_window(display_, id_, root_, static_cast<std::int16_t>(stood_.x()),
                            static_cast<std::int16_t>(stood_.y()));
        roundTrip(display_);
        xcb_disconnect(display_);
    }
    WindowManagersFrame(const WindowManagersFrame&) = delete;
    WindowManagersFrame& operator=(const WindowManagersFrame&) = delete;

    // Framed so with its inside there, and told, once the window has heard it.
    void framedAt(const QMargins& margins, const QPoint& inside) {
        const std::array<std::uint32_t, 4> extents{static_cast<std::uint32_t>(margins.left()),
                                                   static_cast<std::uint32_t>(margins.right()),
                                                   static_cast<std::uint32_t>(margins.top()),
                                                   static_cast<std::uint32_t>(margins.bottom())};
        xcb_change_property(display_, XCB_PROP_MODE_REPLACE, id_, uitest::atomGet(display_, "_NET_FRAME_EXTENTS"),
                            XCB_ATOM_CARDINAL, 32, extents.size(), extents.data());
        windowMove(display_, id_, QPoint(margins.left(), margins.top()));
        const QRect framed = QRect(inside, window_.size()).marginsAdded(margins);
        windowPlace(display_, frame_, framed);
        stood_ = inside;
        frameStood_ = framed.topLeft();
        // Told a place it does not have first: Qt hears of no move to where it stands.
        for (const QRect& told : {QRect(inside, window_.size()).translated(0, 1), QRect(inside, window_.size())}) {
            uitest::insideTell(display_, window_, told);
            xcb_flush(display_);
            ASSERT_TRUE(QTest::qWaitFor([&] { return window_.windowHandle()->geometry() == told; }))
                << "never heard where it was framed";
        }
    }

    // Back and forth between the frame's place and the other, untold, till the asks are read.
    void movesStart(const QPoint& elsewhere) {
        const std::array<QPoint, 2> places{frameStood_, elsewhere};
        mover_ = std::thread([this, places] {
            for (std::size_t move = 0; !stop_; ++move) {
                frameMove(places[(move / answersAtEachPlace) % 2]);
            }
            frameMove(places[0]);
        });
    }

    // The frame's places the window asked since last read, once the moves have stopped.
    std::vector<QPoint> askedGet() {
        stopped();
        return movesAskedGet(display_, id_);
    }

private:
    void frameMove(const QPoint& to) {
        windowMove(display_, frame_, to);
        roundTrip(display_);
    }
    void stopped() {
        stop_ = true;
        if (mover_.joinable()) {
            mover_.join();
        }
    }

    xcb_connection_t* display_;
    QWidget& window_;
    xcb_window_t id_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_window_t frame_ = XCB_WINDOW_NONE;
    // Where the inside stands in the frame's place, and the frame.
    QPoint stood_;
    QPoint frameStood_;
    std::atomic<bool> stop_ = false;
    std::thread mover_;
};

// A window shown unframed at 20,20 that has asked north-west gravity once shown.
class WindowGravity : public ::testing::Test {
protected:
    static constexpr int patienceMs = 10'000;

    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "runs on an X display of its own";
        pointerAway();
        window_.setGeometry(20, 20, 200, 150);
        unframedPublish(window_);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.windowHandle()));
        keeper_.asked();
        ASSERT_TRUE(isNorthWest(window_)) << "not asked once shown";
    }

    // Qt writes static gravity with every size hint it writes, also for a minimum the layout grew.
    void staticWrittenByQt() {
        window_.setMinimumSize(120, 90);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !isNorthWest(window_); }, patienceMs)) << "Qt wrote no hints";
    }

    bool isMoveHeard(const QPoint& to) {
        return QTest::qWaitFor([&] { return window_.windowHandle()->geometry().topLeft() == to; }, patienceMs);
    }

    QWidget window_{nullptr, Qt::Window};
    ui::WindowGravityKeeper keeper_{window_};
};

// Mended: a place given before the program's own came after it, and the window took it in; the
// answer to the program's place then no longer matched the window's, and the keeper waited for
// good. The window kept static gravity, which openbox misplaces after a pager's move (seen on a
// busy machine).
TEST_F(WindowGravity, AskedOnceTheProgramsPlaceIsAnsweredThoughAPlaceGivenBeforeCameFirst) {
    HeldTillToldOfAPlace server(window_, QPoint(60, 40));
    ASSERT_TRUE(server.isHeld());
    const QRect asked(QPoint(40, 30), window_.size());
    window_.setGeometry(asked);
    keeper_.placed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.movesGet() == 2; }, patienceMs))
        << "heard of " << server.movesGet() << " of the two places";
    EXPECT_EQ(window_.geometry(), asked);
    EXPECT_TRUE(isNorthWest(window_));
}

// Asked at each move, the keeper sent a move of its own as the user dragged the window, once Qt
// had written its hints. A move the program did not make, which a pager may have asked with a
// gravity of its own, is asked again once the mouse is let go, and not in the midst of the drag.
TEST_F(WindowGravity, AMoveTheProgramDidNotMakeIsAskedOnceTheMouseIsLetGo) {
    ASSERT_NO_FATAL_FAILURE(staticWrittenByQt());
    // Given back however the case ends: the next cases ask of the mouse itself.
    struct MouseHeld {
        std::optional<bool> before = ui::Screen::mouseButtonsDownOverride(true);
        bool held = true;
        void release() {
            if (std::exchange(held, false)) {
                ui::Screen::mouseButtonsDownOverride(before);
            }
        }
        ~MouseHeld() { release(); }
    } held;
    const AnotherClientsMove move(window_, QPoint(70, 50));
    ASSERT_TRUE(isMoveHeard(QPoint(70, 50))) << "never heard of the move";
    // The keeper asks as the move is heard, on the connection the hints are read on.
    EXPECT_FALSE(isNorthWest(window_)) << "asked while the mouse was held";
    held.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return isNorthWest(window_); }, patienceMs)) << "not asked once let go";
}

// Mended: asked where the window manager had just placed the window, before the program had heard
// of it, the keeper read the new place; the program then answered that place with one of its own,
// and openbox took the ask's place by the gravity the program's answer asked. Un-maximised with its
// panel opened meanwhile, the window ended a title bar up and past the screen's left edge (on a
// busy machine). It asks once the program has heard where the window stands.
TEST_F(WindowGravity, AskedOnlyWhereTheProgramHasHeardTheWindowStands) {
    ASSERT_NO_FATAL_FAILURE(staticWrittenByQt());
    // Not yet heard of by the program, which takes in no event meanwhile.
    const AnotherClientsMove move(window_, QPoint(70, 50));
    keeper_.asked();
    EXPECT_FALSE(isNorthWest(window_)) << "asked before the move was heard";
    ASSERT_TRUE(isMoveHeard(QPoint(70, 50))) << "never heard of the move";
    EXPECT_TRUE(isNorthWest(window_)) << "not asked once the move was heard";
}

// Mended: maximised size first and said maximised only then (icewm), the window was asked to keep
// the maximised place as a pager's move, and taken out of a quick maximise and un-maximise there,
// its title bar at the area's corner (beside a busy machine). A move the program did not make is
// asked again, as after a pager's, but not one onto the whole area, as a maximise's first step.
TEST_F(WindowGravity, AMoveTheProgramDidNotMakeIsAskedAgainButNotOneOntoTheWholeArea) {
    struct Case {
        const char* name;
        QRect inside;
        bool asked;
    };
    const QRect area = ui::Screen::availableOf(window_.geometry());
    const Case cases[] = {
        {"a pager's move", QRect(QPoint(70, 50), window_.size()), true},
        {"a maximise's first step", area, false},
    };
    for (const Case& moved : cases) {
        RequestsRedirected manager(window_);
        manager.insidePlace(moved.inside);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window_.windowHandle()->geometry() == moved.inside; }, patienceMs))
            << moved.name << ": never heard of the move";
        EXPECT_EQ(manager.isMoveAsked(), moved.asked) << moved.name;
    }
}

// Mended: fluxbox maximises a window a step at a time, the first moving it to the area's top without
// its side borders, before it says so: the keeper took that move for a pager's and asked the frame's
// place again, which fluxbox took once done with that maximise and the next un-maximise. Ten quick
// toggles left the window at the area's top (a busy machine). A pager's move keeps the borders.
TEST_F(WindowGravity, AMoveTheProgramDidNotMakeIsAskedAgainButNotOneThatDropsTheSideBorders) {
    struct Case {
        const char* name;
        QMargins frame;
        QPoint inside;
        bool asked;
    };
    const Case cases[] = {
        {"a pager's move", WindowManagersFrame::bordered, QPoint(70, 50), true},
        {"a maximise's first step", QMargins(0, 16, 0, 4), QPoint(0, 16), false},
    };
    WindowManagersFrame frame(window_);
    ASSERT_NO_FATAL_FAILURE(frame.framedAt(WindowManagersFrame::bordered, window_.geometry().topLeft()));
    // What being framed asked.
    frame.askedGet();
    for (const Case& moved : cases) {
        ASSERT_NO_FATAL_FAILURE(frame.framedAt(moved.frame, moved.inside)) << moved.name;
        EXPECT_EQ(!frame.askedGet().empty(), moved.asked) << moved.name;
    }
}

// Mended: where the frame reached past the screens, the keeper asked north-west gravity without the
// place, which it does not ask there (icewm pulls a client's own placement onto the screen). The
// window manager kept the place by the gravity it had read, and put the window back by the new one
// after a maximise: under openbox a window started again partly off the screen un-maximised a
// frame's offset lower than it stood, where a plain window came back. It asks both once the window
// is moved onto the screens.
TEST_F(WindowGravity, PartlyOffTheScreensTheGravityIsAskedOnlyWithThePlace) {
    const AnotherClientsMove partlyOff(window_, QPoint(-50, 20));
    ASSERT_TRUE(isMoveHeard(QPoint(-50, 20))) << "never heard of the move";
    ASSERT_NO_FATAL_FAILURE(staticWrittenByQt());
    keeper_.asked();
    EXPECT_FALSE(isNorthWest(window_)) << "asked partly off the screens";
    const AnotherClientsMove onto(window_, QPoint(70, 50));
    ASSERT_TRUE(isMoveHeard(QPoint(70, 50))) << "never heard of the move";
    EXPECT_TRUE(isNorthWest(window_)) << "not asked once on the screens";
}

// Mended: the keeper read where the window stood, as the program had heard, and then the frame's
// place, which the window manager had meanwhile moved for a step of its own: the ask put the window
// there once the window manager was done. Ten quick maximise toggles under openbox left the window
// in the area's corner (a busy machine). It asks the frame's place only as read where the program
// heard the window stands.
TEST_F(WindowGravity, AskedOnlyForTheFramesPlaceReadWhereTheProgramHeardTheWindowStands) {
    const QPoint stood = window_.geometry().topLeft();
    WindowManagersFrame frame(window_);
    ASSERT_NO_FATAL_FAILURE(frame.framedAt(WindowManagersFrame::bordered, stood));
    const QPoint stoodFrame = stood - QPoint(WindowManagersFrame::bordered.left(), WindowManagersFrame::bordered.top());
    frame.movesStart(QPoint(0, 0));
    constexpr int asks = 200;
    for (int ask = 0; ask < asks; ++ask) {
        staticWritten(window_);
        keeper_.asked();
    }
    const std::vector<QPoint> asked = frame.askedGet();
    ASSERT_FALSE(asked.empty()) << "never asked";
    const auto elsewhere = std::count_if(asked.begin(), asked.end(), [&](const QPoint& place) { return place != stoodFrame; });
    EXPECT_EQ(elsewhere, 0) << "of " << asked.size() << " asks, the frame not where it stood";
}

} // namespace
