// A window's input dropped while a wait for it runs: a click or a key on the window, or on a
// popup opened from it, is lost; another window and a box over it take theirs; a press made
// before the wait ends with its release; the wait cursor shows meanwhile, and only then.

#include "platform/ui/WindowInputDrop.h"

#include "platform/ui/testing/UiTestSupport.h"
#include "platform/uicore/OvMainThread.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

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
TEST_F(WindowInputDropTest, APressMadeBeforeTheWaitEndsWithItsRelease) {
    uitest::displayPress(window_.button);
    ASSERT_TRUE(window_.button.isDown());
    duringAWait([&] { uitest::displayRelease(window_.button); });
    EXPECT_FALSE(window_.button.isDown()) << "still pressed";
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
