// Menus: items rebuilt at run time, submenus made on demand, onClick only from the user's pick,
// the check mark kept as code set it, items linked to actions, and the script that picks in
// an open menu.

#include "platform/ui/Action.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/Form.h"
#include "platform/ui/Hint.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>

#include <utility>

namespace {

// Answers the menus opened in its lifetime by picking the item of the given text, searched
// through the submenus, and keeps where each opened and whether one was open meanwhile.
class MenuPicks {
public:
    explicit MenuPicks(QString text) : text_(std::move(text)) {
        previous_ = ui::PopupMenu::scriptSet([this](ui::PopupMenu& menu, QPoint at) {
            openedAt_.append(at);
            openSeen_ = ui::Screen::popupOpen();
            return find(menu.itemsGet());
        });
    }
    ~MenuPicks() { ui::PopupMenu::scriptSet(std::move(previous_)); }
    MenuPicks(const MenuPicks&) = delete;
    MenuPicks& operator=(const MenuPicks&) = delete;

    const QList<QPoint>& openedAt() const { return openedAt_; }
    bool openSeen() const { return openSeen_; }

private:
    ui::MenuItem* find(const QList<ui::MenuItem*>& items) const {
        for (ui::MenuItem* item : items) {
            if (item->text() == text_) {
                return item;
            }
            if (ui::MenuItem* found = find(item->itemsGet()); found != nullptr) {
                return found;
            }
        }
        return nullptr;
    }

    QString text_;
    QList<QPoint> openedAt_;
    bool openSeen_ = false;
    ui::PopupMenu::Script previous_;
};

class MenuTest : public ::testing::Test {
protected:
    ui::MenuItem* item(const char* text, QObject* parent) {
        auto* made = new ui::MenuItem(QString::fromUtf8(text), parent);
        made->onClick = [this, made] { clicked_ << made->text(); };
        return made;
    }

    ui::Form form_;
    ui::PopupMenu* menu_ = new ui::PopupMenu(&form_);
    QStringList clicked_;
};

TEST_F(MenuTest, AUserPickInASubmenuRunsOnClickAndClosesTheMenu) {
    ui::MenuItem* language = item("Language", menu_);
    item("English", language);
    item("Deutsch", language);
    ASSERT_EQ(language->itemsGet().size(), 2);
    ASSERT_NE(language->menu(), nullptr);
    MenuPicks picks("Deutsch");
    menu_->popup(120, 40);
    EXPECT_EQ(clicked_, QStringList({"Deutsch"}));
    EXPECT_EQ(picks.openedAt(), QList<QPoint>({QPoint(120, 40)}));
    EXPECT_TRUE(picks.openSeen());
    EXPECT_FALSE(ui::Screen::popupOpen());
}

TEST_F(MenuTest, CodeChangesNeverRunOnClickAndAPickKeepsTheMarkForTheHandler) {
    ui::MenuItem* hints = item("Hints", menu_);
    hints->isCheckedSet(true);
    hints->isCheckedSet(false);
    hints->setEnabled(false);
    hints->setEnabled(true);
    EXPECT_TRUE(clicked_.isEmpty());
    hints->isCheckedSet(true);
    MenuPicks picks("Hints");
    menu_->popup(0, 0);
    EXPECT_EQ(clicked_, QStringList({"Hints"}));
    EXPECT_TRUE(hints->isCheckedGet());
}

TEST_F(MenuTest, ADisabledItemCannotBePicked) {
    item("About", menu_)->setEnabled(false);
    MenuPicks picks("About");
    menu_->popup(0, 0);
    EXPECT_TRUE(clicked_.isEmpty());
}

TEST_F(MenuTest, ChildrenAreRebuiltAtRunTime) {
    ui::MenuItem* language = item("Language", menu_);
    item("English", language);
    QPointer<ui::MenuItem> old = item("Deutsch", language);
    language->clear();
    EXPECT_TRUE(old.isNull());
    item("Français", language);
    item("Help", menu_);
    ASSERT_EQ(language->itemsGet().size(), 1);
    EXPECT_EQ(language->itemsGet().front()->text(), QStringLiteral("Français"));
    EXPECT_EQ(menu_->itemsGet().size(), 2);
    menu_->clear();
    EXPECT_TRUE(menu_->itemsGet().isEmpty());
    EXPECT_TRUE(menu_->actions().isEmpty());
}

TEST_F(MenuTest, AHandlerMayRebuildTheMenuOfItsOwnItem) {
    ui::MenuItem* refresh = new ui::MenuItem(QStringLiteral("Refresh"), menu_);
    refresh->onClick = [this] {
        menu_->clear();
        item("Refreshed", menu_);
    };
    MenuPicks picks("Refresh");
    menu_->popup(0, 0);
    ASSERT_EQ(menu_->itemsGet().size(), 1);
    EXPECT_EQ(menu_->itemsGet().front()->text(), QStringLiteral("Refreshed"));
}

TEST_F(MenuTest, TagStringAndBitmapAreKept) {
    ui::MenuItem* english = item("English", menu_);
    english->tagStringSet(QStringLiteral("en"));
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    english->bitmapSet(QIcon(picture));
    EXPECT_EQ(english->tagStringGet(), QStringLiteral("en"));
    EXPECT_FALSE(english->bitmapGet().isNull());
}

TEST_F(MenuTest, ALinkedItemFollowsItsActionAndAPickExecutesIt) {
    auto* list = new ui::ActionList(&form_);
    auto* about = new ui::Action(list);
    int executed = 0;
    about->onExecute = [&] { ++executed; };
    auto* linked = new ui::MenuItem({}, menu_);
    linked->actionSet(about);
    about->textSet(QStringLiteral("About"));
    about->hintSet(QStringLiteral("Program version"));
    about->checkedSet(true);
    EXPECT_EQ(linked->text(), QStringLiteral("About"));
    EXPECT_EQ(ui::hintGet(linked), QStringLiteral("Program version"));
    EXPECT_TRUE(linked->isCheckedGet());
    about->visibleSet(false);
    EXPECT_FALSE(linked->isVisible());
    about->visibleSet(true);
    about->enabledSet(false);
    EXPECT_FALSE(linked->isEnabled());
    about->enabledSet(true);
    MenuPicks picks("About");
    menu_->popup(0, 0);
    EXPECT_EQ(executed, 1);
}

} // namespace
