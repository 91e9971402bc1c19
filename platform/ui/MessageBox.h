#pragma once
// The message box of the screens, with the system's result numbers. Its owner is the active
// window. From a worker thread the box is raised on the main thread and the worker waits for
// the answer; when no main loop serves it any more, or the main thread is stopping the worker
// (a joining wait), the default answer comes back at once without showing anything.
// A script, when set, answers every box instead of the user (the tests set one that fails
// any box they did not expect).
//
//   if (ui::messageBox(text, caption, ui::BoxButtons::yesNo, ui::BoxIcon::warning, ui::idNo) == ui::idYes)

#include <QString>

#include <functional>

namespace ui {

enum class BoxButtons { ok, okCancel, yesNo, yesNoCancel };
enum class BoxIcon { none, information, warning, error, question };

inline constexpr int idOk = 1;
inline constexpr int idCancel = 2;
inline constexpr int idYes = 6;
inline constexpr int idNo = 7;

struct BoxRequest {
    QString text;
    QString caption;
    BoxButtons buttons;
    BoxIcon icon;
    // The answer of the button that has the focus first.
    int defaultResult;
};

// The result of the button pressed: idOk, idCancel, idYes or idNo; Escape is Cancel where there
// is one.
int messageBox(const QString& text, const QString& caption, BoxButtons buttons, BoxIcon icon, int defaultResult);

using BoxScript = std::function<int(const BoxRequest&)>;
// Answers every box on the main thread while set; an empty script gives the boxes back to
// the user. Returns the script it replaces.
BoxScript messageBoxScriptSet(BoxScript script);

} // namespace ui
