#include "app/px420/px420SeriesColors.h"

#include "platform/ui/ChartAxis.h"
#include "platform/ui/ChartSeries.h"

void px420SeriesColorSet(ui::ChartSeries& series, ovU32 color) {
    const QColor shown = QColor::fromRgba(color);
    series.colorSet(shown);
    if (auto* axis = qobject_cast<ui::ChartAxis*>(series.valueAxis())) {
        axis->colorSet(shown);
    }
}

ovU32 px420SeriesColorGet(const ui::ChartSeries& series) {
    return series.colorGet().rgba();
}
