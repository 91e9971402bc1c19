#include "platform/ui/ItemIndex.h"

#include "platform/ui/EventFire.h"

#include <QScopedValueRollback>

#include <utility>

namespace ui {

ItemIndex::ItemIndex(std::function<void(int index)> show, const std::function<void()>& onChange)
    : show_(std::move(show)), onChange_(onChange) {}

void ItemIndex::set(int index) {
    const bool changed = take(index);
    show();
    if (changed) {
        notify();
    }
}

void ItemIndex::widgetChange(const std::function<void()>& change) {
    {
        const QScopedValueRollback<bool> changing(changing_, true);
        change();
    }
    show();
}

void ItemIndex::cleared() {
    set(-1);
}

void ItemIndex::widgetPicked(int row) {
    if (!changing_ && take(row)) {
        notify();
    }
}

bool ItemIndex::take(int index) {
    if (index == index_) {
        return false;
    }
    index_ = index;
    return true;
}

void ItemIndex::show() {
    const QScopedValueRollback<bool> changing(changing_, true);
    show_(index_);
}

void ItemIndex::notify() const {
    eventFire(onChange_);
}

} // namespace ui
