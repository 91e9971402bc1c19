#pragma once
// Runs a control's event handler, when one is set, through the guard. It runs a copy, as the
// handler may delete the control and with it the member that holds the handler.
//
//   eventFire(onChange);

#include <functional>

namespace ui {

void eventFire(const std::function<void()>& handler);

} // namespace ui
