// One live TelmoOne reading appended as the screen appends it (a table row put in its sorted
// place, a point in each of the three series, the time label, the axes fitted and the chart
// repainted) to a session of 86,400 readings, a day at one a second, beside the same append
// to a session of 1,000. The long session should cost at most ten times the short one: the
// cost must not grow with the session, as a sort of the whole table would make it. Both with
// the table sorted by number (as the screen starts) and by dose rate, descending (a user's
// sort, which puts new rows inside the table).

#include "app/devices/telmoOneLiveData.h"
#include "app/shell/chartAxisHelper.h"
#include "app/telmoone/telmoOneReadingAppend.h"
#include "app/telmoone/telmoOneTable.h"
#include "framework/datetime/OvCalendar.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/ChartSeries.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/UiString.h"

#include "benchApplication.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cmath>
#include <memory>

namespace {

constexpr dateTimeFormats formats{dateDayMonthYear, time24Hour};
constexpr telmoOneShownQuantities allShown{true, true, true};

telmoOneLiveData readingOf(int k) {
    telmoOneLiveData reading;
    reading.doseRate = 0.08 + 0.04 * std::sin(k / 97.0) + (k * 7919 % 13) / 1000.0;
    reading.dose = 1.0 + k / 3600.0;
    reading.cpm = static_cast<ovU32>(10 + k * 31 % 17);
    return reading;
}

OvDateTime timeOf(int k) {
    ovDT start = 0;
    ovDTCompose(start, 2026, 12, 15, 0, 0, 0, 0);
    return OvDateTime(start + static_cast<ovDT>(k) * 1000);
}

// The screen's table and chart in chart view, holding a session of readings.
struct Session {
    explicit Session(int readings, int sortColumn, ui::SortDirection direction) {
        chart.resize(900, 500);
        chart.marginLeftSet(150);
        chart.marginRightSet(40);
        for (int quantity = 0; quantity < telmoOneQuantityCount; ++quantity) {
            ui::ChartAxis* axis = chart.customAxisAdd();
            axis->positionSet(50 * quantity - 100);
            chart.seriesAdd(axis)->lineWidthSet(2);
        }
        chart.autoRepaintSet(false);
        chart.show();
        telmoOneGridClear(grid, allShown);
        telmoOneGridSortInstall(*grid.dataGet(), [] { return formats; });
        // Filled in bulk, as a file opens, rather than one reading at a time.
        ui::GridData& rows = *grid.dataGet();
        rows.beginUpdate();
        rows.rowCountSet(readings + 1);
        for (int k = 0; k < readings; ++k) {
            const telmoOneLiveData reading = readingOf(k);
            const QString time = ui::qt(timeTextFormat(timeOf(k), formats.time, true));
            const QStringList cells{QString::number(k + 1), ui::qt(dateTextFormat(timeOf(k), formats.date)), time,
                                    ui::qt(reading.doseRateNumberText()), ui::qt(reading.doseNumberText()),
                                    ui::qt(reading.cpmText())};
            for (int column = 0; column < telmoOneColumnCount; ++column) {
                rows.cellSet(column, k + 1, cells[column]);
            }
            chart.seriesGet(telmoOneDoseRate)->add(reading.doseRate, time);
            chart.seriesGet(telmoOneDose)->add(reading.dose);
            chart.seriesGet(telmoOneCpm)->add(reading.cpm);
        }
        rows.sortColumnSet(sortColumn);
        rows.sortDirectionSet(direction);
        rows.sort();
        rows.endUpdate();
        axes.horizontalRangeFit();
        axes.verticalRangeFit();
        QCoreApplication::processEvents();
    }

    ui::LiveGrid grid;
    ui::Chart chart;
    chartAxisHelper axes{chart};
};

void readingAppend(benchmark::State& state, int sortColumn, ui::SortDirection direction) {
    benchApplicationMake();
    const int readings = static_cast<int>(state.range(0));
    Session session(readings, sortColumn, direction);
    int k = readings;
    for (auto _ : state) {
        telmoOneReadingAppend({session.grid, session.chart, session.axes}, timeOf(k), readingOf(k), formats);
        ++k;
    }
    state.counters["rows"] = session.grid.dataGet()->rowCountGet() - 1;
}

void BM_ReadingAppendSortedByNumber(benchmark::State& state) {
    readingAppend(state, telmoOneNumberColumn, ui::SortDirection::Ascending);
}

void BM_ReadingAppendSortedByDoseRateDescending(benchmark::State& state) {
    readingAppend(state, telmoOneValueColumn(telmoOneDoseRate), ui::SortDirection::Descending);
}

// A few hundred appends: the short session grows by a fifth at most while it is measured.
BENCHMARK(BM_ReadingAppendSortedByNumber)->Arg(1000)->Arg(86400)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadingAppendSortedByDoseRateDescending)->Arg(1000)->Arg(86400)->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
