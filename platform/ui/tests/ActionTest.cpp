// Actions: the update cycle (a 100 ms timer that also runs inside a modal loop, once more after
// each execute, never for a list whose owner is hidden) and what a linked button takes from
// its action.

#include "platform/ui/Action.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Make.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

namespace {

class ActionTest : public ::testing::Test {
protected:
    ui::Form form_;
    ui::ActionList* list_ = new ui::ActionList(&form_);
    ui::Action* action_ = new ui::Action(list_);
    ui::Button* button_ = ui::make<ui::Button>(&form_, "btnStart_", {.align = ui::Align::Top, .height = 24});
};

TEST_F(ActionTest, TheUpdateCycleRunsInsideAModalLoop) {
    int updates = 0;
    QElapsedTimer clock;
    action_->onUpdate = [&] {
        if (++updates == 3) {
            form_.modalResultSet(ui::mrOk);
        }
    };
    // Ends a loop the cycle never reached.
    QTimer::singleShot(5000, &form_, [&] { form_.modalResultSet(ui::mrCancel); });
    clock.start();
    EXPECT_EQ(form_.showModal(), ui::mrOk);
    EXPECT_GE(clock.elapsed(), 2 * ui::ActionList::updateInterval - 20);
}

TEST_F(ActionTest, ExecuteRunsTheHandlerThenOneCycleOfTheVisibleOwnersOnly) {
    ui::Form hiddenForm;
    auto* hiddenList = new ui::ActionList(&hiddenForm);
    auto* hiddenAction = new ui::Action(hiddenList);
    QStringList calls;
    action_->onExecute = [&] { calls << "execute"; };
    action_->onUpdate = [&] { calls << "update"; };
    hiddenAction->onUpdate = [&] { calls << "hidden update"; };
    form_.show();
    EXPECT_TRUE(action_->execute());
    EXPECT_EQ(calls, QStringList({"execute", "update"}));
    calls.clear();
    form_.hide();
    EXPECT_TRUE(action_->execute());
    EXPECT_EQ(calls, QStringList({"execute"}));
}

TEST_F(ActionTest, ADisabledActionOrOneWithoutHandlerDoesNotExecute) {
    int executed = 0;
    EXPECT_FALSE(action_->execute());
    action_->onExecute = [&] { ++executed; };
    action_->enabledSet(false);
    EXPECT_FALSE(action_->execute());
    button_->actionSet(action_);
    button_->click();
    EXPECT_EQ(executed, 0);
}

TEST_F(ActionTest, AClickedButtonExecutesItsActionUnlessItHasItsOwnHandler) {
    QStringList calls;
    action_->onExecute = [&] { calls << "action"; };
    button_->actionSet(action_);
    button_->click();
    button_->onClick = [&] { calls << "button"; };
    button_->click();
    EXPECT_EQ(calls, QStringList({"action", "button"}));
}

TEST_F(ActionTest, TheLinkReadsAsTheControlsActionAndIsDroppedWithTheAction) {
    button_->actionSet(action_);
    EXPECT_EQ(ui::rtti::propertyGet(button_, QStringLiteral("action")).value<QObject*>(), action_);
    EXPECT_EQ(ui::actionOf(button_), action_);
    delete action_;
    EXPECT_EQ(ui::actionOf(button_), nullptr);
}

TEST_F(ActionTest, AButtonLinkedToAnotherActionNoLongerFollowsTheFirst) {
    button_->actionSet(action_);
    auto* other = new ui::Action(list_);
    other->textSet(QStringLiteral("Stop"));
    button_->actionSet(other);
    action_->textSet(QStringLiteral("Start"));
    EXPECT_EQ(button_->text(), QStringLiteral("Stop"));
}

// One property of the action, changed after the link, and how the button shows it.
struct LinkCase {
    const char* name;
    std::function<void(ui::Action&)> change;
    std::function<bool(const ui::Button&)> shows;
};

class ActionLinkTest : public ActionTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(ActionLinkTest, TheButtonFollowsTheChange) {
    button_->setCheckable(true);
    action_->textSet(QStringLiteral("Start"));
    button_->actionSet(action_);
    EXPECT_EQ(button_->text(), QStringLiteral("Start"));
    EXPECT_FALSE(GetParam().shows(*button_)) << "shown before the change";
    GetParam().change(*action_);
    EXPECT_TRUE(GetParam().shows(*button_));
}

INSTANTIATE_TEST_SUITE_P(
    Properties, ActionLinkTest,
    ::testing::Values(
        LinkCase{"Text", [](ui::Action& a) { a.textSet("Stop"); }, [](const ui::Button& b) { return b.text() == "Stop"; }},
        LinkCase{"Hint", [](ui::Action& a) { a.hintSet("Starts the measuring"); },
                 [](const ui::Button& b) {
                     return ui::hintGet(&b) == "Starts the measuring" && b.toolTip().isEmpty();
                 }},
        LinkCase{"Disabled", [](ui::Action& a) { a.enabledSet(false); }, [](const ui::Button& b) { return !b.isEnabled(); }},
        LinkCase{"Hidden", [](ui::Action& a) { a.visibleSet(false); }, [](const ui::Button& b) { return b.isHidden(); }},
        LinkCase{"Checked", [](ui::Action& a) { a.checkedSet(true); }, [](const ui::Button& b) { return b.isChecked(); }}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

} // namespace
