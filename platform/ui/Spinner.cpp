#include "platform/ui/Spinner.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace ui {

namespace {

constexpr int frameMilliseconds = 40;
constexpr int degreesPerFrame = 12;
// Qt counts arc angles in sixteenths of a degree.
constexpr int arcUnitsPerDegree = 16;
constexpr int arcDegrees = 270;
constexpr qreal strokeWidth = 3;

} // namespace

Spinner::Spinner(QWidget* parent) : QWidget(parent) {
    timer_.setInterval(frameMilliseconds);
    connect(&timer_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + degreesPerFrame) % 360;
        update();
    });
    animationUpdate();
}

void Spinner::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        animationUpdate();
    }
    QWidget::changeEvent(event);
}

void Spinner::animationUpdate() {
    if (isEnabled()) {
        timer_.start();
    } else {
        timer_.stop();
    }
    update();
}

void Spinner::paintEvent(QPaintEvent*) {
    if (!isEnabled()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(palette().color(QPalette::Highlight), strokeWidth, Qt::SolidLine, Qt::RoundCap));
    const qreal side = std::min(width(), height()) - strokeWidth;
    const QRectF circle((width() - side) / 2, (height() - side) / 2, side, side);
    painter.drawArc(circle, -angle_ * arcUnitsPerDegree, arcDegrees * arcUnitsPerDegree);
}

} // namespace ui
