#include "app/telmoone/telmoOneDateTimeReformat.h"

#include "app/data/valuetexts/dateTimeTextConvert.h"
#include "app/shell/chartAxisHelper.h"
#include "app/telmoone/telmoOneLabels.h"
#include "app/telmoone/telmoOneQuantities.h"
#include "framework/core/Exception.h"
#include "platform/ui/GridData.h"
#include "platform/ui/UiString.h"

namespace {

using textConvert = OvString (*)(const OvString&, std::int32_t, std::int32_t);

void columnReformat(ui::GridData& rows, int column, textConvert convert, std::int32_t shown, std::int32_t chosen) {
    rows.beginUpdate();
    for (int row = 1; row < rows.rowCountGet(); ++row) {
        rows.cellSet(column, row, ui::qt(convert(ui::ov(rows.cellGet(column, row)), shown, chosen)));
    }
    rows.endUpdate();
}

} // namespace

OvString telmoOneTimeReformat(const OvString& text, std::int32_t shownFormat, std::int32_t chosenFormat) {
    if (text.empty() || shownFormat == chosenFormat) {
        return text;
    }
    try {
        return timeTextConvert(text, shownFormat, chosenFormat);
    } catch (const Exception&) {
        return text;
    }
}

void telmoOneGridDatesReformat(ui::GridData& rows, std::int32_t shownFormat, std::int32_t chosenFormat) {
    columnReformat(rows, telmoOneDateColumn, dateTextConvert, shownFormat, chosenFormat);
}

void telmoOneGridTimesReformat(ui::GridData& rows, ui::Chart& chart, chartAxisHelper& axes,
                               std::int32_t shownFormat, std::int32_t chosenFormat) {
    if (rows.rowCountGet() <= 1) {
        return;
    }
    columnReformat(rows, telmoOneTimeColumn, telmoOneTimeReformat, shownFormat, chosenFormat);
    telmoOneLabelsReformat(chart, shownFormat, chosenFormat);
    axes.horizontalRangeFit();
    axes.verticalRangeFit();
}
