// The designed state of the main window: its whole client area hosts the instrument screen.

#include "app/shell/TFrmMain.h"

#include "platform/ui/Layout.h"
#include "platform/ui/Make.h"
#include "platform/ui/ScrollBox.h"

void TFrmMain::formBuild() {
    setObjectName(QStringLiteral("FrmMain"));
    windowPositionSet(ui::WindowPosition::MainFormCenter);
    ui::sizeSet(this, 640, 480);
    // A screen smaller than the instrument screen's room scrolls it.
    sbxDevice_ = ui::make<ui::ScrollBox>(this, "sbxDevice_", {.align = ui::Align::Client, .width = 640, .height = 480});
    pnlDevice_ = sbxDevice_->contentGet();
    pnlDevice_->setObjectName(QStringLiteral("pnlDevice_"));
}
