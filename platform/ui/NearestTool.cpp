#include "platform/ui/NearestTool.h"

#include "platform/ui/Chart.h"
#include "platform/ui/ChartHit.h"

namespace ui {

namespace {

// The layer drawn over the chart's buffers alone, so following the mouse redraws no series.
const QString kLayer = QStringLiteral("overlay");

} // namespace

NearestTool::NearestTool(Chart& chart) : QCPItemTracer(&chart), chart_(chart) {
    setLayer(kLayer);
    setStyle(tsNone);
    setPen(QPen(Qt::black, kLineWidth));
    setVisible(false);
    connect(&chart, &QCustomPlot::mouseMove, this, [this] {
        if (activeGet()) {
            layer()->replot();
        }
    });
}

void NearestTool::seriesSet(ChartSeries* series) {
    series_ = series;
}

void NearestTool::activeSet(bool active) {
    setVisible(active);
}

int NearestTool::pointGet() const {
    const QPointF cursor = chart_.cursorPosGet();
    if (series_ == nullptr || !chart_.plotRectGet().contains(cursor.toPoint())) {
        return -1;
    }
    return chartNearestPoint(*series_, cursor);
}

void NearestTool::draw(QCPPainter* painter) {
    const int point = pointGet();
    if (!drawLine_ || point < 0) {
        return;
    }
    position->setAxes(series_->keyAxis(), series_->valueAxis());
    position->setCoords(point, series_->yValuesGet().at(point));
    painter->setPen(mainPen());
    painter->drawLine(chart_.cursorPosGet(), position->pixelPosition());
}

} // namespace ui
