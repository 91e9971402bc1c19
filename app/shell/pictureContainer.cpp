#include "app/shell/pictureContainer.h"

#include "platform/ui/BitmapContainer.h"
#include "platform/ui/SvgIconEngine.h"

ui::BitmapContainer* pictureContainerMake(QObject* owner, const char* name,
                                          std::initializer_list<const char*> items) {
    auto* container = new ui::BitmapContainer(owner);
    container->setObjectName(QString::fromLatin1(name));
    for (const char* item : items) {
        const QString itemName = QString::fromLatin1(item);
        container->add(
            itemName,
            ui::svgIcon(
                QStringLiteral(":/pictures/%1/%2.svg").arg(container->objectName(), itemName)));
    }
    return container;
}
