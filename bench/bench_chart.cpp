// The chart of the instrument screens: 100,000 points on three series and three value axes, the
// first series labelling the bottom axis with dates, repainted after a pan, beside bare
// QCustomPlot drawing the same points with its default settings after the same range change, at
// the screens' 2-pixel lines and at 1-pixel ones, the same pen width on both sides. Ours should
// cost at most 1.2 times the bare one.

#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/ChartSeries.h"

#include "benchApplication.h"

#include <benchmark/benchmark.h>

#include <qcustomplot.h>

#include <QCoreApplication>

#include <cmath>

namespace {

constexpr int kPoints = 100000;
constexpr int kSeries = 3;
// In view: nine tenths of the points; each pan moves the view by a hundredth of them.
constexpr double kView = 90000;
constexpr double kPan = 1000;
constexpr int kWidth = 900;
constexpr int kHeight = 500;

double valueOf(int series, int k) {
    return 100 * (series + 1) + 40 * std::sin(k / (300.0 + 100 * series)) + (k * 7919 % 13);
}

QString labelOf(int k) {
    return QStringLiteral("%1.12.2026 %2:%3")
        .arg(1 + k / 1440 % 28, 2, 10, QLatin1Char('0'))
        .arg(k / 60 % 24, 2, 10, QLatin1Char('0'))
        .arg(k % 60, 2, 10, QLatin1Char('0'));
}

// Pans back and forth by the same step, so every round draws the same kind of view.
template <typename Plot, typename Repaint>
void panRepaint(benchmark::State& state, Plot& plot, QCPAxis* bottom, Repaint repaint) {
    plot.resize(kWidth, kHeight);
    plot.show();
    bottom->setRange(0, kView);
    repaint();
    QCoreApplication::processEvents();
    double step = kPan;
    for (auto _ : state) {
        bottom->setRange(bottom->range().lower + step, bottom->range().upper + step);
        step = -step;
        repaint();
        QCoreApplication::processEvents();
    }
}

// The chart as the instrument screens set it up, with their 2-pixel lines or with 1-pixel ones.
void chartPanRepaint(benchmark::State& state, double lineWidth) {
    benchApplicationMake();
    ui::Chart chart;
    chart.marginLeftSet(150);
    chart.marginRightSet(40);
    chart.autoRepaintSet(false);
    const QColor colors[kSeries] = {QColor(0xFF339933), QColor(0xFFFFA62B), QColor(0xFF7799D6)};
    for (int i = 0; i < kSeries; ++i) {
        ui::ChartAxis* axis = chart.customAxisAdd();
        axis->positionSet(50 * i - 100);
        axis->setLabel(QStringLiteral("Series %1").arg(i));
        axis->setRange(0, 100 * (i + 2));
        ui::ChartSeries* series = chart.seriesAdd(axis);
        series->lineWidthSet(lineWidth);
        series->colorSet(colors[i]);
        axis->colorSet(colors[i]);
    }
    chart.beginUpdate();
    for (int k = 0; k < kPoints; ++k) {
        for (int i = 0; i < kSeries; ++i) {
            chart.seriesGet(i)->add(valueOf(i, k), i == 0 ? labelOf(k) : QString());
        }
    }
    chart.endUpdate();
    panRepaint(state, chart, chart.bottomAxisGet(), [&] { chart.redraw(); });
}

// The same points on bare QCustomPlot, its settings left as they come but for the pen width,
// which both sides share so that the ratio measures the layer alone.
void barePanRepaint(benchmark::State& state, double lineWidth) {
    benchApplicationMake();
    QCustomPlot plot;
    QVector<double> keys(kPoints);
    for (int k = 0; k < kPoints; ++k) {
        keys[k] = k;
    }
    for (int i = 0; i < kSeries; ++i) {
        QVector<double> values(kPoints);
        for (int k = 0; k < kPoints; ++k) {
            values[k] = valueOf(i, k);
        }
        QCPGraph* graph = plot.addGraph();
        graph->setData(keys, values, true);
        QPen pen = graph->pen();
        pen.setWidthF(lineWidth);
        graph->setPen(pen);
    }
    plot.yAxis->setRange(0, 400);
    panRepaint(state, plot, plot.xAxis, [&] { plot.replot(); });
}

// The screens' 2-pixel lines.
void ChartPanRepaint(benchmark::State& state) {
    chartPanRepaint(state, 2);
}
BENCHMARK(ChartPanRepaint)->Unit(benchmark::kMillisecond);

void BareQCustomPlotPanRepaint(benchmark::State& state) {
    barePanRepaint(state, 2);
}
BENCHMARK(BareQCustomPlotPanRepaint)->Unit(benchmark::kMillisecond);

// 1-pixel lines, the bare plot's own width.
void ChartPanRepaintThinLines(benchmark::State& state) {
    chartPanRepaint(state, 1);
}
BENCHMARK(ChartPanRepaintThinLines)->Unit(benchmark::kMillisecond);

void BareQCustomPlotPanRepaintThinLines(benchmark::State& state) {
    barePanRepaint(state, 1);
}
BENCHMARK(BareQCustomPlotPanRepaintThinLines)->Unit(benchmark::kMillisecond);

} // namespace
