// The series colours: each series, its value axis, its value tile's border and its colour
// square in one colour, and the main window's colour editor opened from the tile, the square or
// the value axis of a series.

#include "app/telmoone/TFrameTelmoOne.h"

#include "app/shell/TFrmMain.h"
#include "app/telmoone/telmoOneChart.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/ChartSeries.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/UiString.h"

#include <QCheckBox>

void TFrameTelmoOne::colorEditorsLink() {
    // The colour square lies inside its tile: a click on it is the tile's.
    const std::pair<ui::Rectangle*, ui::ChartSeries*> tiles[] = {
        {rActivity_, serActivity_}, {rDose_, serDose_}, {rCpm_, serCpm_}};
    for (const auto& [tile, series] : tiles) {
        ui::mouseEvents(tile)->onClick = [this, series = series] { seriesColorEdit(series); };
    }
    chart_->onClickAxis = [this](ui::ChartAxis* axis, double, double) {
        for (int quantity = 0; quantity < telmoOneQuantityCount; ++quantity) {
            if (chart_->seriesGet(quantity)->valueAxis() == axis) {
                seriesColorEdit(chart_->seriesGet(quantity));
                return;
            }
        }
    };
}

int TFrameTelmoOne::quantityOf(const ui::ChartSeries* series) const {
    const ui::ChartSeries* const all[] = {serActivity_, serDose_, serCpm_};
    for (int quantity = 0; quantity < telmoOneQuantityCount; ++quantity) {
        if (series != nullptr && all[quantity] == series) {
            return quantity;
        }
    }
    return -1;
}

OvString TFrameTelmoOne::seriesTitleGet(const ui::ChartSeries* series) const {
    const QCheckBox* const checks[] = {cbShowActivity_, cbShowDose_, cbShowCpm_};
    const int quantity = quantityOf(series);
    return quantity < 0 ? OvString(u" ") : ui::ov(checks[quantity]->text());
}

void TFrameTelmoOne::seriesColorEdit(ui::ChartSeries* series) {
    const int quantity = quantityOf(series);
    if (quantity < 0 || FrmMain == nullptr) {
        return;
    }
    ovU32 colour = series->colorGet().rgba();
    if (!FrmMain->chartColorEdit(seriesTitleGet(series), colour)) {
        return;
    }
    seriesColorSet(quantity, colour);
    chart_->redraw();
}

void TFrameTelmoOne::seriesColorSet(int quantity, ovU32 colour) {
    const QColor opaque = QColor::fromRgba(telmoOneSeriesColorApply(*chart_, quantity, colour));
    const std::pair<ui::Rectangle*, ui::Rectangle*> tiles[] = {
        {rActivity_, rColorAct_}, {rDose_, rColorDose_}, {rCpm_, rColorCpm_}};
    const auto& [tile, square] = tiles[quantity];
    tile->strokeSet(opaque, 2);
    square->fillSet(opaque);
}
