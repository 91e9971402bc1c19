#pragma once
// A value axis of the chart standing in its left margin, placed in pixels from the plot area's
// left edge (negative: to the left of it). No grid lines and no minor ticks; its range is set by
// code (setRange), its title is the QCPAxis label, its line the base pen.
//
//   ChartAxis* axis = chart->customAxisAdd();
//   axis->positionSet(-100);
//   axis->setLabel(tr("Rn activity"));
//   axis->colorSet(series->colorGet());

#include <qcustomplot.h>

namespace ui {

class ChartAxis : public QCPAxis {
    Q_OBJECT

public:
    // Made by Chart::customAxisAdd, which adds it to the plot area.
    explicit ChartAxis(QCPAxisRect* plotArea);

    int positionGet() const { return -offset(); }
    void positionSet(int pixels);

    // The colour of the axis line and of its title.
    void colorSet(const QColor& color);

    // How far the axis' drawing (ticks, tick labels, title) reaches out from its line, in pixels,
    // for its range as it is now: the ticks are picked again, not taken from the last drawing.
    int reachGet();
};

} // namespace ui
