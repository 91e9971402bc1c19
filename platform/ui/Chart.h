#pragma once
// The measurement chart: line series that keep their own points and labels, value axes in the
// left margin at pixel positions, a bottom axis labelled from the points' labels, and a plot
// area pinned to the margins (40 and 20 pixels until set). With auto-repaint off the points and
// ranges change the view only at redraw(); a resize meanwhile redraws the points last handed over.
//
//   chart_->marginLeftSet(150);
//   ChartAxis* axis = chart_->customAxisAdd();
//   axis->positionSet(-100);
//   ChartSeries* series = chart_->seriesAdd(axis);
//   chart_->autoRepaintSet(false);
//   chart_->onClick = [this](double x, double y) { chartClicked(x, y); };
//   ...
//   series->add(412.5, label);
//   chart_->redraw();
//
// Mouse: a right drag down and to the right zooms every axis to its rectangle and the wheel zooms
// by 1.25 about the cursor, both only while zooming is allowed, then onZoom; a left drag pans the
// bottom axis, asking onAllowScroll first, then onScroll; a left press released within 3 pixels is
// a click (onClickAxis first when on a value axis' band, then onClick).

#include "platform/ui/ChartSeries.h"

#include <qcustomplot.h>

#include <QPointF>

#include <functional>
#include <memory>

namespace ui {

class ChartAxis;
class ChartGestures;

// What lies under a point of the chart.
struct ChartPart {
    enum class Kind { None, PlotArea, Axis, Series };
    Kind kind = Kind::None;
    // With Kind::Axis.
    ChartAxis* axis = nullptr;
    // With Kind::Series: the series and its point nearest to the point asked.
    ChartSeries* series = nullptr;
    int point = -1;
};

class Chart : public QCustomPlot {
    Q_OBJECT

public:
    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    // A new value axis in the left margin, at the plot area's left edge; the chart owns it.
    ChartAxis* customAxisAdd();
    int customAxisCountGet() const;
    ChartAxis* customAxisGet(int index) const;
    QCPAxis* bottomAxisGet() const { return xAxis; }

    // A new series drawn against the given value axis; the chart owns it.
    ChartSeries* seriesAdd(QCPAxis* valueAxis);
    int seriesCountGet() const { return graphCount(); }
    ChartSeries* seriesGet(int index) const;
    // The first active series holding labels, or null: its labels stand on the bottom axis.
    const ChartSeries* labelSeriesGet() const;

    // The plot area's distance from the left and the right edge, in pixels.
    int marginLeftGet() const { return margins_.left(); }
    void marginLeftSet(int pixels);
    int marginRightGet() const { return margins_.right(); }
    void marginRightSet(int pixels);
    QRect plotRectGet() const { return axisRect()->rect(); }

    bool autoRepaintGet() const { return autoRepaint_; }
    void autoRepaintSet(bool on);
    // Hands changed points to the drawing and draws the chart once.
    void redraw();
    // Between them, changes do not repaint; the outermost end repaints when auto-repaint is on.
    void beginUpdate();
    void endUpdate();

    bool zoomAllowGet() const { return zoomAllow_; }
    void zoomAllowSet(bool allow) { zoomAllow_ = allow; }

    // The mouse position in chart coordinates.
    QPointF cursorPosGet() const;
    ChartPart partAt(QPointF point) const;

    // Series and axes report here what they changed.
    void contentChanged();

    std::function<void()> onZoom;
    std::function<void()> onScroll;
    // Asked before each pan step with the bottom axis' new range; the handler may change the
    // range, or refuse the step by clearing allow.
    std::function<void(QCPAxis* axis, double& min, double& max, bool& allow)> onAllowScroll;
    // Chart coordinates of the press.
    std::function<void(double x, double y)> onClick;
    std::function<void(ChartAxis* axis, double x, double y)> onClickAxis;
    std::function<void(Qt::KeyboardModifiers shift, double x, double y)> onMouseMove;

    // Hit tolerances in pixels: the most a click may move, and the farthest a series is hit from.
    static constexpr int kClickSlack = 3;
    static constexpr double kSeriesHitTolerance = 3;

signals:
    // A series' points, labels or look, or an axis' range changed: told at once, before any
    // repaint.
    void changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ChartAxis* axisBandAt(QPointF point) const;
    void marginsApply();

    QMargins margins_;
    bool autoRepaint_ = true;
    bool redrawQueued_ = false;
    int updateDepth_ = 0;
    bool zoomAllow_ = true;
    std::unique_ptr<ChartGestures> gestures_;
};

} // namespace ui
