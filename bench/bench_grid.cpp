// The tables' sort: 100,000 rows of six cells in the live grid's data, sorted through the grid
// (blanks apart, each text read once into its key, rows moved whole), beside std::stable_sort
// of 100,000 precomputed 64-bit keys. Every sortable column of both screens should cost at
// most three times the bare key sort: GridSortByDate beside KeySort100k, then the PX420
// columns (GridSortPx420/column) and the TelmoOne columns (GridSortTelmoOne/column).

#include "app/data/valuetexts/dateTimeTextParse.h"
#include "app/data/valuetexts/dateTimeTexts.h"
#include "app/data/valuetexts/px420GridCompare.h"
#include "framework/datetime/OvCalendar.h"
#include "platform/ui/GridData.h"
#include "platform/ui/UiString.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int rowCount = 100000;
constexpr int columnCount = 6;
constexpr dateTimeFormats formats{dateDayMonthYear, time24Hour};
// The TelmoOne table's date and time columns.
constexpr int dateColumn = 1;
constexpr int timeColumn = 2;

using Row = std::vector<QString>;

OvDateTime pointTime(int point) {
    ovDT start = 0;
    ovDTCompose(start, 2025, 1, 1, 0, 0, 0, 0);
    return OvDateTime(start + static_cast<ovDT>(point) * 600000);
}

// Rows of a series measured every ten minutes, in an order of no use to the sort.
std::vector<Row> scrambled(std::vector<Row> rows) {
    std::shuffle(rows.begin(), rows.end(), std::mt19937(42));
    return rows;
}

const std::vector<Row>& px420Rows() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> made;
        made.reserve(rowCount);
        for (int point = 0; point < rowCount; ++point) {
            const OvDateTime at = pointTime(point);
            const QString date = ui::qt(dateTimeTextJoin(dateTextFormat(at, formats.date), timeTextFormat(at, formats.time, false)));
            const QString activity = point % 50 == 0 ? QStringLiteral("< 30") : QString::number(20 + point % 900);
            made.push_back({QString::number(point + 1), date, QStringLiteral("%1:00").arg(1 + point % 24), activity,
                            QString::number(18.0 + point % 70 / 10.0, 'f', 1), QString::number(30 + point % 40)});
        }
        return scrambled(std::move(made));
    }();
    return rows;
}

const std::vector<Row>& telmoOneRows() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> made;
        made.reserve(rowCount);
        for (int point = 0; point < rowCount; ++point) {
            const OvDateTime at = pointTime(point);
            made.push_back({QString::number(point + 1), ui::qt(dateTextFormat(at, formats.date)),
                            ui::qt(timeTextFormat(at, formats.time, true)), QString::number(0.1 + point % 37 / 100.0, 'f', 2),
                            QString::number(point / 1000.0, 'f', 3), QString::number(10 + point % 60)});
        }
        return scrambled(std::move(made));
    }();
    return rows;
}

void gridFill(ui::GridData& data, const std::vector<Row>& rows) {
    data.beginUpdate();
    data.rowCountSet(rowCount + 1);
    for (int row = 1; row <= rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            data.cellSet(column, row, rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)]);
        }
    }
    data.endUpdate();
}

// Writing every cell of the table, as a screen fills it: what the sorts' layout costs the writes.
void GridFill(benchmark::State& state) {
    ui::GridData data;
    data.columnCountSet(columnCount);
    for (auto _ : state) {
        gridFill(data, px420Rows());
    }
    state.counters["cells"] = rowCount * columnCount;
}
BENCHMARK(GridFill)->Unit(benchmark::kMillisecond);

void gridSort(benchmark::State& state, ui::GridData& data, const std::vector<Row>& rows, int column) {
    data.sortColumnSet(column);
    for (auto _ : state) {
        state.PauseTiming();
        gridFill(data, rows);
        state.ResumeTiming();
        data.sort();
    }
    state.counters["rows"] = rowCount;
}

void px420GridSort(benchmark::State& state, int column) {
    ui::GridData data;
    data.columnCountSet(columnCount);
    data.sortFormatSet(px420GridDateTimeColumn, ui::SortFormat::Custom);
    data.sortFormatSet(px420GridActivityColumn, ui::SortFormat::Custom);
    // As the PX420 screen installs its keys.
    data.onSortKeyGet = [](int column) -> ui::SortKey {
        return [column](std::u16string_view text) { return px420GridTextKey(column, formats, text); };
    };
    gridSort(state, data, px420Rows(), column);
}

void KeySort100k(benchmark::State& state) {
    std::vector<std::uint64_t> keys;
    keys.reserve(rowCount);
    for (const Row& row : px420Rows()) {
        keys.push_back(dateTimeTextKey(ui::ov(row[px420GridDateTimeColumn]).view(), formats));
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::uint64_t> sorted = keys;
        state.ResumeTiming();
        std::stable_sort(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted.data());
    }
    state.counters["rows"] = rowCount;
}
BENCHMARK(KeySort100k)->Unit(benchmark::kMillisecond);

void GridSortByDate(benchmark::State& state) {
    px420GridSort(state, px420GridDateTimeColumn);
}
BENCHMARK(GridSortByDate)->Unit(benchmark::kMillisecond);

void GridSortPx420(benchmark::State& state) {
    px420GridSort(state, static_cast<int>(state.range(0)));
}
BENCHMARK(GridSortPx420)->DenseRange(0, columnCount - 1)->Unit(benchmark::kMillisecond);

void GridSortTelmoOne(benchmark::State& state) {
    ui::GridData data;
    data.columnCountSet(columnCount);
    data.sortFormatSet(dateColumn, ui::SortFormat::Custom);
    data.sortFormatSet(timeColumn, ui::SortFormat::Custom);
    // As the TelmoOne screen installs its keys.
    data.onSortKeyGet = [](int column) -> ui::SortKey {
        return [column](std::u16string_view text) {
            return column == dateColumn ? dateTextKey(text, formats.date) : timeTextKey(text, formats.time);
        };
    };
    gridSort(state, data, telmoOneRows(), static_cast<int>(state.range(0)));
}
BENCHMARK(GridSortTelmoOne)->DenseRange(0, columnCount - 1)->Unit(benchmark::kMillisecond);

} // namespace
