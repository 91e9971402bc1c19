// Mouse enter, leave, down and click reported for a plain Qt control, which still gets its
// events.

#include "platform/ui/MouseEvents.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>

namespace {

class MouseEventsTest : public ::testing::Test {
protected:
    MouseEventsTest() {
        check_.resize(120, 24);
        events_->onMouseEnter = [this] { calls_ << "enter"; };
        events_->onMouseLeave = [this] { calls_ << "leave"; };
        events_->onMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y) {
            calls_ << QStringLiteral("down %1 %2 %3,%4")
                          .arg(int(button))
                          .arg(shift.testFlag(Qt::ShiftModifier) ? "shift" : "-")
                          .arg(x)
                          .arg(y);
        };
    }

    QCheckBox check_;
    ui::MouseEvents* events_ = ui::mouseEvents(&check_);
    QStringList calls_;
};

TEST_F(MouseEventsTest, EnterDownAndLeaveAreReportedWithButtonShiftAndPoint) {
    QEnterEvent enter(QPointF(5, 6), QPointF(5, 6), QPointF(5, 6));
    QCoreApplication::sendEvent(&check_, &enter);
    QTest::mousePress(&check_, Qt::RightButton, Qt::ShiftModifier, QPoint(7, 8));
    QTest::mouseDClick(&check_, Qt::LeftButton, Qt::NoModifier, QPoint(9, 10));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&check_, &leave);
    EXPECT_EQ(calls_, QStringList({"enter", "down 2 shift 7,8", "down 1 - 9,10", "leave"}));
}

TEST_F(MouseEventsTest, TheControlStillGetsTheClick) {
    QTest::mouseClick(&check_, Qt::LeftButton, Qt::NoModifier, QPoint(8, 12));
    EXPECT_TRUE(check_.isChecked());
    EXPECT_EQ(calls_.size(), 1);
}

TEST_F(MouseEventsTest, TheSameEventsServeEachAsk) {
    EXPECT_EQ(ui::mouseEvents(&check_), events_);
}

TEST_F(MouseEventsTest, AThrowingHandlerIsStoppedAtTheFilter) {
    uitest::ScriptedBoxes boxes{ui::idOk};
    events_->onMouseDown = [](Qt::MouseButton, Qt::KeyboardModifiers, double, double) {
        throw std::runtime_error("down failed");
    };
    QTest::mouseClick(&check_, Qt::LeftButton, Qt::NoModifier, QPoint(8, 12));
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().text, QStringLiteral("down failed"));
    EXPECT_TRUE(check_.isChecked());
}

// A panel whose caption fills part of it: a click on the caption, which takes no mouse
// events itself, is the panel's.
class PanelClickTest : public ::testing::Test {
protected:
    PanelClickTest() {
        panel_.resize(100, 60);
        caption_->setGeometry(0, 0, 100, 30);
        ui::mouseEvents(&panel_)->onClick = [this] { ++clicks_; };
    }

    QWidget panel_;
    QLabel* caption_ = new QLabel(QStringLiteral("caption"), &panel_);
    int clicks_ = 0;
};

TEST_F(PanelClickTest, ALeftClickOnThePanelOrItsCaptionIsOneClick) {
    QTest::mouseClick(&panel_, Qt::LeftButton, Qt::NoModifier, QPoint(50, 45));
    QTest::mouseClick(caption_, Qt::LeftButton, Qt::NoModifier, QPoint(50, 15));
    EXPECT_EQ(clicks_, 2);
}

TEST_F(PanelClickTest, AnotherButtonOrAReleaseOutsideIsNoClick) {
    QTest::mouseClick(&panel_, Qt::RightButton, Qt::NoModifier, QPoint(50, 45));
    QTest::mousePress(&panel_, Qt::LeftButton, Qt::NoModifier, QPoint(50, 45));
    QTest::mouseRelease(&panel_, Qt::LeftButton, Qt::NoModifier, QPoint(150, 45));
    // A release with no press of its own.
    QTest::mouseRelease(&panel_, Qt::LeftButton, Qt::NoModifier, QPoint(50, 45));
    EXPECT_EQ(clicks_, 0);
}

// The class library's OnClick: the second press of a double click is its OnDblClick's.
TEST_F(PanelClickTest, ADoubleClickIsOneClick) {
    const QPoint at(50, 45);
    QTest::mouseClick(&panel_, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(&panel_, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(&panel_, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(clicks_, 1);
}

} // namespace
