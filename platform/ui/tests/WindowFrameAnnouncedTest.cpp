// The frame a window manager announces for a window it has not mapped yet: ctest runs this suite
// under metacity and fluxbox on a screen scaled by 1.5 (with the ScaledScreenHints suite), and on
// a display no window manager manages (with the WindowGravity suite).

#include "platform/ui/WindowFrameAnnounced.h"
#include "platform/ui/X11Display.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

constexpr int frameWaitMs = 30000;

std::unique_ptr<QWidget> nativeWindowMake() {
    auto window = std::make_unique<QWidget>();
    window->resize(400, 300);
    window->winId();
    return window;
}

// Rounded to the program's pixels as Qt rounds the frame it reads once the window is framed:
// the window's first size, given for the announced frame, is then the one its frame leaves.
TEST(FrameAnnounced, IsTheFrameTheWindowIsGiven) {
    if (ui::x11DisplayGet() == nullptr) {
        GTEST_SKIP() << "runs on X11";
    }
    const std::unique_ptr<QWidget> window = nativeWindowMake();
    const std::optional<QMargins> announced = ui::frameAnnouncedAsk(*window);
    if (!announced) {
        // fluxbox says it answers and does not before the map; the window shows as without it.
        GTEST_SKIP() << "the window manager announced no frame";
    }
    window->show();
    QWindow* handle = window->windowHandle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return handle->isExposed() && !handle->frameMargins().isNull(); },
                                frameWaitMs))
        << "never framed";
    const QMargins framed = handle->frameMargins();
    EXPECT_EQ(*announced, framed) << "announced " << announced->left() << "," << announced->top() << ","
                                  << announced->right() << "," << announced->bottom() << ", framed "
                                  << framed.left() << "," << framed.top() << "," << framed.right() << ","
                                  << framed.bottom();
}

TEST(FrameAnnouncedUnmanaged, IsNone) {
    if (ui::x11DisplayGet() == nullptr) {
        GTEST_SKIP() << "runs on X11";
    }
    const std::unique_ptr<QWidget> window = nativeWindowMake();
    EXPECT_FALSE(ui::frameAnnouncedAsk(*window).has_value());
}

} // namespace
