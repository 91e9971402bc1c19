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
    // Detached once here rather than checked at each of the row's asks.
    double* const widths = widths_.data();
    const QVector<int> kept = chartLabelsPick(
        row,
        [&](int i) {
            double& width = widths[i];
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
