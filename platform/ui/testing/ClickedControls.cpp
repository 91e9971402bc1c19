#include "platform/ui/testing/ClickedControls.h"

#include "platform/ui/MouseEvents.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Slider.h"

namespace uitest {

QWidget* clickedSwitchMake(QWidget& parent, int& clicks) {
    auto* control = new ui::Slider(&parent);
    control->onStateChanged = [&clicks] { ++clicks; };
    return control;
}

QWidget* clickedTileMake(QWidget& parent, int& clicks) {
    auto* tile = new ui::Rectangle(&parent);
    // Its layout hints no size: a form gives a tile its own.
    tile->setMinimumSize(60, 24);
    ui::mouseEvents(tile)->onClick = [&clicks] { ++clicks; };
    return tile;
}

} // namespace uitest
