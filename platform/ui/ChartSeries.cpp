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
    pointsReplaced();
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
    const int first = drawingStale_ ? 0 : handedCount_;
    if (!drawingStale_ && first == countGet()) {
        return;
    }
    QVector<QCPGraphData> points(countGet() - first);
    for (int k = first; k < countGet(); ++k) {
        points[k - first] = QCPGraphData(k, y_[k]);
    }
    if (drawingStale_) {
        data()->set(points, true);
    } else {
        data()->add(points, true);
    }
    drawingStale_ = false;
    handedCount_ = countGet();
}

void ChartSeries::changed() {
    chart_.contentChanged();
}

void ChartSeries::pointsReplaced() {
    drawingStale_ = true;
    changed();
}

} // namespace ui
