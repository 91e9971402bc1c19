#include "platform/ui/Chart.h"

#include "platform/ui/ChartAxis.h"
#include "platform/ui/ChartGestures.h"
#include "platform/ui/ChartHit.h"
#include "platform/ui/ChartLabelTicker.h"
#include "platform/ui/Screen.h"

#include <QMetaObject>

namespace ui {

namespace {

// Room above the plot area for the top tick label of a value axis.
constexpr int kTopMargin = 10;

} // namespace

Chart::Chart(QWidget* parent) : QCustomPlot(parent), margins_(40, 0, 20, 0) {
    // The value axes are the custom ones, all in the left margin.
    for (QCPAxis* unused : {yAxis, xAxis2, yAxis2}) {
        axisRect()->removeAxis(unused);
    }
    xAxis->setTicker(QSharedPointer<ChartLabelTicker>::create(*this));
    xAxis->setSubTicks(false);
    connect(xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, &Chart::contentChanged);
    // The left and right margins are the designed numbers; top and bottom follow the axes.
    axisRect()->setAutoMargins(QCP::msTop | QCP::msBottom);
    axisRect()->setMinimumMargins(QMargins(0, kTopMargin, 0, 0));
    marginsApply();
    setMouseTracking(true);
    // A series' line goes to the painter segment by segment, not as one polyline: Qt fills a wide
    // solid segment straight away but strokes a wide polyline with all its joins, which at 2
    // pixels costs some fifteen times as much.
    setPlottingHint(QCP::phFastPolylines);
    gestures_ = std::make_unique<ChartGestures>(*this);
}

Chart::~Chart() = default;

ChartAxis* Chart::customAxisAdd() {
    auto* axis = new ChartAxis(axisRect());
    axisRect()->addAxis(QCPAxis::atLeft, axis);
    // The plot area gives axes after the first on a side bar endings; these stand alone.
    axis->setLowerEnding(QCPLineEnding::esNone);
    axis->setUpperEnding(QCPLineEnding::esNone);
    axis->setOffset(0);
    connect(axis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, &Chart::contentChanged);
    return axis;
}

int Chart::customAxisCountGet() const {
    return int(axisRect()->axes(QCPAxis::atLeft).size());
}

ChartAxis* Chart::customAxisGet(int index) const {
    return static_cast<ChartAxis*>(axisRect()->axes(QCPAxis::atLeft).at(index));
}

ChartSeries* Chart::seriesAdd(QCPAxis* valueAxis) {
    return new ChartSeries(*this, valueAxis);
}

ChartSeries* Chart::seriesGet(int index) const {
    return static_cast<ChartSeries*>(graph(index));
}

const ChartSeries* Chart::labelSeriesGet() const {
    for (int i = 0; i < seriesCountGet(); ++i) {
        const ChartSeries* series = seriesGet(i);
        if (series->activeGet() && series->hasLabels()) {
            return series;
        }
    }
    return nullptr;
}

void Chart::marginLeftSet(int pixels) {
    margins_.setLeft(pixels);
    marginsApply();
}

void Chart::marginRightSet(int pixels) {
    margins_.setRight(pixels);
    marginsApply();
}

void Chart::marginsApply() {
    QMargins margins = axisRect()->margins();
    margins.setLeft(margins_.left());
    margins.setRight(margins_.right());
    axisRect()->setMargins(margins);
    contentChanged();
}

void Chart::autoRepaintSet(bool on) {
    autoRepaint_ = on;
}

void Chart::redraw() {
    redrawQueued_ = false;
    for (int i = 0; i < seriesCountGet(); ++i) {
        seriesGet(i)->drawingDataUpdate();
    }
    replot();
}

void Chart::resizeEvent(QResizeEvent* event) {
    // QCustomPlot picks the ticks before it lays the axes out at the new size, so the repaint
    // of a resize would label the bottom axis for the old width: lay out first.
    setViewport(rect());
    updateLayout();
    QCustomPlot::resizeEvent(event);
}

void Chart::beginUpdate() {
    ++updateDepth_;
}

void Chart::endUpdate() {
    if (updateDepth_ > 0 && --updateDepth_ == 0 && autoRepaint_) {
        redraw();
    }
}

void Chart::contentChanged() {
    emit changed();
    if (!autoRepaint_ || updateDepth_ > 0 || redrawQueued_) {
        return;
    }
    // Many changes in a row make one repaint, once the loop is back.
    redrawQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (redrawQueued_) {
                redraw();
            }
        },
        Qt::QueuedConnection);
}

QPointF Chart::cursorPosGet() const {
    return mapFromGlobal(QPointF(Screen::mousePos()));
}

ChartPart Chart::partAt(QPointF point) const {
    if (plotRectGet().contains(point.toPoint())) {
        // The series drawn last lies on top.
        for (int i = seriesCountGet() - 1; i >= 0; --i) {
            ChartSeries* series = seriesGet(i);
            if (!series->activeGet()) {
                continue;
            }
            const int hit = chartSegmentPointAt(*series, point, kSeriesHitTolerance);
            if (hit >= 0) {
                return {ChartPart::Kind::Series, nullptr, series, hit};
            }
        }
        return {ChartPart::Kind::PlotArea};
    }
    if (ChartAxis* axis = axisBandAt(point)) {
        return {ChartPart::Kind::Axis, axis};
    }
    return {};
}

ChartAxis* Chart::axisBandAt(QPointF point) const {
    const QRect plot = plotRectGet();
    if (point.y() < plot.top() || point.y() > plot.bottom() + 1) {
        return nullptr;
    }
    // An axis' band runs from its line out to the reach of its labels or to the next axis out,
    // whichever is nearer.
    const double outward = plot.left() - point.x();
    for (int i = 0; i < customAxisCountGet(); ++i) {
        ChartAxis* axis = customAxisGet(i);
        if (!axis->visible()) {
            continue;
        }
        int reach = axis->reachGet();
        for (int j = 0; j < customAxisCountGet(); ++j) {
            const int gap = customAxisGet(j)->offset() - axis->offset();
            if (customAxisGet(j)->visible() && gap > 0) {
                reach = std::min(reach, gap);
            }
        }
        if (outward >= axis->offset() && outward <= axis->offset() + reach) {
            return axis;
        }
    }
    return nullptr;
}

void Chart::mousePressEvent(QMouseEvent* event) {
    gestures_->press(*event);
}

void Chart::mouseMoveEvent(QMouseEvent* event) {
    gestures_->move(*event);
}

void Chart::mouseReleaseEvent(QMouseEvent* event) {
    gestures_->release(*event);
}

void Chart::mouseDoubleClickEvent(QMouseEvent* event) {
    // A second press of a double click starts a gesture like any press.
    gestures_->press(*event);
}

void Chart::wheelEvent(QWheelEvent* event) {
    gestures_->wheel(*event);
}

void Chart::paintEvent(QPaintEvent* event) {
    QCustomPlot::paintEvent(event);
    gestures_->paint();
}

} // namespace ui
