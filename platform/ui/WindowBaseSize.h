#pragma once
// The base size each top-level window tells the window manager. Scaled (QT_SCALE_FACTOR), Qt's
// X11 windows send a size increment of the scale and, beside it, the base size even when none
// was set: QWindow's unset one, -1 x -1, scaled (-2 x -2 at 1.5). fluxbox takes that negative
// base size of a window placed before it shows for the largest size X allows, 65534 x 65534,
// which Qt then fails to paint. The watch gives every top-level window whose base size was never
// set a base size of 0 x 0 as its native window is made, before it is mapped.
//
//   ui::windowBaseSizeWatch();   // once the application object exists

namespace ui {

// Watches from now on, for the application object's life.
void windowBaseSizeWatch();

} // namespace ui
