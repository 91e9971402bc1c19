#include "platform/ui/Bitmap.h"

#include <QPainter>

namespace ui {

void Bitmap::pictureSet(const QIcon& picture) {
    picture_ = picture;
    update();
}

void Bitmap::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    // The largest size the picture offers is its natural shape; scale that into the control.
    const QList<QSize> sizes = picture_.availableSizes();
    const QSize natural = sizes.isEmpty() ? size() : sizes.last();
    const QSize fitted = natural.scaled(size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), fitted);
    target.moveCenter(rect().center());
    QPainter painter(this);
    picture_.paint(&painter, target);
}

} // namespace ui
