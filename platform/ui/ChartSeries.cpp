#include "platform/ui/ChartSeries.h"

#include "platform/ui/Chart.h"

#include <cmath>
#include <limits>

namespace ui {

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

double orZero(double value) {
    return std::isnan(value) ? 0 : value;
}

// Revisions are unique across all series, so that a series made where a removed one stood never
// passes for it.
int revisionNext() {
    static int next = 0;
    return ++next;
}

} // namespace

ChartSeries::ChartSeries(Chart& chart, QCPAxis* valueAxis)
    : QCPGraph(chart.xAxis, valueAxis), chart_(chart), labelsRevision_(revisionNext()), minY_(kNone), maxY_(kNone) {
    // Dense series draw as the low and the high of each pixel column, with a fast pen: without
    // antialiasing a 2-pixel line costs under half of an antialiased one.
    setAdaptiveSampling(true);
    setAntialiased(false);
}

int ChartSeries::add(double y, const QString& label) {
    const int x = countGet();
    y_.append(y);
    labels_.append(label);
    if (!label.isEmpty()) {
        ++labelledCount_;
    }
    if (!std::isnan(y)) {
        minY_ = std::isnan(minY_) ? y : std::min(minY_, y);
        maxY_ = std::isnan(maxY_) ? y : std::max(maxY_, y);
    }
    changed();
    return x;
}

void ChartSeries::clear() {
    y_.clear();
    labels_.clear();
    labelledCount_ = 0;
    labelsRevision_ = revisionNext();
    minY_ = maxY_ = kNone;
    changed();
}

double ChartSeries::maxXValueGet() const {
    return y_.isEmpty() ? 0 : countGet() - 1;
}

double ChartSeries::minYValueGet() const {
    return orZero(minY_);
}

double ChartSeries::maxYValueGet() const {
    return orZero(maxY_);
}

void ChartSeries::labelSet(int index, const QString& label) {
    QString& stored = labels_[index];
    labelledCount_ += int(!label.isEmpty()) - int(!stored.isEmpty());
    stored = label;
    labelsRevision_ = revisionNext();
    changed();
}

void ChartSeries::activeSet(bool active) {
    setVisible(active);
    changed();
}

void ChartSeries::colorSet(const QColor& color) {
    QPen linePen = pen();
    linePen.setColor(color);
    setPen(linePen);
    changed();
}

void ChartSeries::lineWidthSet(double width) {
    QPen linePen = pen();
    linePen.setWidthF(width);
    setPen(linePen);
    changed();
}

void ChartSeries::drawingDataUpdate() {
    if (!drawingStale_) {
        return;
    }
    drawingStale_ = false;
    QVector<QCPGraphData> points(y_.size());
    for (int k = 0; k < y_.size(); ++k) {
        points[k] = QCPGraphData(k, y_[k]);
    }
    data()->set(points, true);
}

void ChartSeries::changed() {
    drawingStale_ = true;
    chart_.contentChanged();
}

} // namespace ui
