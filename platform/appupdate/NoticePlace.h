#pragma once
// Where a notice window stands: in view, clear of the program's other windows, so that a dialog
// the program centres on its main window does not hide it. The notice's owner is none of them:
// the notice stays above it.

class QWidget;

namespace appupdate {

// For a notice about to show: first where a dialog of its owner comes, centred on it (on the
// screen without one), then clear of the program's other shown windows, within the screen's
// available area.
void noticeFirstPlace(QWidget& notice);

// Keeps the notice clear of each window of the program that shows while the notice is up; goes
// with the notice.
void noticeKeptClear(QWidget& notice);

} // namespace appupdate
