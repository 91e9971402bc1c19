// The hint window: placed at its absolute rectangle, never active or in the mouse's way, and
// every close reported once.

#include "platform/ui/Form.h"
#include "platform/ui/Popup.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace {

class PopupTest : public ::testing::Test {
protected:
    PopupTest() {
        owner_.setGeometry(100, 100, 400, 300);
        owner_.setObjectName(QStringLiteral("frmMain"));
        owner_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&owner_));
        popup_->onClosePopup = [this] { ++closes_; };
        popup_->placementRectangleSet(QRect(150, 160, 138, 52));
    }

    ui::Form owner_;
    ui::Popup* popup_ = new ui::Popup(&owner_);
    int closes_ = 0;
};

TEST_F(PopupTest, OpensAtItsRectangleWithoutTakingTheFocusOrTheMouse) {
    owner_.activateWindow();
    uitest::settle();
    QWidget* active = QApplication::activeWindow();
    popup_->open();
    uitest::settle();
    EXPECT_TRUE(popup_->isOpen());
    EXPECT_EQ(popup_->geometry(), QRect(150, 160, 138, 52));
    EXPECT_EQ(QApplication::activeWindow(), active);
    ASSERT_NE(popup_->windowHandle(), nullptr);
    EXPECT_TRUE(popup_->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));
}

TEST_F(PopupTest, AnOpenPopupFollowsANewRectangle) {
    popup_->open();
    popup_->placementRectangleSet(QRect(300, 120, 100, 40));
    EXPECT_EQ(popup_->geometry(), QRect(300, 120, 100, 40));
}

TEST_F(PopupTest, EveryCloseIsReportedOnce) {
    popup_->open();
    popup_->close();
    EXPECT_EQ(closes_, 1);
    EXPECT_FALSE(popup_->isOpen());
    popup_->open();
    popup_->hide();
    EXPECT_EQ(closes_, 2);
}

TEST_F(PopupTest, AClosedPopupReportsNothing) {
    popup_->close();
    EXPECT_EQ(closes_, 0);
}

} // namespace
