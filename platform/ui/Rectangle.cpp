#include "platform/ui/Rectangle.h"

#include "platform/ui/AlignLayout.h"

#include <QPainter>
#include <QPen>

namespace ui {

Rectangle::Rectangle(QWidget* parent) : QWidget(parent) {
    new AlignLayout(this);
}

void Rectangle::fillSet(const QColor& colour) {
    fill_ = colour;
    update();
}

void Rectangle::strokeSet(const QColor& colour, qreal thickness) {
    stroke_ = colour;
    thickness_ = thickness;
    update();
}

void Rectangle::radiiSet(qreal x, qreal y) {
    radiusX_ = x;
    radiusY_ = y;
    update();
}

void Rectangle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill_);
    if (thickness_ > 0) {
        painter.setPen(QPen(stroke_, thickness_));
    } else {
        painter.setPen(Qt::NoPen);
    }
    // The outline lies inside the bounds.
    const qreal inset = thickness_ / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radiusX_, radiusY_);
}

} // namespace ui
