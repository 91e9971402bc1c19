#pragma once
// A handler run after each change of a widget's width, whatever changed it (the window resized,
// maximised or restored, a neighbour grown): for a layout worked out from a width, which must
// follow every width and not only the moments the screen's own data changes.
//
//   ui::widthWatch(layLiveDataPoint_, [this] { liveTilesLayout(); });

#include <QWidget>

#include <functional>

namespace ui {

// The handler runs guarded, once the widget's own layout has placed its children at the new
// width; the watch goes with the widget.
void widthWatch(QWidget* widget, std::function<void()> handler);

} // namespace ui
