#pragma once
// The bottom axis' ticks from the points' labels: the labels of the first active series that
// holds any, at their X, left to right, each skipped that would come too close to the last one
// kept; plain numbers when no active series holds labels. The grid lines follow the ticks.

#include <qcustomplot.h>

#include <QFont>
#include <QVector>

#include <functional>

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
// the last one kept is skipped. widthAt is asked only for labels that may stay.
QVector<int> chartLabelsPick(const ChartLabelRow& row, const std::function<double(int)>& widthAt, double gap);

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
