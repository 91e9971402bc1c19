#pragma once
// The bottom axis' ticks from the points' labels: the labels of the first active series that
// holds any, at their X, left to right, each skipped that would come too close to the last one
// kept; plain numbers when no active series holds labels. The grid lines follow the ticks.

#include <qcustomplot.h>

#include <QFont>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

class Chart;
class ChartSeries;

// Points first..last standing left to right, pixelsPerPoint apart from firstPixel on.
struct ChartLabelRow {
    int first;
    int last;
    double firstPixel;
    double pixelsPerPoint;
};

// Picks labels left to right: the label of point i stands centred at its point and is widthAt(i)
// wide (NaN: the point has none); one whose left edge comes within the gap of the right edge of
// the last one kept is skipped. widthAt is asked only for labels that may stay. A template, so
// that the tens of thousands of asks of a dense row cost no call each.
template <typename WidthAt>
QVector<int> chartLabelsPick(const ChartLabelRow& row, const WidthAt& widthAt, double gap) {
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

class ChartLabelTicker : public QCPAxisTicker {
public:
    explicit ChartLabelTicker(const Chart& chart);

    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision, QVector<double>& ticks,
                  QVector<double>* subTicks, QVector<QString>* tickLabels) override;

    // Free space between two labels, in pixels.
    static constexpr double kGap = 8;

private:
    // Keeps the measured widths while the series, its labels and the font stay the same.
    void widthsFor(const ChartSeries& series, const QFont& font);

    const Chart& chart_;
    // Widths of the labels of one series in one font, measured on first need (NaN until then).
    QVector<double> widths_;
    const ChartSeries* measuredSeries_ = nullptr;
    int measuredRevision_ = -1;
    QFont measuredFont_;
};

} // namespace ui
