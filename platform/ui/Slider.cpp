#include "platform/ui/Slider.h"

#include "platform/ui/EventFire.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace ui {

Slider::Slider(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

void Slider::stateSet(bool state) {
    if (state == state_) {
        return;
    }
    state_ = state;
    update();
    eventFire(onStateChanged);
}

QSize Slider::sizeHint() const {
    return {40, 20};
}

// Another button's press or release, the left held or not, is no part of the left's click.
void Slider::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
    }
}

void Slider::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const bool pressed = std::exchange(pressed_, false);
    if (pressed && isEnabled() && rect().contains(event->position().toPoint())) {
        stateSet(!state_);
    }
}

void Slider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    // The track fills the height; the knob sits inside it at the end that names the state.
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = track.height() / 2;
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setBrush(palette().color(group, state_ ? QPalette::Highlight : QPalette::Mid));
    painter.drawRoundedRect(track, radius, radius);

    const qreal inset = 2;
    const qreal knobSize = track.height() - 2 * inset;
    const qreal knobLeft = state_ ? track.right() - inset - knobSize : track.left() + inset;
    painter.setBrush(palette().color(group, QPalette::Base));
    painter.drawEllipse(QRectF(knobLeft, track.top() + inset, knobSize, knobSize));
}

} // namespace ui
