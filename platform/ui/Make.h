#pragma once
// One line a component in a form's build function: the control is made in its container,
// named as designed and placed by the container's align layout (made here when the container
// has no layout yet; a container with a Qt layout of another kind takes no made controls).
//
//   btnOK_ = ui::make<ui::Button>(layBtns_, "btnOK_", {.align = ui::Align::Right, .width = 90});
//   actOK_ = ui::actionMake(act_, "actOK_");

#include "platform/ui/Action.h"
#include "platform/ui/AlignLayout.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Placement.h"

#include <QString>
#include <QWidget>

namespace ui {

template <class Control> Control* make(QWidget* container, const char* name, const Placement& placement = {}) {
    auto* control = new Control(container);
    control->setObjectName(QString::fromLatin1(name));
    AlignLayout::of(container)->add(control, placement);
    return control;
}

// A menu entry and an action of the list, each named as designed and showing its name until
// the texts routine gives it its caption.
inline MenuItem* menuItemMake(QObject* menu, const char* name) {
    auto* item = new MenuItem(QString::fromLatin1(name), menu);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

inline Action* actionMake(ActionList* list, const char* name) {
    auto* action = new Action(list);
    action->setObjectName(QString::fromLatin1(name));
    action->textSet(QString::fromLatin1(name));
    return action;
}

} // namespace ui
