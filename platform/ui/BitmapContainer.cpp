#include "platform/ui/BitmapContainer.h"

#include <QPainter>

namespace ui {

void BitmapContainer::add(const QString& name, const QIcon& picture) {
    pictures_.insert(name.toCaseFolded(), picture);
}

QIcon BitmapContainer::find(const QString& name) const {
    return pictures_.value(name.toCaseFolded());
}

void BitmapContainer::draw(QPainter& painter, const QRect& rect, const QString& name) const {
    const QIcon picture = find(name);
    if (!picture.isNull()) {
        picture.paint(&painter, rect);
    }
}

} // namespace ui
