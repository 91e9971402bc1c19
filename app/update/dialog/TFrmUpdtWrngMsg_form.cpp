// The designed state of the warning box: client area 358 x 98, the warning sign at the left,
// a white band with the text above the button. Its caption and button text are placeholders
// that modalShow always replaces.

#include "app/update/dialog/TFrmUpdtWrngMsg.h"

#include "app/update/dialog/TFrmFirmwareUpdtModal.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Make.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/SvgIconEngine.h"
#include "platform/ui/Text.h"

#include <QLabel>

using ui::Align;

void TFrmUpdtWrngMsg::formBuild() {
    setObjectName(QStringLiteral("FrmUpdtWrngMsg"));
    firmwareFormFrameSet(*this, 358, 98);
    captionSet(QStringLiteral("Form1"));

    img = ui::make<ui::Bitmap>(this, "img", {.align = Align::MostLeft, .width = 65, .height = 98});
    img->pictureSet(ui::svgIcon(QStringLiteral(":/pictures/splash/warning.svg")));
    Layout1 = ui::make<ui::Layout>(this, "Layout1", {.align = Align::Client});
    Rectangle1 = ui::make<ui::Rectangle>(Layout1, "Rectangle1", {.align = Align::MostTop, .height = 65});
    Rectangle1->fillSet(Qt::white);
    Rectangle1->strokeSet(Qt::white, 1);
    txt_ = ui::text(Rectangle1, "txt_", {.align = Align::Client, .margins = {4, 10, 8, 0}});
    ui::fontSizeSet(txt_, 13);
    // Long texts and other languages wrap within the band.
    txt_->setWordWrap(true);
    txt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    btn_ = ui::make<ui::Button>(Layout1, "btn_", {.x = 171, .y = 72, .width = 113, .height = 22});
    btn_->setText(QStringLiteral("btn_"));
}
