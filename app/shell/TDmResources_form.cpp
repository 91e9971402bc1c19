// The designed state of the resources module: its two containers and their items, in order.

#include "app/shell/TDmResources.h"

#include "platform/ui/SvgIconEngine.h"

ui::BitmapContainer* bitmapContainerMake(QObject* owner, const char* name,
                                         std::initializer_list<const char*> items) {
    auto* container = new ui::BitmapContainer(owner);
    container->setObjectName(QString::fromLatin1(name));
    for (const char* item : items) {
        const QString itemName = QString::fromLatin1(item);
        container->add(itemName, ui::svgIcon(QStringLiteral(":/pictures/%1/%2.svg")
                                                 .arg(container->objectName(), itemName)));
    }
    return container;
}

void TDmResources::formBuild() {
    setObjectName(QStringLiteral("DmResources"));
    imgMenu_ = bitmapContainerMake(this, "imgMenu_",
                               {"about", "updt", "clock", "lang", "customers", "checkBox_checked",
                                "checkBox_none"});
    img_ = bitmapContainerMake(this, "img_",
                           {"start", "stop", "accept", "calcel", "delete", "save", "load", "pause",
                            "zoomIn", "zoomOut", "chart", "grid", "chartScaleFull",
                            "chartScaleNotFull", "scrollEn", "scrollDis", "info", "settings",
                            "hints_show", "hints_hide", "verified", "magnifierOff", "reference",
                            "phone", "radiation", "radiationPressed", "usbOn", "usbOff",
                            "scrollVertical", "edit"});
}
