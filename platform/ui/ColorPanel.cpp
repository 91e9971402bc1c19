#include "platform/ui/ColorPanel.h"

#include "platform/ui/EventFire.h"

#include <QColor>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace ui {

namespace {

constexpr quint32 opaque = 0xFF000000;
constexpr int hueBarWidth = 16;
constexpr int gap = 4;
constexpr int hueMax = 359;

// The position's share of the length, 0 to 1, clamped.
qreal share(int position, int start, int length) {
    return length > 1 ? std::clamp(qreal(position - start) / (length - 1), 0.0, 1.0) : 0.0;
}

} // namespace

ColorPanel::ColorPanel(QWidget* parent) : QWidget(parent) {}

void ColorPanel::colorSet(quint32 argb) {
    const QColor color = QColor::fromRgb(argb);
    if (const int hue = color.hsvHue(); hue >= 0) {
        hue_ = hue;
    }
    colorTake(argb);
    update();
}

QSize ColorPanel::sizeHint() const {
    return {200, 150};
}

void ColorPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint point = event->position().toPoint();
    dragged_ = fieldRect().contains(point) ? Part::Field : hueBarRect().contains(point) ? Part::HueBar : Part::None;
    pick(point);
}

void ColorPanel::mouseMoveEvent(QMouseEvent* event) {
    pick(event->position().toPoint());
}

void ColorPanel::mouseReleaseEvent(QMouseEvent*) {
    dragged_ = Part::None;
}

QRect ColorPanel::fieldRect() const {
    return {0, 0, std::max(0, width() - hueBarWidth - gap), height()};
}

QRect ColorPanel::hueBarRect() const {
    return {width() - hueBarWidth, 0, hueBarWidth, height()};
}

void ColorPanel::pick(const QPoint& point) {
    const QColor current = QColor::fromRgb(color_);
    QColor picked;
    if (dragged_ == Part::Field) {
        const QRect field = fieldRect();
        const int saturation = qRound(share(point.x(), field.left(), field.width()) * 255);
        const int value = qRound((1 - share(point.y(), field.top(), field.height())) * 255);
        picked = QColor::fromHsv(hue_, saturation, value);
    } else if (dragged_ == Part::HueBar) {
        const QRect bar = hueBarRect();
        hue_ = qRound(share(point.y(), bar.top(), bar.height()) * hueMax);
        picked = QColor::fromHsv(hue_, current.hsvSaturation(), current.value());
    } else {
        return;
    }
    colorTake(picked.rgb());
    update();
}

void ColorPanel::colorTake(quint32 argb) {
    const quint32 color = argb | opaque;
    if (color == color_) {
        return;
    }
    color_ = color;
    eventFire(onChange);
}

void ColorPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    fieldPaint(painter);
    hueBarPaint(painter);
}

void ColorPanel::fieldPaint(QPainter& painter) const {
    const QRectF field = fieldRect();
    // The pure hue, whitened to the left and darkened to the bottom.
    painter.fillRect(field, QColor::fromHsv(hue_, 255, 255));
    QLinearGradient whitening(field.topLeft(), field.topRight());
    whitening.setColorAt(0, Qt::white);
    whitening.setColorAt(1, Qt::transparent);
    painter.fillRect(field, whitening);
    QLinearGradient darkening(field.topLeft(), field.bottomLeft());
    darkening.setColorAt(0, Qt::transparent);
    darkening.setColorAt(1, Qt::black);
    painter.fillRect(field, darkening);

    const QColor color = QColor::fromRgb(color_);
    const QPointF marker(field.left() + color.hsvSaturationF() * (field.width() - 1),
                         field.top() + (1 - color.valueF()) * (field.height() - 1));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color.valueF() > 0.5 ? Qt::black : Qt::white, 1.5));
    painter.drawEllipse(marker, 4, 4);
}

void ColorPanel::hueBarPaint(QPainter& painter) const {
    const QRectF bar = hueBarRect();
    QLinearGradient hues(bar.topLeft(), bar.bottomLeft());
    for (int step = 0; step <= 6; ++step) {
        hues.setColorAt(step / 6.0, QColor::fromHsv(std::min(step * 60, hueMax), 255, 255));
    }
    painter.fillRect(bar, hues);

    const qreal y = bar.top() + qreal(hue_) / hueMax * (bar.height() - 1);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(bar.left(), y), QPointF(bar.right(), y));
}

} // namespace ui
