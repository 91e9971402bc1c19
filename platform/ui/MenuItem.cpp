#include "platform/ui/MenuItem.h"

#include "platform/ui/Action.h"
#include "platform/ui/Hint.h"
#include "platform/uicore/OvGuardedCall.h"

namespace ui {

MenuItem::MenuItem(const QString& text, QObject* parent) : QAction(text, nullptr) {
    connect(this, &QAction::triggered, this, [this] { triggerHandle(); });
    menuItemAttach(this, parent);
}

MenuItem::~MenuItem() {
    delete submenu_;
}

void MenuItem::isCheckedSet(bool checked) {
    setCheckable(checked || isCheckable());
    setChecked(checked);
}

void MenuItem::add(MenuItem* child) {
    if (submenu_ == nullptr) {
        submenu_ = new QMenu();
        setMenu(submenu_);
    }
    child->setParent(this);
    submenu_->addAction(child);
}

void MenuItem::clear() {
    for (MenuItem* child : itemsGet()) {
        delete child;
    }
}

QList<MenuItem*> MenuItem::itemsGet() const {
    return submenu_ != nullptr ? menuItemsGet(submenu_) : QList<MenuItem*>();
}

void MenuItem::actionSet(Action* action) {
    action->link(this, [this](const Action& linked) {
        setText(linked.textGet());
        hintSet(this, linked.hintGet());
        setEnabled(linked.enabledGet());
        setVisible(linked.visibleGet());
        isCheckedSet(linked.checkedGet());
    });
}

void MenuItem::triggerHandle() {
    // Qt toggled a checkable item on its way here: the mark stays as code set it.
    if (isCheckable()) {
        setChecked(!isChecked());
    }
    // A copy: the handler may rebuild the menu and delete the item.
    if (const std::function<void()> handler = onClick) {
        ovGuardedCall(handler);
    } else if (Action* action = actionOf(this); action != nullptr) {
        action->execute();
    }
}

QList<MenuItem*> menuItemsGet(const QMenu* menu) {
    QList<MenuItem*> items;
    for (QAction* action : menu->actions()) {
        if (auto* item = qobject_cast<MenuItem*>(action); item != nullptr) {
            items.append(item);
        }
    }
    return items;
}

void menuItemAttach(MenuItem* item, QObject* parent) {
    if (auto* parentItem = qobject_cast<MenuItem*>(parent); parentItem != nullptr) {
        parentItem->add(item);
    } else if (auto* menu = qobject_cast<QMenu*>(parent); menu != nullptr) {
        item->setParent(menu);
        menu->addAction(item);
    } else {
        item->setParent(parent);
    }
}

} // namespace ui
