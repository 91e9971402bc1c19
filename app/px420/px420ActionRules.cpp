#include "app/px420/px420ActionRules.h"

namespace {

OvString tickOf(bool on) {
    return on ? u"verified" : OvString();
}

} // namespace

px420ActionLook px420ActionLookGet(const px420ActionState& state) {
    const bool chartShown = state.dataMode == 0;
    px420ActionLook look;
    look.dataModePicture = chartShown ? u"grid" : u"chart";
    look.chartButtonsVisible = chartShown;
    look.autoScrollPicture = state.autoScroll ? u"zoomOut" : u"zoomIn";
    look.axisRangePicture = state.fullScale ? u"chartScaleFull" : u"chartScaleNotFull";
    look.magnifyUndoEnabled = state.zoomed || state.scrolledAway;
    look.saveEnabled = state.recordCount > 0;
    look.hintsPicture = tickOf(state.hintsOn);
    look.autoUpdatePicture = tickOf(state.autoUpdateOn);
    return look;
}
