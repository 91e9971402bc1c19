// The threshold with its unit in the settings panel, the unit pictures beside the live
// activities and the width of the live start-time text.

#include "app/px420/TFramePX420.h"

#include "app/data/services/platformServices.h"
#include "app/devices/px420LiveData.h"
#include "app/px420/px420ValueTexts.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapContainer.h"
#include "platform/ui/Placement.h"
#include "platform/ui/UiString.h"

#include <QLabel>

namespace {

// Room beside the start-time text.
constexpr float sinceTextSpare = 4;

} // namespace

void TFramePX420::thresholdShow() {
    txtCurrentThldAir_->setText(ui::qt(px420ThresholdText(deviceSettings_)));
}

void TFramePX420::liveUnitsShow(const px420LiveData& live) {
    const OvString name = px420LiveUnitsPictureGet(live);
    if (name.empty()) {
        return;
    }
    const QIcon units = imgRadonUnits_->find(ui::qt(name));
    for (ui::Bitmap* picture : {bmLiveRadValUnits_, bmLiveAvgMaxMinUnits_}) {
        picture->pictureSet(units);
        picture->show();
    }
}

void TFramePX420::sinceTextWidthFit() {
    const float width = textControlWidthGet(*txtLiveSince_);
    if (width > 0) {
        ui::widthSet(txtLiveSince_, width + sinceTextSpare);
    }
}
