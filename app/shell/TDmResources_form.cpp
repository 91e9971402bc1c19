// The designed state of the resources module: its two containers and their items, in order.

#include "app/shell/TDmResources.h"

#include "app/shell/pictureContainer.h"

void TDmResources::formBuild() {
    setObjectName(QStringLiteral("DmResources"));
    // clang-format off
    imgMenu_ = pictureContainerMake(this, "imgMenu_",
                                    {"about", "updt", "clock", "lang", "customers", "checkBox_checked",
                                     "checkBox_none"});
    img_ = pictureContainerMake(this, "img_",
                                {"start", "stop", "accept", "calcel", "delete", "save", "load", "pause",
                                 "zoomIn", "zoomOut", "chart", "grid", "chartScaleFull",
                                 "chartScaleNotFull", "scrollEn", "scrollDis", "info", "settings",
                                 "hints_show", "hints_hide", "verified", "magnifierOff", "reference",
                                 "phone", "radiation", "radiationPressed", "usbOn", "usbOff",
                                 "scrollVertical", "edit"});
    // clang-format on
}
