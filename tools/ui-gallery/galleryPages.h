#pragma once
// The gallery's pages beyond the start-up forms, one file each.

#include <QWidget>

#include <memory>

class QDir;

// "chart-three-axes.png".
void chartPage(const QDir& folder);
// "color-editor-less.png" and "color-editor-full.png".
void colorEditorPage(const QDir& folder);
// "customer-service.png".
void customerServicePage(const QDir& folder);
// "grid.png".
void gridPage(const QDir& folder);
// "px420-advanced-settings.png" and "px420-pictures.png", the contact sheet of the PX420's
// display previews and unit pictures.
void px420AdvSettingsPage(const QDir& folder);
// Writes "hint-popup.png" into the folder: a window with the hint popup open over a button,
// styled as the main window styles its hints. Returns the window, still shown.
std::unique_ptr<QWidget> hintPopupPage(const QDir& folder);
