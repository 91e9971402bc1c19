#pragma once
// The chart's mouse gestures: the zoom rectangle (right drag down and to the right), the wheel
// zoom about the cursor, the horizontal pan (left drag) and the click. The chart hands them its
// mouse events and draws the rectangle through paint().

#include <qcustomplot.h>

#include <QPointF>

class QMouseEvent;
class QWheelEvent;

namespace ui {

class Chart;

class ChartGestures {
public:
    explicit ChartGestures(Chart& chart);

    void press(const QMouseEvent& event);
    void move(QMouseEvent& event);
    void release(const QMouseEvent& event);
    void wheel(const QWheelEvent& event);
    // Draws the zoom rectangle over the chart while one is dragged.
    void paint();

    // Each wheel step zooms by this factor.
    static constexpr double kWheelFactor = 1.25;

private:
    enum class State { Idle, Pressed, Panning, Framing };

    bool withinClick(QPointF point) const;
    void panTo(QPointF point);
    void zoomTo(const QRectF& frame);
    void zoomed();

    Chart& chart_;
    State state_ = State::Idle;
    QPointF pressAt_;
    QPointF dragAt_;
    QCPRange pressRange_;
};

} // namespace ui
