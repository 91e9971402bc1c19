#pragma once
// A dotted line across the plot area at a value of a value axis, behind the series: it spans
// the bottom axis' whole range, however that is panned or zoomed.
//
//   auto* limit = new ui::ColorLineTool(*chart_, chart_->customAxisGet(0));
//   limit->valueSet(300);
//   limit->activeSet(true);

#include <qcustomplot.h>

namespace ui {

class Chart;

class ColorLineTool : public QCPItemLine {
    Q_OBJECT

public:
    // Active, at value 0 of the axis; the chart owns it.
    ColorLineTool(Chart& chart, QCPAxis* axis);

    QCPAxis* axisGet() const { return start->valueAxis(); }
    void axisSet(QCPAxis* axis);
    double valueGet() const { return start->value(); }
    void valueSet(double value);
    bool activeGet() const { return visible(); }
    void activeSet(bool active) { setVisible(active); }
};

} // namespace ui
