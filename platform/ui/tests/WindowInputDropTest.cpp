// A window's input dropped while a wait for it runs: a click or a key on the window, or on a
// popup opened from it, is lost; another window and a box over it take theirs; a drag begun
// before the wait ends with its release, while a button pressed before it comes up unclicked;
// the wait cursor shows meanwhile, and only then.

#include "platform/ui/WindowInputDrop.h"

#include "platform/ui/SpeedButton.h"
#include "platform/ui/testing/ClickedControls.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/uicore/OvMainThread.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>

namespace {

// A window of its own with a button and a text field, shown: a top-level one, or a popup or
// a box opened from a widget.
class Window {
public:
    explicit Window(QWidget* owner = nullptr, Qt::WindowFlags flags = Qt::Window)
        : window_(std::make_unique<QWidget>(owner, flags)) {
        window_->resize(240, 120);
        if (flags == Qt::Dialog) {
            window_->setWindowModality(Qt::ApplicationModal);
        }
        button.setGeometry(10, 10, 100, 30);
        edit.setGeometry(10, 60, 100, 30);
        QObject::connect(&button, &QPushButton::clicked, [this] { ++clicks; });
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    QWidget& get() { return *window_; }

private:
    // First: its children below go before it.
    std::unique_ptr<QWidget> window_;

public:
    QPushButton button{window_.get()};
    QLineEdit edit{window_.get()};
    int clicks = 0;
};

// Runs the step inside a wait of the main thread for the window.
void duringAWait(const std::function<void()>& step) {
    const OvMainThreadContext context;
    bool done = false;
    OvMainThread::post(context, [&] {
        step();
        done = true;
    });
    OvMainThread::waitLooping([&] { return done; });
}

class WindowInputDropTest : public ::testing::Test {
protected:
    Window window_;
    std::optional<ui::WindowInputDrop> drop_{std::in_place, window_.get()};
};

TEST_F(WindowInputDropTest, AClickOnTheWindowIsLost) {
    duringAWait([&] { uitest::displayClick(window_.button); });
    EXPECT_EQ(window_.clicks, 0);
    drop_.reset();
    uitest::displayClick(window_.button);
    EXPECT_EQ(window_.clicks, 1) << "the window takes clicks again once its drop has ended";
}

TEST_F(WindowInputDropTest, AClickOnAPopupOpenedFromTheWindowIsLost) {
    Window popup(&window_.button, Qt::Popup);
    duringAWait([&] { uitest::displayClick(popup.button); });
    EXPECT_EQ(popup.clicks, 0);
}

// The program's update notice, standing clear of the window: its close is no press of the
// window's.
TEST_F(WindowInputDropTest, AnotherWindowTakesItsClicks) {
    Window other;
    duringAWait([&] { uitest::displayClick(other.button); });
    EXPECT_EQ(other.clicks, 1);
}

TEST_F(WindowInputDropTest, ABoxOverTheWindowTakesItsClicks) {
    Window box(&window_.get(), Qt::Dialog);
    duringAWait([&] { uitest::displayClick(box.button); });
    EXPECT_EQ(box.clicks, 1);
}

TEST_F(WindowInputDropTest, KeysOnTheWindowAreLostAndAnotherWindowTakesItsOwn) {
    Window other;
    window_.edit.setFocus();
    other.edit.setFocus();
    duringAWait([&] {
        uitest::displayKeyClick(window_.get(), Qt::Key_A);
        uitest::displayKeyClick(other.get(), Qt::Key_B);
    });
    EXPECT_EQ(window_.edit.text().toStdString(), "");
    EXPECT_EQ(other.edit.text().toStdString(), "b");
}

// A drag under way as the wait began (a slider's, a scroll bar's) ends with it.
TEST_F(WindowInputDropTest, ADragBegunBeforeTheWaitEndsWithItsRelease) {
    QSlider slider(Qt::Horizontal, &window_.get());
    slider.setRange(0, 100);
    slider.setValue(50);
    slider.setGeometry(130, 60, 100, 30);
    slider.show();
    uitest::displayPress(slider);
    ASSERT_TRUE(slider.isSliderDown());
    duringAWait([&] {
        uitest::displayMove(slider);
        uitest::displayRelease(slider);
    });
    EXPECT_FALSE(slider.isSliderDown()) << "still dragged";
}

// A control the user pressed before the wait began, which a release over it would click.
struct PressedCase {
    const char* name;
    // Made on the window; each click it takes counts.
    QWidget* (*make)(QWidget& window, int& clicks);
    // The mouse moves on it, its button held, before the release.
    bool moved;
};

void PrintTo(const PressedCase& c, std::ostream* os) {
    *os << c.name;
}

QWidget* menuButtonMake(QWidget& window, int& clicks) {
    auto* button = static_cast<QToolButton*>(uitest::clickedButtonMake<ui::SpeedButton>(window, clicks));
    button->setMenu(new QMenu(button));
    button->setPopupMode(QToolButton::MenuButtonPopup);
    return button;
}

class WindowInputDropPressedTest : public WindowInputDropTest, public ::testing::WithParamInterface<PressedCase> {};

// The search begun by a timer, not by this press: a click of Connect would start a search inside it.
TEST_P(WindowInputDropPressedTest, AReleaseDuringTheWaitClicksNothingPressedBeforeIt) {
    int clicks = 0;
    QWidget& control = *GetParam().make(window_.get(), clicks);
    control.setGeometry({{130, 10}, control.sizeHint()});
    control.show();
    uitest::displayPress(control);
    duringAWait([&] {
        if (GetParam().moved) {
            uitest::displayMove(control);
        }
        uitest::displayRelease(control);
    });
    EXPECT_EQ(clicks, 0);
    if (const auto* button = qobject_cast<QAbstractButton*>(&control); button != nullptr) {
        EXPECT_FALSE(button->isDown()) << "left pressed";
    }
    drop_.reset();
    uitest::displayClick(control);
    EXPECT_EQ(clicks, 1) << "a click once the wait is over";
}

const PressedCase pressedCases[] = {
    {"PushButton", uitest::clickedButtonMake<QPushButton>, false},
    {"PushButtonMovedOn", uitest::clickedButtonMake<QPushButton>, true},
    {"CheckBox", uitest::clickedButtonMake<QCheckBox>, false},
    {"PictureButton", uitest::clickedButtonMake<ui::SpeedButton>, false},
    {"PictureButtonMovedOn", uitest::clickedButtonMake<ui::SpeedButton>, true},
    {"MenuButton", menuButtonMake, false},
    {"Switch", uitest::clickedSwitchMake, false},
    {"Tile", uitest::clickedTileMake, false},
};

INSTANTIATE_TEST_SUITE_P(Controls, WindowInputDropPressedTest, ::testing::ValuesIn(pressedCases),
                         uitest::caseName<PressedCase>);

// Its key's release is dropped: the button would stay down, and the next release click it.
TEST_F(WindowInputDropTest, AButtonHeldDownByTheSpaceBarAsTheWaitBeginsComesUpUnclicked) {
    window_.button.setFocus();
    QTest::keyPress(window_.get().windowHandle(), Qt::Key_Space);
    ASSERT_TRUE(window_.button.isDown());
    duringAWait([&] { QTest::keyRelease(window_.get().windowHandle(), Qt::Key_Space); });
    EXPECT_FALSE(window_.button.isDown()) << "left pressed";
    EXPECT_EQ(window_.clicks, 0);
}

TEST_F(WindowInputDropTest, TheWaitCursorShowsWhileAWaitDrops) {
    std::optional<Qt::CursorShape> during;
    duringAWait([&] {
        if (const QCursor* cursor = QGuiApplication::overrideCursor(); cursor != nullptr) {
            during = cursor->shape();
        }
    });
    EXPECT_EQ(during, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "left after the wait";
}

} // namespace
