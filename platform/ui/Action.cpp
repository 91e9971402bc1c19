#include "platform/ui/Action.h"

#include "platform/ui/ActionList.h"
#include "platform/uicore/OvGuardedCall.h"

#include <QVariant>

namespace ui {

namespace {

constexpr const char* actionProperty = "Action";

} // namespace

Action::Action(ActionList* list) : QObject(list) {}

Action::~Action() {
    for (const Link& link : links_) {
        if (link.control != nullptr) {
            link.control->setProperty(actionProperty, QVariant());
        }
    }
}

template <class T> void Action::change(T& field, const T& value) {
    if (field == value) {
        return;
    }
    field = value;
    linksApply();
}

void Action::textSet(const QString& text) { change(text_, text); }
void Action::hintSet(const QString& hint) { change(hint_, hint); }
void Action::enabledSet(bool enabled) { change(enabled_, enabled); }
void Action::visibleSet(bool visible) { change(visible_, visible); }
void Action::checkedSet(bool checked) { change(checked_, checked); }

bool Action::execute() {
    // A copy: the handler may delete the action.
    const std::function<void()> handler = onExecute;
    if (!enabled_ || !handler) {
        return false;
    }
    ovGuardedCall(handler);
    ActionList::updateAll();
    return true;
}

void Action::link(QObject* control, Apply apply) {
    if (Action* previous = actionOf(control); previous != nullptr) {
        previous->unlink(control);
    }
    control->setProperty(actionProperty, QVariant::fromValue<QObject*>(this));
    apply(*this);
    links_.append({control, std::move(apply)});
}

void Action::unlink(const QObject* control) {
    links_.removeIf([control](const Link& link) { return link.control == control; });
}

void Action::linksApply() {
    links_.removeIf([](const Link& link) { return link.control == nullptr; });
    for (const Link& link : links_) {
        link.apply(*this);
    }
}

Action* actionOf(const QObject* control) {
    return qobject_cast<Action*>(control->property(actionProperty).value<QObject*>());
}

} // namespace ui
