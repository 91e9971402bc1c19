// A picture button takes its action's hint and states but never its text, a click executes
// the action, and it never takes the keyboard.

#include "platform/ui/Action.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/Hint.h"
#include "platform/ui/SpeedButton.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace {

class SpeedButtonTest : public ::testing::Test {
protected:
    SpeedButtonTest() {
        button = new ui::SpeedButton(&owner);
        button->resize(30, 30);
        action = new ui::Action(&list);
        action->textSet(QStringLiteral("Export"));
        action->hintSet(QStringLiteral("Export session data"));
        action->onExecute = [this] { ++executed; };
        button->actionSet(action);
        owner.show();
    }

    QWidget owner;
    ui::ActionList list{&owner};
    ui::SpeedButton* button;
    ui::Action* action;
    int executed = 0;
};

TEST_F(SpeedButtonTest, ShowsThePictureAndTakesTheHintNotTheText) {
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_EQ(ui::hintGet(button), QStringLiteral("Export session data"));
    action->textSet(QStringLiteral("Import"));
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

TEST_F(SpeedButtonTest, FollowsTheActionsStates) {
    action->enabledSet(false);
    EXPECT_FALSE(button->isEnabled());
    action->enabledSet(true);
    action->visibleSet(false);
    EXPECT_TRUE(button->isHidden());
}

TEST_F(SpeedButtonTest, AClickExecutesTheActionOnlyWhileEnabled) {
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(executed, 1);
    action->enabledSet(false);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(executed, 1);
}

// Keys typed after a click on a picture button go where the user typed before, and Tab passes
// it by: a typed space never presses it.
TEST_F(SpeedButtonTest, NeverTakesTheKeyboard) {
    auto* before = new QLineEdit(&owner);
    auto* after = new QLineEdit(&owner);
    QWidget::setTabOrder(before, button);
    QWidget::setTabOrder(button, after);
    before->show();
    after->show();
    before->setFocus();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(owner.focusWidget(), before);
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(owner.focusWidget(), after);
    EXPECT_EQ(executed, 1);
}

} // namespace
