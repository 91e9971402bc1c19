#include "app/shell/hintPopupGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal minimumWidth = 100;
constexpr qreal minimumHeight = 50;
constexpr qreal bodyWrapWidth = minimumWidth;
constexpr qreal titleNearWrapWidth = 10;
constexpr qreal titleWidening = 1.1;
constexpr qreal bodyWidening = 1.2;
// Room beside the texts, and between the pointer and the popup.
constexpr qreal textRoom = 16;
constexpr qreal pointerGap = 16;
constexpr qreal gapAbove = 4;
constexpr qreal tallWidening = 1.1;

} // namespace

qreal hintTitleWidth(qreal measured) {
    return std::abs(bodyWrapWidth - measured) < titleNearWrapWidth ? measured * titleWidening : measured;
}

QRectF hintBodyBounds(QSizeF title) {
    return QRectF(0, 0, std::max(title.width(), bodyWrapWidth), minimumHeight - title.height());
}

QSizeF hintBodySize(const QRectF& measured) {
    return QSizeF(measured.width() * bodyWidening, measured.height());
}

QSizeF hintPopupSize(QSizeF title, QSizeF body, qreal outline) {
    qreal width = std::max(minimumWidth + 2 * outline, std::max(title.width(), body.width()) + 2 * outline + textRoom);
    const qreal textsHeight = title.height() + body.height() + 2 * outline;
    if (textsHeight > minimumHeight + 2 * outline) {
        return {width * tallWidening, textsHeight};
    }
    return {width, minimumHeight + 2 * outline};
}

QPointF hintPopupCorner(QPointF pointer, QSizeF popup, QSizeF client) {
    const qreal x = pointer.x();
    const qreal y = pointer.y();
    const qreal w = popup.width();
    const qreal h = popup.height();
    const bool roomRight = x <= client.width() - w;
    if (y > client.height() - h) {
        return roomRight ? QPointF(x, y - h - gapAbove) : QPointF(x - w - pointerGap, y - h);
    }
    if (y > h) {
        return roomRight ? QPointF(x + pointerGap, y - h / 2) : QPointF(x - w - pointerGap, y - h / 2);
    }
    return roomRight ? QPointF(x, y + pointerGap) : QPointF(x - w - pointerGap, y);
}

QRectF hintKeptInside(const QRectF& popup, const QRectF& area) {
    QRectF kept = popup;
    kept.moveRight(std::min(kept.right(), area.right()));
    kept.moveBottom(std::min(kept.bottom(), area.bottom()));
    kept.moveLeft(std::max(kept.left(), area.left()));
    kept.moveTop(std::max(kept.top(), area.top()));
    return kept;
}
