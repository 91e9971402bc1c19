#include "platform/ui/PopupMenu.h"

#include <QPointer>

#include <utility>

namespace ui {

namespace {

PopupMenu::Script& script() {
    static PopupMenu::Script instance;
    return instance;
}

} // namespace

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent) {}

void PopupMenu::clear() {
    for (MenuItem* item : itemsGet()) {
        delete item;
    }
    QMenu::clear();
}

void PopupMenu::popup(int x, int y) {
    const QPoint at(x, y);
    QMenu::popup(at);
    if (!script()) {
        return;
    }
    // A copy: the script may replace itself.
    const Script answer = script();
    const QPointer<MenuItem> picked = answer(*this, at);
    close();
    if (picked != nullptr && picked->isEnabled() && picked->isVisible()) {
        picked->activate(QAction::Trigger);
    }
}

PopupMenu::Script PopupMenu::scriptSet(Script replacement) {
    return std::exchange(script(), std::move(replacement));
}

} // namespace ui
