#pragma once
// A context menu of our items, rebuilt at run time and opened at a global point.
// A script, when set, is asked while the menu is open which item the user picks (null: none);
// the menu then closes and the pick runs as the user's. Tests script every menu, so an open
// menu never waits for a mouse.
//
//   menu_->clear();
//   new ui::MenuItem(QStringLiteral("About"), menu_);
//   menu_->popup(at.x(), at.y());                // at = button->mapToGlobal(...)

#include "platform/ui/MenuItem.h"

#include <QList>
#include <QMenu>
#include <QPoint>

#include <functional>

namespace ui {

class PopupMenu : public QMenu {
    Q_OBJECT

public:
    explicit PopupMenu(QWidget* parent = nullptr);

    void add(MenuItem* item) { menuItemAttach(item, this); }
    // Deletes the items.
    void clear();
    QList<MenuItem*> itemsGet() const { return menuItemsGet(this); }

    // Opens the menu with its top left corner at the global point; returns at once.
    using QMenu::popup;
    void popup(int x, int y);

    using Script = std::function<MenuItem*(PopupMenu& menu, QPoint at)>;
    // Returns the script it replaces; an empty script leaves the menu to the user.
    static Script scriptSet(Script script);
};

} // namespace ui
