#include "app/telmoone/telmoOneTable.h"

#include "app/data/valuetexts/dateTimeTextConvert.h"
#include "app/data/valuetexts/dateTimeTextParse.h"
#include "app/devices/telmoOneLiveData.h"
#include "app/telmoone/telmoOneDateTimeReformat.h"
#include "app/telmoone/telmoOneSeriesView.h"
#include "framework/core/OvLocale.h"
#include "framework/gui/OvStringI18n.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/UiString.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<int, telmoOneColumnCount> columnWidths{56, 86, 94, 150, 126, 90};

OvString translated(const char16_t* source) {
    return OvStringI18n::instanceGet().translationGet(source, OvString::null());
}

OvString unitOf(int quantity) {
    switch (quantity) {
    case telmoOneDoseRate:
        return telmoOneLiveData::doseRateUnitText();
    case telmoOneDose:
        return telmoOneLiveData::doseUnitText();
    default:
        return telmoOneLiveData::cpmUnitText();
    }
}

void valueColumnsShow(ui::LiveGrid& grid) {
    for (int quantity = 0; quantity < telmoOneQuantityCount; ++quantity) {
        grid.columnUnhide(telmoOneValueColumn(quantity));
    }
}

void headerTextsSet(ui::GridData& rows) {
    rows.cellSet(telmoOneNumberColumn, 0, QStringLiteral("№"));
    rows.cellSet(telmoOneDateColumn, 0, ui::qt(translated(u"Date")));
    rows.cellSet(telmoOneTimeColumn, 0, ui::qt(translated(u"Time")));
    for (int quantity = 0; quantity < telmoOneQuantityCount; ++quantity) {
        const OvString header = OvString::format(OvLocale::defaultGet(), u"%s [%s]",
                                                 OvVariant(telmoOneQuantityCaption(quantity)), OvVariant(unitOf(quantity)));
        rows.cellSet(telmoOneValueColumn(quantity), 0, ui::qt(header));
    }
}

std::uint64_t textKey(std::u16string_view text, int column, dateTimeFormats formats) {
    if (column == telmoOneTimeColumn) {
        return timeTextKey(text, formats.time);
    }
    if (column == telmoOneDateColumn) {
        return dateTextKey(text, formats.date);
    }
    return 0;
}

} // namespace

OvString telmoOneQuantityCaption(int quantity) {
    switch (quantity) {
    case telmoOneDoseRate:
        return translated(u"Ambient Dose");
    case telmoOneDose:
        return translated(u"Accumulated");
    default:
        return translated(u"CPM");
    }
}

void telmoOneGridHeadersSet(ui::LiveGrid& grid, const telmoOneShownQuantities& shown) {
    valueColumnsShow(grid);
    headerTextsSet(*grid.dataGet());
    telmoOneValueColumnsHide(grid, shown);
}

void telmoOneGridClear(ui::LiveGrid& grid, const telmoOneShownQuantities& shown) {
    ui::GridData& rows = *grid.dataGet();
    grid.beginUpdate();
    valueColumnsShow(grid);
    rows.columnCountSet(telmoOneColumnCount);
    rows.rowCountSet(1);
    headerTextsSet(rows);
    // Set while shown, so that a hidden column has its width when it is shown again.
    for (int column = 0; column < telmoOneColumnCount; ++column) {
        grid.columnWidthSet(column, columnWidths[static_cast<std::size_t>(column)]);
    }
    rows.sortFormatSet(telmoOneDateColumn, ui::SortFormat::Custom);
    rows.sortFormatSet(telmoOneTimeColumn, ui::SortFormat::Custom);
    telmoOneValueColumnsHide(grid, shown);
    grid.endUpdate();
}

void telmoOneGridSortInstall(ui::GridData& rows, std::function<dateTimeFormats()> shownFormats) {
    rows.onSortKeyGet = [shownFormats = std::move(shownFormats)](int column) -> ui::SortKey {
        return [column, formats = shownFormats()](std::u16string_view text) { return textKey(text, column, formats); };
    };
}

textTable telmoOneGridTableGet(const ui::GridData& rows, bool nativeForm, dateTimeFormats shown) {
    textTable table;
    table.columns = telmoOneColumnCount;
    for (int row = nativeForm ? 1 : 0; row < rows.rowCountGet(); ++row) {
        for (int column = 0; column < telmoOneColumnCount; ++column) {
            OvString text = ui::ov(rows.cellGet(column, row));
            if (nativeForm && column == telmoOneDateColumn) {
                text = dateTextConvert(text, shown.date, dateDayMonthYear);
            } else if (nativeForm && column == telmoOneTimeColumn) {
                text = telmoOneTimeReformat(text, shown.time, time24Hour);
            }
            table.cells.push_back(std::move(text));
        }
        ++table.rows;
    }
    return table;
}
