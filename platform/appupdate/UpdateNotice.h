#pragma once
// The small window that tells the user what a check found. Not modal: the program goes on while
// it is open. It stands clear of the program's other windows and leaves the keyboard where the
// user has it. Its page button opens the offered page through the shell; nothing is downloaded.
// A script, when set, answers in place of the window (tests set one that fails any notice they
// did not expect).

#include <QString>

#include <functional>

class QWidget;

namespace appupdate {

struct UpdateNoticeRequest {
    QString text;
    // The page offering the newer version; empty when there is none to open.
    QString page;
};

// Main thread only.
void updateNoticeShow(const UpdateNoticeRequest& request);

// The program's window the notices belong to: each stays above it, and one told while it is
// hidden (the program still starting) waits until it shows. Without one, or once it is gone, a
// notice is a window of its own and shows at once. Main thread only.
void updateNoticeOwnerSet(QWidget* owner);

// Destroys every notice window now, open or closed and waiting for its deletion: nothing the
// library made may outlive it. Main thread only.
void updateNoticesDestroy();

// Answers true to press the page button. Returns the script it replaces; an empty script gives
// the notices back to the user.
using UpdateNoticeScript = std::function<bool(const UpdateNoticeRequest&)>;
UpdateNoticeScript updateNoticeScriptSet(UpdateNoticeScript script);

} // namespace appupdate
