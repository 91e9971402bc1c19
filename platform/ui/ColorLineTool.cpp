#include "platform/ui/ColorLineTool.h"

#include "platform/ui/Chart.h"

namespace ui {

namespace {

// Between the grid and the series.
const QString kLayer = QStringLiteral("colorLines");

QCPLayer* layerBehindSeries(Chart& chart) {
    if (chart.layer(kLayer) == nullptr) {
        chart.addLayer(kLayer, chart.layer(QStringLiteral("main")), QCustomPlot::limBelow);
    }
    return chart.layer(kLayer);
}

} // namespace

ColorLineTool::ColorLineTool(Chart& chart, QCPAxis* axis) : QCPItemLine(&chart) {
    setLayer(layerBehindSeries(chart));
    QPen pen(Qt::black, 1, Qt::DotLine, Qt::RoundCap);
    setPen(pen);
    // Across: from the plot area's left edge to its right edge; up and down: a value of the axis.
    for (QCPItemPosition* point : {start, end}) {
        point->setAxisRect(chart.axisRect());
        point->setTypeX(QCPItemPosition::ptAxisRectRatio);
        point->setTypeY(QCPItemPosition::ptPlotCoords);
    }
    start->setCoords(0, 0);
    end->setCoords(1, 0);
    axisSet(axis);
}

void ColorLineTool::axisSet(QCPAxis* axis) {
    for (QCPItemPosition* point : {start, end}) {
        point->setAxes(parentPlot()->xAxis, axis);
    }
}

void ColorLineTool::valueSet(double value) {
    start->setCoords(0, value);
    end->setCoords(1, value);
}

} // namespace ui
