#pragma once
// The base size each top-level window tells the window manager. Scaled (QT_SCALE_FACTOR), Qt's
// X11 windows send a size increment of the scale and, beside it, the base size even when none
// was set: QWindow's unset one, -1 x -1, scaled (-2 x -2 at 1.5). fluxbox takes that negative
// base size of a window placed before it shows for the largest size X allows, 65534 x 65534,
// which Qt then fails to paint. And a window manager that keeps windows on the increments' grid
// (metacity) grows one held at a minimum off that grid past the minimum: past the screen for a
// window fitted to it.
//
// The watch gives every top-level window its minimum as its base size as it shows, before it is
// mapped: the minimum is then on the grid. A window whose minimum changes once shown keeps it
// there with minimumSizeGive.
//
//   ui::windowBaseSizeWatch();   // once the application object exists

class QSize;
class QWidget;

namespace ui {

// Watches from now on, for the application object's life.
void windowBaseSizeWatch();

// The top-level window's new minimum, its base size with it, told the window manager before the
// window is grown to it.
void minimumSizeGive(QWidget& window, const QSize& minimum);

} // namespace ui
