// The gallery's page of the measurement chart: three series on three value axes in the left
// margin, laid out as the instrument screens lay theirs out, with dates along the bottom axis,
// an invalid point as a gap and negative temperatures, as chart-three-axes.png.

#include "tools/ui-gallery/galleryPages.h"

#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/ChartSeries.h"
#include "platform/ui/ColorLineTool.h"

#include <QDir>

#include <cmath>
#include <limits>

namespace {

constexpr int kPoints = 48;

QFont pointSized(QFont font, double points) {
    font.setFamily(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    return font;
}

double valueAt(int series, int k) {
    switch (series) {
    case 0:
        return k == 30 ? std::numeric_limits<double>::quiet_NaN() : 420 + 180 * std::sin(k / 6.0);
    case 1:
        return -4 + 7 * std::cos(k / 9.0);
    default:
        return 55 + 15 * std::sin(k / 4.0);
    }
}

} // namespace

void chartPage(const QDir& folder) {
    ui::Chart chart;
    chart.resize(760, 420);
    chart.marginLeftSet(150);
    chart.marginRightSet(40);
    chart.autoRepaintSet(false);
    const char* titles[] = {"Rn activity [Bq/m³]", "Temperature [°C]", "Humidity [%]"};
    const QColor colors[] = {QColor(0xFF339933), QColor(0xFFFFA62B), QColor(0xFF7799D6)};
    const QCPRange ranges[] = {{0, 660}, {-12, 6}, {0, 80}};
    chart.bottomAxisGet()->setTickLabelFont(pointSized(chart.font(), 9.75));
    chart.bottomAxisGet()->setTickLabelColor(Qt::gray);
    for (int i = 0; i < 3; ++i) {
        ui::ChartAxis* axis = chart.customAxisAdd();
        axis->positionSet(50 * i - 100);
        axis->setLabel(QString::fromUtf8(titles[i]));
        axis->setLabelFont(pointSized(chart.font(), 13));
        axis->setTickLabelFont(pointSized(chart.font(), 9.75));
        axis->setTickLabelColor(Qt::gray);
        axis->setRange(ranges[i]);
        axis->colorSet(colors[i]);
        ui::ChartSeries* series = chart.seriesAdd(axis);
        series->lineWidthSet(2);
        series->colorSet(colors[i]);
    }
    for (int k = 0; k < kPoints; ++k) {
        const QString label = QStringLiteral("%1.12.2026 %2:00").arg(1 + k / 24, 2, 10, QLatin1Char('0')).arg(k % 24, 2, 10, QLatin1Char('0'));
        for (int i = 0; i < 3; ++i) {
            chart.seriesGet(i)->add(valueAt(i, k), i == 0 ? label : QString());
        }
    }
    auto* freezing = new ui::ColorLineTool(chart, chart.customAxisGet(1));
    freezing->setPen(QPen(QColor(0xFFFFA62B), 1, Qt::DotLine, Qt::RoundCap));
    chart.bottomAxisGet()->setRange(0, kPoints - 1);
    chart.show();
    chart.redraw();
    chart.grab().save(folder.filePath(QStringLiteral("chart-three-axes.png")));
}
