#include "platform/ui/ActionList.h"

#include "platform/ui/Action.h"
#include "platform/uicore/OvGuardedCall.h"
#include "platform/uicore/OvUiTimer.h"

#include <QList>
#include <QPointer>

#include <memory>

namespace ui {

namespace {

// The lists alive, and the one timer that drives them while there is any.
struct UpdateCycle {
    QList<ActionList*> lists;
    std::unique_ptr<OvUiTimer> timer;
};

UpdateCycle& cycle() {
    static UpdateCycle instance;
    return instance;
}

} // namespace

ActionList::ActionList(QWidget* owner) : QObject(owner) {
    UpdateCycle& shared = cycle();
    if (shared.timer == nullptr) {
        shared.timer = std::make_unique<OvUiTimer>();
        shared.timer->onTimerSet([] { updateAll(); });
        shared.timer->intervalSet(updateInterval);
        shared.timer->enabledSet(true);
    }
    shared.lists.append(this);
}

ActionList::~ActionList() {
    UpdateCycle& shared = cycle();
    shared.lists.removeOne(this);
    if (shared.lists.isEmpty()) {
        shared.timer.reset();
    }
}

void ActionList::updateAll() {
    // Guarded copies: a handler may delete lists or actions.
    QList<QPointer<ActionList>> lists;
    for (ActionList* list : cycle().lists) {
        lists.append(list);
    }
    for (const QPointer<ActionList>& list : lists) {
        if (list != nullptr) {
            list->update();
        }
    }
}

void ActionList::update() {
    const QWidget* owner = ownerGet();
    if (owner == nullptr || !owner->isVisible()) {
        return;
    }
    QList<QPointer<Action>> actions;
    for (Action* action : findChildren<Action*>(Qt::FindDirectChildrenOnly)) {
        actions.append(action);
    }
    for (const QPointer<Action>& action : actions) {
        if (action == nullptr) {
            continue;
        }
        // A copy: the handler may delete the action.
        if (const std::function<void()> handler = action->onUpdate) {
            ovGuardedCall(handler);
        }
    }
}

} // namespace ui
