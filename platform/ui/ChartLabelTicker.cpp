#include "platform/ui/ChartLabelTicker.h"

#include "platform/ui/Chart.h"
#include "platform/ui/ChartSeries.h"

#include <QFontMetricsF>

#include <cmath>
#include <limits>

namespace ui {

QVector<int> chartLabelsPick(int first, int last, const std::function<double(int)>& centreAt,
                             const std::function<double(int)>& widthAt, double gap) {
    QVector<int> kept;
    double lastRight = -std::numeric_limits<double>::infinity();
    for (int i = first; i <= last; ++i) {
        const double centre = centreAt(i);
        // NaN stands for no label. A label reaches left of its centre, so one centred too close
        // is skipped unmeasured.
        if (std::isnan(centre) || centre < lastRight + gap) {
            continue;
        }
        const double halfWidth = widthAt(i) / 2;
        if (centre - halfWidth < lastRight + gap) {
            continue;
        }
        kept.append(i);
        lastRight = centre + halfWidth;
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
    const QVector<int> kept = chartLabelsPick(
        first, last, [&](int i) { return series->labelGet(i).isEmpty() ? NAN : axis.coordToPixel(i); },
        [&](int i) {
            double& width = widths_[i];
            if (std::isnan(width)) {
                width = metrics.horizontalAdvance(series->labelGet(i));
            }
            return width;
        }, kGap);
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
    widths_.resize(series.countGet(), std::numeric_limits<double>::quiet_NaN());
}

} // namespace ui
