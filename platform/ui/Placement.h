#pragma once
// Where a control sits inside its container: the container's align layout docks it by its
// Align, its margins and its own size, or puts it at its position when it is not aligned.
// Sizes and positions are floats in logical pixels; they read back as they were set and are
// applied rounded.
//
//   ui::make<ui::Button>(layBtns_, "btnOK_", {.align = ui::Align::Right, .width = 90});
//   ui::marginsSet(btnOK_, {0, 4, 8, 4});

#include <QMarginsF>
#include <QRectF>

class QWidget;

namespace ui {

enum class Align {
    None,       // at its position, with its own size
    Top,        // docked to the side that is left, across the whole free width
    Left,
    Right,
    Bottom,
    MostTop,    // the same, docked before every plain side
    MostBottom,
    MostLeft,
    MostRight,
    Client,     // fills what the docked controls left free
    Contents,   // fills the whole container, padding and docked controls ignored
    Center,     // its own size, centred in what the docked controls left free
};

// A size not given follows the control's size hint.
inline constexpr float autoSize = -1;

struct Placement {
    Align align = Align::None;
    float x = 0;
    float y = 0;
    float width = autoSize;
    float height = autoSize;
    QMarginsF margins = {};
};

// The controls below must sit in a container laid out by ui::AlignLayout (ui::make puts them
// there); the size and position setters also serve a window, on its own geometry.
Placement placementGet(const QWidget* control);
void alignSet(QWidget* control, Align align);
void marginsSet(QWidget* control, const QMarginsF& margins);
void positionSet(QWidget* control, float x, float y);
void widthSet(QWidget* control, float width);
void heightSet(QWidget* control, float height);
void sizeSet(QWidget* control, float width, float height);
// The control's rectangle in its container: what was set, and after a layout pass what
// the docking gave it, unrounded.
QRectF boundsGet(const QWidget* control);

// The container's inner margins that its docked controls keep free.
void paddingSet(QWidget* container, const QMarginsF& padding);
QMarginsF paddingGet(const QWidget* container);

// Raises the control above its siblings and docks it after them.
void bringToFront(QWidget* control);
// Off: the mouse passes through the control and its children to what lies below.
void hitTestSet(QWidget* control, bool hitTest);
// 0 to 1; covers the children too.
void opacitySet(QWidget* control, qreal opacity);

} // namespace ui
