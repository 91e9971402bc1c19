#include "platform/ui/ChartLabelTicker.h"

#include "platform/ui/Chart.h"
#include "platform/ui/ChartSeries.h"

#include <QFontMetricsF>

#include <cmath>
#include <limits>

namespace ui {

namespace {

// The width of a point without a label, and of a label not measured yet.
constexpr double kNoLabel = std::numeric_limits<double>::quiet_NaN();
constexpr double kUnmeasured = -1;

} // namespace

QVector<int> chartLabelsPick(const ChartLabelRow& row, const std::function<double(int)>& widthAt, double gap) {
    QVector<int> kept;
    double bound = -std::numeric_limits<double>::infinity();
    int i = row.first;
    while (i <= row.last) {
        const double centre = row.firstPixel + (i - row.first) * row.pixelsPerPoint;
        // A label reaches left of its centre, so the points centred short of the bound are
        // passed over unmeasured.
        if (centre < bound) {
            const int boundPoint = row.pixelsPerPoint > 0
                                       ? row.first + int(std::ceil((bound - row.firstPixel) / row.pixelsPerPoint))
                                       : i;
            i = std::max(i + 1, boundPoint);
            continue;
        }
        const double halfWidth = widthAt(i) / 2;
        if (!std::isnan(halfWidth) && centre - halfWidth >= bound) {
            kept.append(i);
            bound = centre + halfWidth + gap;
        }
        ++i;
    }
    return kept;
}

ChartLabelTicker::ChartLabelTicker(const Chart& chart) : chart_(chart) {}

void ChartLabelTicker::generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                                QVector<double>& ticks, QVector<double>* subTicks, QVector<QString>* tickLabels) {
    const ChartSeries* series = chart_.labelSeriesGet();
    if (series == nullptr) {
        QCPAxisTicker::generate(range, locale, formatChar, precision, ticks, subTicks, tickLabels);
        return;
    }
    const QCPAxis& axis = *series->keyAxis();
    widthsFor(*series, axis.tickLabelFont());
    const QFontMetricsF metrics(axis.tickLabelFont());
    const int first = std::max(0, int(std::ceil(range.lower)));
    const int last = std::min(series->countGet() - 1, int(std::floor(range.upper)));
    const ChartLabelRow row{first, last, axis.coordToPixel(first), axis.coordToPixel(first + 1) - axis.coordToPixel(first)};
    const QVector<int> kept = chartLabelsPick(
        row,
        [&](int i) {
            double& width = widths_[i];
            if (width == kUnmeasured) {
                const QString& label = series->labelGet(i);
                width = label.isEmpty() ? kNoLabel : metrics.horizontalAdvance(label);
            }
            return width;
        },
        kGap);
    ticks.clear();
    if (subTicks != nullptr) {
        subTicks->clear();
    }
    if (tickLabels != nullptr) {
        tickLabels->clear();
    }
    for (const int i : kept) {
        ticks.append(i);
        if (tickLabels != nullptr) {
            tickLabels->append(series->labelGet(i));
        }
    }
}

void ChartLabelTicker::widthsFor(const ChartSeries& series, const QFont& font) {
    if (&series != measuredSeries_ || series.labelsRevisionGet() != measuredRevision_ || font != measuredFont_) {
        widths_.clear();
        measuredSeries_ = &series;
        measuredRevision_ = series.labelsRevisionGet();
        measuredFont_ = font;
    }
    widths_.resize(series.countGet(), kUnmeasured);
}

} // namespace ui
