// A picture button takes its action's hint and states but never its text, and a click
// executes the action.

#include "platform/ui/Action.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/Hint.h"
#include "platform/ui/SpeedButton.h"

#include <gtest/gtest.h>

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

} // namespace
