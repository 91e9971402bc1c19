#include "platform/ui/ChartGestures.h"

#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/EventFire.h"
#include "platform/uicore/OvGuardedCall.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>
#include <utility>

namespace ui {

namespace {

// Runs a handler that takes arguments through the guard, on a copy as it may delete the chart.
template <typename Handler, typename... Values>
void handlerRun(const Handler& handler, Values&&... values) {
    if (const Handler copy = handler) {
        ovGuardedCall([&] { copy(std::forward<Values>(values)...); });
    }
}

} // namespace

ChartGestures::ChartGestures(Chart& chart) : chart_(chart) {}

void ChartGestures::press(const QMouseEvent& event) {
    pressAt_ = dragAt_ = event.position();
    pressRange_ = chart_.bottomAxisGet()->range();
    if (event.button() == Qt::LeftButton) {
        state_ = State::Pressed;
    } else if (event.button() == Qt::RightButton && chart_.zoomAllowGet()) {
        state_ = State::Framing;
    } else {
        state_ = State::Idle;
    }
}

void ChartGestures::move(QMouseEvent& event) {
    const QPointF at = event.position();
    handlerRun(chart_.onMouseMove, event.modifiers(), at.x(), at.y());
    // The tools that follow the mouse listen to QCustomPlot's own signal.
    emit chart_.mouseMove(&event);
    switch (state_) {
    case State::Pressed:
        // A drag that starts on the plot pans; one that starts in a margin does nothing.
        if (!withinClick(at) && chart_.plotRectGet().contains(pressAt_.toPoint())) {
            state_ = State::Panning;
            panTo(at);
        }
        break;
    case State::Panning:
        panTo(at);
        break;
    case State::Framing:
        dragAt_ = at;
        chart_.update();
        break;
    case State::Idle:
        break;
    }
}

void ChartGestures::release(const QMouseEvent& event) {
    const State state = std::exchange(state_, State::Idle);
    const QPointF at = event.position();
    if (state == State::Pressed && event.button() == Qt::LeftButton && withinClick(at)) {
        const ChartPart part = chart_.partAt(pressAt_);
        if (part.kind == ChartPart::Kind::Axis) {
            handlerRun(chart_.onClickAxis, part.axis, pressAt_.x(), pressAt_.y());
        }
        handlerRun(chart_.onClick, pressAt_.x(), pressAt_.y());
    } else if (state == State::Framing && event.button() == Qt::RightButton) {
        chart_.update();
        // Only a rectangle drawn down and to the right zooms; the other directions do nothing.
        if (!withinClick(at) && at.x() > pressAt_.x() && at.y() > pressAt_.y()) {
            zoomTo(QRectF(pressAt_, at));
        }
    }
}

void ChartGestures::wheel(const QWheelEvent& event) {
    if (!chart_.zoomAllowGet() || event.angleDelta().y() == 0) {
        return;
    }
    // Forward steps zoom in: each narrows every axis by the factor about the point under the cursor.
    const double steps = event.angleDelta().y() / 120.0;
    const double factor = std::pow(kWheelFactor, -steps);
    const QPointF at = event.position();
    for (QCPAxis* axis : chart_.axisRect()->axes()) {
        const double pixel = axis->orientation() == Qt::Horizontal ? at.x() : at.y();
        axis->scaleRange(factor, axis->pixelToCoord(pixel));
    }
    zoomed();
}

void ChartGestures::paint() {
    if (state_ != State::Framing || withinClick(dragAt_)) {
        return;
    }
    QPainter painter(&chart_);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(pressAt_, dragAt_).normalized());
}

bool ChartGestures::withinClick(QPointF point) const {
    return std::abs(point.x() - pressAt_.x()) <= Chart::kClickSlack &&
           std::abs(point.y() - pressAt_.y()) <= Chart::kClickSlack;
}

void ChartGestures::panTo(QPointF point) {
    QCPAxis* axis = chart_.bottomAxisGet();
    // The axis moves with the mouse: the coordinate under the press stays under the cursor.
    const double shift = (pressAt_.x() - point.x()) * pressRange_.size() / chart_.plotRectGet().width();
    double min = pressRange_.lower + shift;
    double max = pressRange_.upper + shift;
    bool allow = true;
    handlerRun(chart_.onAllowScroll, axis, min, max, allow);
    if (!allow) {
        return;
    }
    axis->setRange(min, max);
    eventFire(chart_.onScroll);
    chart_.redraw();
}

void ChartGestures::zoomTo(const QRectF& frame) {
    for (QCPAxis* axis : chart_.axisRect()->axes()) {
        if (axis->orientation() == Qt::Horizontal) {
            axis->setRange(axis->pixelToCoord(frame.left()), axis->pixelToCoord(frame.right()));
        } else {
            axis->setRange(axis->pixelToCoord(frame.bottom()), axis->pixelToCoord(frame.top()));
        }
    }
    zoomed();
}

void ChartGestures::zoomed() {
    eventFire(chart_.onZoom);
    chart_.redraw();
}

} // namespace ui
