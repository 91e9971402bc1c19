// The frame a window manager announces for a window it has not mapped yet: ctest runs the
// FrameAnnounced suites under metacity on a screen scaled by 1.5 (with the ScaledScreenHints
// suite), and on a display no window manager manages (with the WindowGravity suite); whether a
// window so framed fills the area is worked out anywhere.

#include "platform/ui/WindowFrameAnnounced.h"
#include "platform/ui/X11Display.h"
#include "platform/ui/testing/UiTestSupport.h"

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
    const std::optional<ui::FrameAnnounced> frame = ui::frameAnnouncedAsk(*window);
    if (!frame) {
        // fluxbox says it answers and does not before the map; the window shows as without it.
        GTEST_SKIP() << "the window manager announced no frame";
    }
    window->show();
    QWindow* handle = window->windowHandle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return handle->isExposed() && !handle->frameMargins().isNull(); },
                                frameWaitMs))
        << "never framed";
    const QMargins& announced = frame->margins;
    const QMargins framed = handle->frameMargins();
    EXPECT_EQ(announced, framed) << "announced " << announced.left() << "," << announced.top() << ","
                                  << announced.right() << "," << announced.bottom() << ", framed "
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

struct FillCase {
    const char* name;
    QMargins native;
    qreal ratio;
    QSize inside;
    QRect area;
    bool filling;
};

// As measured: xfwm4's and metacity's frames on a laptop's screen at 150 % (1366 x 768, 911 x 512
// in the program's pixels), each window as large as the area holds, and a screen at its own size.
const FillCase fillCases[] = {
    {"RoundedUpToTheScreensEdge", {5, 29, 5, 5}, 1.5, {904, 489}, {0, 0, 911, 512}, true},
    {"APixelShortOfTheScreensEdge", {5, 29, 5, 5}, 1.5, {903, 488}, {0, 0, 911, 512}, false},
    {"WithoutSideBordersAPixelShort", {0, 37, 0, 0}, 1.5, {910, 486}, {0, 0, 911, 512}, false},
    {"OneWayOnly", {0, 37, 0, 0}, 1.5, {910, 487}, {0, 0, 911, 512}, true},
    {"UnscaledExactly", {5, 29, 5, 5}, 1, {790, 566}, {0, 0, 800, 600}, true},
    {"UnscaledAPixelLess", {5, 29, 5, 5}, 1, {789, 565}, {0, 0, 800, 600}, false},
};

class AnnouncedFrameFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(AnnouncedFrameFill, IsTheAreasSizeInTheScreensPixels) {
    const FillCase& fill = GetParam();
    ui::FrameAnnounced frame;
    frame.native = fill.native;
    frame.ratio = fill.ratio;
    EXPECT_EQ(frame.isFilling(fill.inside, fill.area), fill.filling);
}

INSTANTIATE_TEST_SUITE_P(Frames, AnnouncedFrameFill, ::testing::ValuesIn(fillCases), uitest::caseName<FillCase>);

} // namespace
