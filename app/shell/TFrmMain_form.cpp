// The designed state of the main window: its whole client area hosts the instrument screen.

#include "app/shell/TFrmMain.h"

#include "platform/ui/Layout.h"
#include "platform/ui/Make.h"

void TFrmMain::formBuild() {
    setObjectName(QStringLiteral("FrmMain"));
    windowPositionSet(ui::WindowPosition::MainFormCenter);
    ui::sizeSet(this, 640, 480);
    pnlDevice_ = ui::make<ui::Layout>(this, "pnlDevice_", {.align = ui::Align::Client, .width = 640, .height = 480});
}
