#pragma once
// The gallery's page of a hint popup open over a button of a window.

#include <QWidget>

#include <memory>

class QDir;

// Writes "hint-popup.png" into the folder: a window with the hint popup open over a button,
// styled as the main window styles its hints. Returns the window, still shown.
std::unique_ptr<QWidget> hintPopupPage(const QDir& folder);
