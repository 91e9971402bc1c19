// The PX420 table's sort by start time: 100,000 rows of six cells in the live grid's data,
// sorted by the date column through the grid (blanks apart, the custom comparison asked
// through its handler, rows moved whole), beside std::stable_sort of the same rows with the
// same comparison. The grid should cost at most twice the bare sort.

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

using Row = std::vector<QString>;

// The data rows of a series measured every ten minutes, in an order of no use to the sort.
const std::vector<Row>& scrambledRows() {
    static const std::vector<Row> rows = [] {
        ovDT start = 0;
        ovDTCompose(start, 2025, 1, 1, 0, 0, 0, 0);
        std::vector<Row> made;
        made.reserve(rowCount);
        for (int point = 0; point < rowCount; ++point) {
            const OvDateTime at(start + static_cast<ovDT>(point) * 600000);
            const QString date = ui::qt(dateTimeTextJoin(dateTextFormat(at, formats.date), timeTextFormat(at, formats.time, false)));
            made.push_back({QString::number(point + 1), date, QStringLiteral("0:10"), QString::number(20 + point % 900),
                            QStringLiteral("21.5"), QStringLiteral("45")});
        }
        std::shuffle(made.begin(), made.end(), std::mt19937(42));
        return made;
    }();
    return rows;
}

void gridFill(ui::GridData& data) {
    data.beginUpdate();
    data.rowCountSet(rowCount + 1);
    const std::vector<Row>& rows = scrambledRows();
    for (int row = 1; row <= rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            data.cellSet(column, row, rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)]);
        }
    }
    data.endUpdate();
}

// The comparison as the screen hands it to the grid.
ui::CustomCompare px420Compare(const int& rows, const int& sortColumn) {
    return [&rows, &sortColumn](const QString& first, const QString& second, int& res) {
        px420GridTextsCompare({rows, sortColumn, formats}, ui::ov(first), ui::ov(second), res);
    };
}

void GridSortByDate(benchmark::State& state) {
    ui::GridData data;
    data.columnCountSet(columnCount);
    data.sortFormatSet(px420GridDateTimeColumn, ui::SortFormat::Custom);
    data.sortColumnSet(px420GridDateTimeColumn);
    const int rows = rowCount + 1;
    const int sortColumn = px420GridDateTimeColumn;
    data.onCustomCompare = px420Compare(rows, sortColumn);
    for (auto _ : state) {
        state.PauseTiming();
        gridFill(data);
        state.ResumeTiming();
        data.sort();
    }
    state.counters["rows"] = rowCount;
}
BENCHMARK(GridSortByDate)->Unit(benchmark::kMillisecond);

void StableSortByDate(benchmark::State& state) {
    const int rows = rowCount + 1;
    const int sortColumn = px420GridDateTimeColumn;
    const ui::CustomCompare compare = px420Compare(rows, sortColumn);
    const auto column = static_cast<std::size_t>(px420GridDateTimeColumn);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Row> sorted = scrambledRows();
        state.ResumeTiming();
        std::stable_sort(sorted.begin(), sorted.end(), [&](const Row& first, const Row& second) {
            int res = 0;
            compare(first[column], second[column], res);
            return res < 0;
        });
        benchmark::DoNotOptimize(sorted.data());
        state.PauseTiming();
        sorted = {};
        state.ResumeTiming();
    }
    state.counters["rows"] = rowCount;
}
BENCHMARK(StableSortByDate)->Unit(benchmark::kMillisecond);

} // namespace
