// Windows on a scaled screen: ctest runs this suite on an X display scaled by 1.5
// (QT_SCALE_FACTOR) under fluxbox and under metacity (scripts/tests/window-manager-test.sh). Each
// kind of top-level window the program shows must come up at its own size there: a window whose
// hints carry a negative base size is blown up to 65534 x 65534 by fluxbox, and Qt then fails to
// paint it; one held at a minimum off the grid of the hints' increments is grown past it by
// metacity.
// The X server is asked without Qt's events being run, so such a window fails the test at once
// instead of being painted.

#include "platform/ui/Form.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/ui/testing/X11Replies.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSize>
#include <QWidget>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

namespace {

using uitest::idOf;
using uitest::owned;
using ui::x11DisplayGet;

bool isViewable(const QWidget& window) {
    xcb_connection_t* display = x11DisplayGet();
    const auto attributes = owned(xcb_get_window_attributes_reply(
        display, xcb_get_window_attributes(display, idOf(window)), nullptr));
    return attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Mapped by the window manager once it has framed and sized the window.
bool viewableWait(const QWidget& window) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!isViewable(window)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// In the X server's pixels.
QSize nativeSizeGet(const QWidget& window) {
    xcb_connection_t* display = x11DisplayGet();
    const auto geometry =
        owned(xcb_get_geometry_reply(display, xcb_get_geometry(display, idOf(window)), nullptr));
    return geometry != nullptr ? QSize(geometry->width, geometry->height) : QSize();
}

// WM_NORMAL_HINTS' base size (items 15 and 16); none when the hints give none.
std::optional<QSize> hintedBaseSizeGet(const QWidget& window) {
    constexpr std::int32_t baseSizeGiven = 1 << 8;
    const std::optional<uitest::SizeHints> hints = uitest::sizeHintsGet(x11DisplayGet(), idOf(window));
    if (!hints || ((*hints)[0] & baseSizeGiven) == 0) {
        return std::nullopt;
    }
    return QSize((*hints)[15], (*hints)[16]);
}

std::string text(const QSize& size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

struct WindowCase {
    std::string name;
    std::function<std::unique_ptr<QWidget>()> make;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

// Sizes whole in the scale's increments of the hints, to which the window manager rounds a
// window down; a message box's own is fixed, which the window manager keeps.
const WindowCase windowCases[] = {
    {"FormPlacedBeforeShown",
     []() -> std::unique_ptr<QWidget> {
         auto form = std::make_unique<ui::Form>();
         form->setGeometry(40, 60, 300, 200);
         return form;
     }},
    {"SplashLikeForm",
     []() -> std::unique_ptr<QWidget> {
         auto form = std::make_unique<ui::Form>();
         form->borderlessSet(true);
         form->stayOnTopSet(true);
         form->transparencySet(true);
         form->setGeometry(200, 150, 400, 240);
         return form;
     }},
    // Odd in the X server's pixels, off the grid of the scale's increment from a base of none.
    {"FormAtItsMinimum",
     []() -> std::unique_ptr<QWidget> {
         auto form = std::make_unique<ui::Form>();
         form->setMinimumSize(303, 203);
         form->setGeometry(40, 60, 303, 203);
         return form;
     }},
    {"Dialog",
     []() -> std::unique_ptr<QWidget> {
         auto dialog = std::make_unique<QDialog>();
         dialog->resize(240, 160);
         return dialog;
     }},
    {"MessageBox",
     []() -> std::unique_ptr<QWidget> {
         return std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("TelmoLab"),
                                              QStringLiteral("No device was found."),
                                              QMessageBox::Ok);
     }},
};

class ScaledScreenHints : public ::testing::TestWithParam<WindowCase> {};

TEST_P(ScaledScreenHints, TheWindowComesUpAtItsOwnSize) {
    const std::unique_ptr<QWidget> window = GetParam().make();
    window->show();
    ASSERT_EQ(window->devicePixelRatioF(), 1.5) << "runs on the scaled display of its ctest entry";
    const QSize own = window->size() * window->devicePixelRatioF();
    // Scaled, Qt sends a base size beside the increment whether one was set or not.
    const std::optional<QSize> base = hintedBaseSizeGet(*window);
    ASSERT_TRUE(base.has_value()) << "WM_NORMAL_HINTS carry no base size";
    EXPECT_TRUE(base->width() >= 0 && base->height() >= 0) << "WM_NORMAL_HINTS' base size " << text(*base);
    ASSERT_TRUE(viewableWait(*window)) << "the window manager never mapped the window";
    EXPECT_EQ(text(nativeSizeGet(*window)), text(own));
}

INSTANTIATE_TEST_SUITE_P(Windows, ScaledScreenHints, ::testing::ValuesIn(windowCases),
                         uitest::caseName<WindowCase>);

} // namespace
