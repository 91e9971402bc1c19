#pragma once
// Marks the point of a series nearest to the mouse: point() is that point's index, and while
// the tool is active it draws a thin line from the cursor to the point.
//
//   auto* nearest = new ui::NearestTool(*chart_);
//   nearest->seriesSet(chart_->seriesGet(0));
//   nearest->activeSet(true);
//   int k = nearest->pointGet();

#include <qcustomplot.h>

#include <QPointer>

namespace ui {

class Chart;
class ChartSeries;

class NearestTool : public QCPItemTracer {
    Q_OBJECT

public:
    // Inactive, following no series; the chart owns it.
    explicit NearestTool(Chart& chart);

    ChartSeries* seriesGet() const { return series_; }
    void seriesSet(ChartSeries* series);
    bool activeGet() const { return visible(); }
    void activeSet(bool active);
    bool drawLineGet() const { return drawLine_; }
    void drawLineSet(bool drawLine) { drawLine_ = drawLine; }

    // The followed series' point nearest to the cursor in pixels (of equal distances the lower
    // index); -1 with the cursor off the plot area, without a series or with an empty one.
    int pointGet() const;

    static constexpr double kLineWidth = 0.8;

protected:
    void draw(QCPPainter* painter) override;

private:
    Chart& chart_;
    // Cleared when the series goes.
    QPointer<ChartSeries> series_;
    bool drawLine_ = true;
};

} // namespace ui
