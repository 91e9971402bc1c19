#include "app/px420/px420DateTimeReformat.h"

#include "app/data/valuetexts/dateTimeTextConvert.h"
#include "app/data/valuetexts/dateTimeTextParse.h"
#include "app/data/valuetexts/dateTimeTexts.h"
#include "app/data/valuetexts/px420GridCompare.h"
#include "app/px420/px420ChartFill.h"
#include "framework/core/Exception.h"
#include "platform/ui/Chart.h"
#include "platform/ui/GridData.h"
#include "platform/ui/UiString.h"

#include <cstdint>

namespace {

bool dateReads(const OvString& date, std::int32_t format) {
    std::uint32_t year = 0;
    std::uint32_t month = 0;
    std::uint32_t day = 0;
    dateTextParse(date, format, year, month, day);
    return month != 0 && day != 0;
}

QString reformatted(const QString& text, dateTimeFormats shown, dateTimeFormats chosen) {
    return ui::qt(px420DateTimeTextReformat(ui::ov(text), shown, chosen));
}

} // namespace

OvString px420DateTimeTextReformat(const OvString& text, dateTimeFormats shown, dateTimeFormats chosen) {
    OvString date;
    OvString time;
    if ((shown.date == chosen.date && shown.time == chosen.time) || !dateTimeTextSplit(text, date, time)) {
        return text;
    }
    try {
        if (!dateReads(date, shown.date)) {
            return text;
        }
        return dateTimeTextJoin(dateTextConvert(date, shown.date, chosen.date),
                                timeTextConvert(time, shown.time, chosen.time));
    } catch (const Exception&) {
        return text;
    }
}

void px420DateTimeViewsReformat(ui::GridData& rows, ui::Chart& chart, dateTimeFormats shown, dateTimeFormats chosen) {
    if (rows.rowCountGet() <= 1) {
        return;
    }
    rows.beginUpdate();
    for (int row = 1; row < rows.rowCountGet(); ++row) {
        const QString cell = rows.cellGet(px420GridDateTimeColumn, row);
        rows.cellSet(px420GridDateTimeColumn, row, reformatted(cell, shown, chosen));
    }
    rows.endUpdate();
    ui::ChartSeries& activity = *chart.seriesGet(px420ChartActivitySeries);
    for (int point = 0; point < activity.countGet(); ++point) {
        activity.labelSet(point, reformatted(activity.labelGet(point), shown, chosen));
    }
    chart.redraw();
    rows.sort();
}
