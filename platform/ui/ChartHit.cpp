#include "platform/ui/ChartHit.h"

#include "platform/ui/ChartSeries.h"

#include <QLineF>

#include <cmath>
#include <limits>

namespace ui {

namespace {

struct IndexRange {
    int first;
    int last;
};

// The points inside the bottom axis' range (X = index).
IndexRange visiblePoints(const ChartSeries& series) {
    const QCPRange range = series.keyAxis()->range();
    return {std::max(0, int(std::ceil(range.lower))), std::min(series.countGet() - 1, int(std::floor(range.upper)))};
}

QPointF pixelOf(const ChartSeries& series, int index) {
    return {series.keyAxis()->coordToPixel(index), series.valueAxis()->coordToPixel(series.yValuesGet().at(index))};
}

double distance(QPointF a, QPointF b) {
    return QLineF(a, b).length();
}

double segmentDistance(QPointF from, QPointF to, QPointF pixel) {
    const QPointF along = to - from;
    const double lengthSquared = QPointF::dotProduct(along, along);
    const double t = lengthSquared > 0 ? std::clamp(QPointF::dotProduct(pixel - from, along) / lengthSquared, 0.0, 1.0) : 0.0;
    return distance(from + t * along, pixel);
}

} // namespace

int chartNearestPoint(const ChartSeries& series, QPointF pixel) {
    const IndexRange points = visiblePoints(series);
    int nearest = -1;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (int i = points.first; i <= points.last; ++i) {
        if (std::isnan(series.yValuesGet().at(i))) {
            continue;
        }
        const double d = distance(pixelOf(series, i), pixel);
        if (d < nearestDistance) {
            nearest = i;
            nearestDistance = d;
        }
    }
    return nearest;
}

int chartSegmentPointAt(const ChartSeries& series, QPointF pixel, double tolerance) {
    const QVector<double>& y = series.yValuesGet();
    const IndexRange points = visiblePoints(series);
    // The segments reaching into the range from the points just outside it are drawn too.
    const int first = std::max(0, points.first - 1);
    const int last = std::min(series.countGet() - 1, points.last + 1);
    int hit = -1;
    double hitDistance = tolerance;
    for (int i = first; i < last; ++i) {
        if (std::isnan(y.at(i)) || std::isnan(y.at(i + 1))) {
            continue;
        }
        const QPointF from = pixelOf(series, i);
        const QPointF to = pixelOf(series, i + 1);
        const double d = segmentDistance(from, to, pixel);
        if (d <= hitDistance) {
            hit = distance(from, pixel) <= distance(to, pixel) ? i : i + 1;
            hitDistance = d;
        }
    }
    return hit;
}

} // namespace ui
