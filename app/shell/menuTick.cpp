#include "app/shell/menuTick.h"

#include "app/shell/TDmResources.h"
#include "platform/ui/BitmapContainer.h"

QIcon menuTickGet(bool ticked) {
    return ticked && DmResources != nullptr ? DmResources->img_->find(QStringLiteral("verified")) : QIcon();
}
