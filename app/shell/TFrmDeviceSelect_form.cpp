// The designed state of the device selection dialog.

#include "app/shell/TFrmDeviceSelect.h"

#include "platform/ui/Action.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Make.h"
#include "platform/ui/Rectangle.h"

using ui::Align;

void TFrmDeviceSelect::formBuild() {
    setObjectName(QStringLiteral("FrmDeviceSelect"));
    windowPositionSet(ui::WindowPosition::ScreenCenter);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    ui::sizeSet(this, 370, 170);

    rFrm_ = ui::make<ui::Rectangle>(this, "rFrm_", {.align = Align::Client});
    rFrm_->fillSet(Qt::white);
    rFrm_->strokeSet(Qt::black, 0.1);

    layBtns_ = ui::make<ui::Layout>(rFrm_, "layBtns_", {.align = Align::MostRight, .width = buttonWidth, .margins = {2, 6, 6, 7}});
    btnOK_ = ui::make<ui::Button>(layBtns_, "btnOK_", {.align = Align::MostBottom, .width = buttonWidth, .height = 24});
    btnOK_->modalResultSet(ui::mrOk);
    btnOffline_ = ui::make<ui::Button>(layBtns_, "btnOffline_",
                                       {.align = Align::Bottom, .width = buttonWidth, .height = 24, .margins = {0, 0, 0, 10}});
    btnOffline_->modalResultSet(offlineResult);

    layDevices_ = ui::make<ui::Layout>(rFrm_, "layDevices_", {.align = Align::Client});
    lstAvalibleDevices_ = ui::make<ui::ListBox>(layDevices_, "lstAvalibleDevices_", {.align = Align::Client, .margins = {4, 4, 4, 6}});
    lstAvalibleDevices_->itemHeightSet(40);
    lstAvalibleDevices_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont itemFont = lstAvalibleDevices_->font();
    itemFont.setPixelSize(14);
    itemFont.setItalic(true);
    lstAvalibleDevices_->itemFontSet(itemFont);

    act_ = new ui::ActionList(this);
    act_->setObjectName(QStringLiteral("act_"));
    actBtnOk_ = new ui::Action(act_);
    actBtnOk_->setObjectName(QStringLiteral("actBtnOk_"));
    btnOK_->actionSet(actBtnOk_);
}
