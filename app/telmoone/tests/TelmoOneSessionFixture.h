#pragma once
// The TelmoOne screen's table and chart as its form and constructor lay them out, without the
// form: the chart's three series on their value axes, the table cleared to its header row with
// its date and time comparison, every quantity shown, formats 0. Readings are appended as the
// screen appends them.

#include "app/devices/telmoOneLiveData.h"
#include "app/shell/chartAxisHelper.h"
#include "app/telmoone/telmoOneReadingAppend.h"
#include "app/telmoone/telmoOneTable.h"
#include "framework/datetime/OvCalendar.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/UiString.h"
#include "platform/ui/tests/ChartFixture.h"

#include <QStringList>

#include <vector>

namespace telmoonetest {

inline constexpr telmoOneShownQuantities allShown{true, true, true};

// One reading as the instrument gives it, at a time of the 15th of December 2026.
struct Reading {
    int hour;
    int minute;
    int second;
    double doseRate;
    double dose;
    ovU32 cpm;
};

inline OvDateTime timeOf(const Reading& reading) {
    ovDT at = 0;
    ovDTCompose(at, 2026, 12, 15, reading.hour, reading.minute, reading.second, 0);
    return OvDateTime(at);
}

// Its time as the table and the labels show it.
inline QString timeText(const Reading& reading, std::int32_t timeFormat) {
    return ui::qt(timeTextFormat(timeOf(reading), timeFormat, true));
}

class SessionFixture : public ChartFixture {
protected:
    SessionFixture() {
        grid_.dataGet()->columnCountSet(telmoOneColumnCount);
        telmoOneGridClear(grid_, allShown);
        telmoOneGridSortInstall(rows(), [this] { return formats_; });
    }

    ui::GridData& rows() { return *grid_.dataGet(); }
    telmoOneSessionView view() { return {grid_, chart_, axes_}; }

    void append(const Reading& reading) {
        telmoOneLiveData data;
        data.doseRate = reading.doseRate;
        data.dose = reading.dose;
        data.cpm = reading.cpm;
        telmoOneReadingAppend(view(), timeOf(reading), data, formats_);
    }

    void append(const std::vector<Reading>& readings) {
        for (const Reading& reading : readings) {
            append(reading);
        }
    }

    QStringList labelsOf(int index) {
        QStringList labels;
        for (int point = 0; point < series(index).countGet(); ++point) {
            labels.append(series(index).labelGet(point));
        }
        return labels;
    }

    QStringList columnOf(int column) {
        QStringList texts;
        for (int row = 1; row < rows().rowCountGet(); ++row) {
            texts.append(rows().cellGet(column, row));
        }
        return texts;
    }

    ui::LiveGrid grid_;
    chartAxisHelper axes_{chart_};
    dateTimeFormats formats_{};
};

} // namespace telmoonetest
