// The live values laid out for the texts of each block: the side column wide enough for its
// widest value, a side value of "-" set to the leading side, the command buttons centred under
// the values, the main value with its "<" sign and unit picture centred in its row, and the
// result number as wide as the humidity beside it.

#include "app/px420/TFramePX420.h"

#include "app/data/services/platformServices.h"
#include "app/data/valuetexts/textUtilities.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Button.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Placement.h"
#include "platform/ui/UiString.h"

#include <QLabel>
#include <QLayout>

#include <initializer_list>

namespace {

float widthOf(const QWidget* control) {
    return static_cast<float>(ui::boundsGet(control).width());
}

float leftMarginOf(const QWidget* control) {
    return static_cast<float>(ui::placementGet(control).margins.left());
}

// A side value as it stands, markup and all.
float sideTextWidth(const ui::HtmlText* value) {
    return textWidthGet(value->font(), ui::ov(value->textGet()));
}

void leftPaddingSet(QWidget* container, float left) {
    QMarginsF padding = ui::paddingGet(container);
    padding.setLeft(left);
    ui::paddingSet(container, padding);
}

} // namespace

void TFramePX420::liveTilesLayout() {
    const float widest = max3(sideTextWidth(txtLiveMax_), sideTextWidth(txtLiveMin_), sideTextWidth(txtLiveAvg_));
    const float missing = widest - widthOf(txtLiveMax_);
    if (missing > 0) {
        ui::widthSet(layLiveAdditionalData_, static_cast<float>(ui::placementGet(layLiveAdditionalData_).width) + missing);
        // The rows beside the column take what is left at once: the steps below measure them.
        layLiveDataPoint_->layout()->activate();
    }
    for (ui::HtmlText* value : {txtLiveMax_, txtLiveAvg_, txtLiveMin_}) {
        const Qt::Alignment side = value->textGet() == QStringLiteral("-") ? Qt::AlignLeft : Qt::AlignRight;
        value->setAlignment(side | Qt::AlignVCenter);
    }

    float buttonsSpare = widthOf(layLiveDataBtns_);
    for (const ui::Button* button : {btnStartStop_, btnDataDownload_, btnDataDelete_}) {
        buttonsSpare -= widthOf(button) + leftMarginOf(button);
    }
    leftPaddingSet(layLiveDataBtns_, (buttonsSpare - leftMarginOf(layMsrStartStop_)) * 0.5f);

    ui::widthSet(txtLiveRadValLess_, txtLiveRadValLess_->isHidden() ? 0 : textControlWidthGet(*txtLiveRadValLess_));
    const float valueWidth = textWidthGet(txtLiveRadVal_->font(), htmlStrip(ui::ov(txtLiveRadVal_->textGet())));
    ui::widthSet(txtLiveRadVal_, valueWidth);
    const float unitsWidth =
        bmLiveRadValUnits_->isHidden() ? 0 : widthOf(bmLiveRadValUnits_) + leftMarginOf(bmLiveRadValUnits_);
    const float free = widthOf(layLiveMainData_) - valueWidth - unitsWidth -
                       static_cast<float>(ui::placementGet(txtLiveRadValLess_).width);
    leftPaddingSet(layLiveMainData_, free > 0 ? free * 0.5f : 0);

    ui::widthSet(txtLiveSerResultNum_, widthOf(txtLiveHumidity_));
}
