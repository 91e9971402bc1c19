#include "app/telmoone/telmoOneTableFiles.h"

#include "app/data/files/dataFileBoxes.h"
#include "app/data/files/dataFileDialog.h"
#include "app/data/files/dataFileFlows.h"
#include "app/shell/readingOrder.h"
#include "app/telmoone/telmoOneChart.h"
#include "app/telmoone/telmoOneLabels.h"
#include "app/telmoone/telmoOneTable.h"
#include "framework/core/OvLocale.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartSeries.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/UiString.h"

#include <charconv>
#include <string>
#include <utility>
#include <vector>

namespace {

// A value cell as the file holds it, '.' the decimal point.
double valueOf(const OvString& text) {
    return OvString::toDouble(text, OvLocale::defaultGet());
}

// The whole text one decimal number, as the table writes them ("0.12", "31", "-1.5e-3"): no
// blanks, no trailing units ("0.5x") and nothing the reader of a leading number would skip.
bool isNumber(const OvString& text) {
    std::string ascii;
    for (const char16_t unit : text.view()) {
        const bool allowed = (unit >= u'0' && unit <= u'9') || unit == u'.' || unit == u'-' || unit == u'+' ||
                             unit == u'e' || unit == u'E';
        if (!allowed) {
            return false;
        }
        ascii += static_cast<char>(unit);
    }
    double value = 0;
    const char* end = ascii.data() + ascii.size();
    const auto [stop, error] = std::from_chars(ascii.data(), end, value);
    return !ascii.empty() && error == std::errc() && stop == end;
}

const OvString& cellOf(const textTable& table, std::size_t row, int column) {
    return table.cells[row * telmoOneColumnCount + static_cast<std::size_t>(column)];
}

void gridRowsFill(ui::GridData& rows, const textTable& table, std::size_t rowCount) {
    rows.rowCountSet(static_cast<int>(rowCount) + 1);
    for (std::size_t row = 0; row < rowCount; ++row) {
        for (int column = 0; column < telmoOneColumnCount; ++column) {
            rows.cellSet(column, static_cast<int>(row) + 1, ui::qt(cellOf(table, row, column)));
        }
    }
}

// In the order the readings were taken: a file keeps the rows in the order the table showed.
void chartPointsFill(ui::Chart& chart, const textTable& table, std::size_t rowCount, int labelled) {
    const std::vector<int> rows = rowsInReadingOrder(static_cast<int>(rowCount), [&table](int row) {
        return ui::qt(cellOf(table, static_cast<std::size_t>(row), telmoOneNumberColumn));
    });
    chart.beginUpdate();
    for (int quantity = 0; quantity < telmoOneQuantityCount; ++quantity) {
        ui::ChartSeries& series = *chart.seriesGet(quantity);
        for (const int index : rows) {
            const auto row = static_cast<std::size_t>(index);
            const QString label = quantity == labelled ? ui::qt(cellOf(table, row, telmoOneTimeColumn)) : QString();
            series.add(valueOf(cellOf(table, row, telmoOneValueColumn(quantity))), label);
        }
    }
    chart.endUpdate();
}

} // namespace

OvString telmoOneSuggestedFileNameGet(const OvDateTime& now, dateTimeFormats formats) {
    return suggestedFileNameGet(u"TELMOOne", now, formats);
}

bool telmoOneTableSave(const ui::GridData& rows, const telmoOneSaveRequest& request) {
    if (rows.rowCountGet() <= 1) {
        return false;
    }
    dataFileDialog dialog(dataFileTypeTelmoOne);
    dialog.suggestedName = request.suggestedName;
    dialog.localeSet(request.language);
    const std::int32_t kind = dialog.saveDialogRun(fileKindMaskAll, fileKindData);
    if (kind == fileKindNone) {
        return false;
    }
    return dataFileWriteTold(dialog, telmoOneGridTableGet(rows, kind == fileKindData, request.formats), request.serial, kind);
}

bool telmoOneTableValid(const textTable& table) {
    const std::size_t cellCount = table.cells.size();
    // Every row of the file its six cells: rows of twelve would pass a count of cells alone.
    if (cellCount == 0 || table.columns != telmoOneColumnCount ||
        cellCount != static_cast<std::size_t>(table.rows) * telmoOneColumnCount) {
        return false;
    }
    for (std::size_t row = 0; row < cellCount / telmoOneColumnCount; ++row) {
        for (int quantity = 0; quantity < telmoOneQuantityCount; ++quantity) {
            if (!isNumber(cellOf(table, row, telmoOneValueColumn(quantity)))) {
                return false;
            }
        }
    }
    return true;
}

bool telmoOneTableFileChoose(textTable& table, OvString& serial, dataFileOpenStart* start) {
    textTable read;
    OvString fileSerial;
    if (!dataFileOfTypeChoose(dataFileTypeTelmoOne, read, fileSerial, start)) {
        return false;
    }
    if (!telmoOneTableValid(read)) {
        dataFileIncorrectTell();
        return false;
    }
    table = std::move(read);
    serial = fileSerial;
    return true;
}

bool telmoOneTableShow(const telmoOneSessionView& view, const textTable& table, const telmoOneShownQuantities& shown) {
    if (!telmoOneTableValid(table)) {
        dataFileIncorrectTell();
        return false;
    }
    const std::size_t rowCount = table.cells.size() / telmoOneColumnCount;
    ui::GridData& rows = *view.grid.dataGet();
    telmoOneGridClear(view.grid, shown);
    view.grid.beginUpdate();
    gridRowsFill(rows, table, rowCount);
    // The labels go where the first reading's would: no series holds any after the clear.
    telmoOneChartClear(view.chart);
    chartPointsFill(view.chart, table, rowCount, telmoOneLabelSeriesIndexGet(view.chart, rows));
    rows.sortColumnSet(telmoOneNumberColumn);
    rows.sortDirectionSet(ui::SortDirection::Ascending);
    rows.sort();
    view.grid.endUpdate();
    telmoOneZoomUndo(view.chart, view.axes);
    return true;
}
