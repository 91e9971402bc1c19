#include "platform/ui/Rectangle.h"

#include "platform/ui/AlignLayout.h"

#include <QPainter>
#include <QPen>

namespace ui {

Rectangle::Rectangle(QWidget* parent) : QWidget(parent) {
    new AlignLayout(this);
}

void Rectangle::fillSet(const QColor& colour) {
    fill_.colorSet(colour);
}

void Rectangle::strokeSet(const QColor& colour, qreal thickness) {
    stroke_.colorSet(colour);
    stroke_.thicknessSet(thickness);
}

void Rectangle::radiiSet(qreal x, qreal y) {
    radiusX_ = x;
    radiusY_ = y;
    update();
}

void Rectangle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill_.paints() ? QBrush(fill_.colorGet()) : QBrush(Qt::NoBrush));
    const bool outlined = stroke_.draws();
    painter.setPen(outlined ? QPen(stroke_.colorGet(), stroke_.thicknessGet()) : QPen(Qt::NoPen));
    // The outline lies inside the bounds.
    const qreal inset = outlined ? stroke_.thicknessGet() / 2 : 0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radiusX_, radiusY_);
}

} // namespace ui
