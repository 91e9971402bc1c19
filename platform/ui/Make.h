#pragma once
// One line a component in a form's build function: the control is made in its container,
// named as designed and placed by the container's align layout (made here when the container
// has no layout yet; a container with a Qt layout of another kind takes no made controls).
//
//   btnOK_ = ui::make<ui::Button>(layBtns_, "btnOK_", {.align = ui::Align::Right, .width = 90});

#include "platform/ui/AlignLayout.h"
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

} // namespace ui
