// The designed state of the logo form.

#include "app/shell/TFrmStartLogo.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Make.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Text.h"

#include <QLabel>

using ui::Align;

void TFrmStartLogo::formBuild() {
    setObjectName(QStringLiteral("FrmStartLogo"));
    borderlessSet(true);
    stayOnTopSet(true);
    windowPositionSet(ui::WindowPosition::MainFormCenter);
    ui::sizeSet(this, 280, 300);

    rClaBgnd_ = ui::make<ui::Rectangle>(this, "rClaBgnd_", {.align = Align::Client});
    rClaBgnd_->fillSet(Qt::transparent);
    rClaBgnd_->strokeSet(Qt::black, 0);

    layTxt_ = ui::make<ui::Layout>(rClaBgnd_, "layTxt_", {.align = Align::Bottom, .height = 55, .margins = {0, 0, 0, 10}});
    layAppInfo_ = ui::make<ui::Layout>(layTxt_, "layAppInfo_", {.align = Align::Client, .height = 26});
    txtAppNameVer_ = ui::text(layAppInfo_, "txtAppNameVer_", {.align = Align::MostBottom, .height = 26});
    ui::fontSizeSet(txtAppNameVer_, 17);
    layUrl_ = ui::make<ui::Layout>(layTxt_, "layUrl_", {.align = Align::Bottom, .height = 29});
    txtVelnikTorLink_ = ui::make<QLabel>(layUrl_, "txtVelnikTorLink_", {.align = Align::Bottom, .height = 26});
    ui::fontSizeSet(txtVelnikTorLink_, 16);

    layBitmap_ = ui::make<ui::Layout>(rClaBgnd_, "layBitmap_", {.align = Align::Client, .width = 280, .height = 165});
    bmVelnikLogo_ = ui::make<ui::Bitmap>(layBitmap_, "bmVelnikLogo_", {.align = Align::Client});

    layAbout_ = ui::make<ui::Layout>(rClaBgnd_, "layAbout_", {.align = Align::MostBottom, .height = 66, .margins = {0, 0, 0, 4}});
    layCloseBtn_ = ui::make<ui::Layout>(layAbout_, "layCloseBtn_", {.align = Align::MostBottom, .height = 28, .margins = {0, 4, 0, 0}});
    btnClose_ = ui::make<ui::Button>(layCloseBtn_, "btnClose_", {.align = Align::Center, .width = 80, .height = 22});
    txtAbout_ = ui::text(layAbout_, "txtAbout_", {.align = Align::Client, .height = 34});
    ui::fontSizeSet(txtAbout_, 11.5);
    txtAbout_->setWordWrap(true);

    for (QLabel* label : {txtAppNameVer_, txtVelnikTorLink_, txtAbout_}) {
        label->setAlignment(Qt::AlignCenter);
    }
}
