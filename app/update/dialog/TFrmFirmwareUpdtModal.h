#pragma once
// How the firmware forms (the offer dialog and the warning box) come up: fixed dialogs without
// a close box, so that only their buttons end them, centred on the main window when shown. A
// script, when set, works every such form once it is up, in place of the user; the tests set
// one that fails any form they did not expect, so none of them waits for a click nobody makes.
//
//   firmwareFormFrameSet(*this, 358, 98);
//   firmwareFormModalRun(*this);

#include <functional>

namespace ui {
class Form;
}

using firmwareFormScript = std::function<void(ui::Form& form)>;

// Returns the script it replaces; an empty script leaves the forms to the user.
firmwareFormScript firmwareFormScriptSet(firmwareFormScript script);

// A fixed client size and a title bar without buttons.
void firmwareFormFrameSet(ui::Form& form, int width, int height);

// Centres the form on the main window and shows it modally; returns its modal result. The
// window that was active before has the keyboard again afterwards. The script, when one is set,
// runs once the form's modal loop is running.
int firmwareFormModalRun(ui::Form& form);
