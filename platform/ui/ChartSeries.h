#pragma once
// A line series of the chart that keeps its own points and labels: point k has X = k, a value
// (NaN draws a gap) and a label for the bottom axis. The points reach the drawing only when the
// chart repaints, so a series is filled in bulk and read back without a redraw.
//
//   ChartSeries* activity = chart->seriesAdd(chart->customAxisAdd());
//   activity->add(412.5, u"15.12.2026 14:05"_qs);
//   activity->colorSet(QColor(0xFF339933));

#include <qcustomplot.h>

#include <QColor>
#include <QString>
#include <QVector>

namespace ui {

class Chart;

class ChartSeries : public QCPGraph {
    Q_OBJECT

public:
    // A series of the chart drawn against the chart's bottom axis and the given value axis;
    // the chart owns it.
    ChartSeries(Chart& chart, QCPAxis* valueAxis);

    // Appends a point with X = the count before it; returns that X.
    int add(double y, const QString& label = {});
    void clear();

    int countGet() const { return int(y_.size()); }
    // X of the last point; 0 for an empty series.
    double maxXValueGet() const;
    // The smallest and largest value among the points that have one; 0 when none has.
    double minYValueGet() const;
    double maxYValueGet() const;
    const QVector<double>& yValuesGet() const { return y_; }

    const QString& labelGet(int index) const { return labels_.at(index); }
    void labelSet(int index, const QString& label);
    // Whether any point has a non-empty label.
    bool hasLabels() const { return labelledCount_ > 0; }
    // Changes with every label written over or cleared, so that measured label widths can be kept.
    int labelsRevisionGet() const { return labelsRevision_; }

    // An inactive series is neither drawn nor hit nor labels the bottom axis.
    bool activeGet() const { return visible(); }
    void activeSet(bool active);

    QColor colorGet() const { return pen().color(); }
    void colorSet(const QColor& color);
    double lineWidthGet() const { return pen().widthF(); }
    void lineWidthSet(double width);

    // Hands the points to the drawing when they changed since it was last done: only the new
    // ones after appends, so that a long live series costs no more per point than a short one.
    void drawingDataUpdate();

private:
    // The chart told; with the points replaced, the drawing is handed them all next time.
    void changed();
    void pointsReplaced();

    Chart& chart_;
    QVector<double> y_;
    QVector<QString> labels_;
    int labelledCount_ = 0;
    int labelsRevision_;
    // Over the points with a value; NaN while there is none.
    double minY_;
    double maxY_;
    bool drawingStale_ = false;
    // The points the drawing holds, when it is not stale.
    int handedCount_ = 0;
};

} // namespace ui
