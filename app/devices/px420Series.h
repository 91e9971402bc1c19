#pragma once
// One measuring series of a PX420 session: its points in point order, its summary texts and
// values, and the per-point texts of the table. Units come from the owning session's settings,
// which the series refers to without owning.

#include "app/devices/px420DeviceSettings.h"
#include "app/devices/px420Point.h"
#include "app/devices/px420SeriesTexts.h"
#include "app/data/valuetexts/dateTimeFormats.h"
#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"

#include <vector>

class px420Series {
public:
    px420Series(ovU32 seriesId, const px420DeviceSettings& sessionSettings)
        : id(seriesId), settings(&sessionSettings) {}

    // Refers the series to the settings of the session that now holds it.
    void settingsAttach(const px420DeviceSettings& sessionSettings) { settings = &sessionSettings; }

    // Sorts the points by index, then builds the summary and the columns, the times in the
    // given formats.
    void build(dateTimeFormats formats);
    // The texts that follow the user's date and time formats: start, end and date-time column.
    void dateTimeTextsBuild(dateTimeFormats formats);
    // The texts that follow the settings' units: activity and temperature columns.
    void valueTextsBuild();

    // A copy of the texts with the mean and maximum activity filled in.
    px420SeriesTexts summaryTextsGet() const;
    OvString activityUnitText() const;
    OvString temperatureUnitText() const;
    // The raw records of the points in point order.
    OvBinBuffer dumpBuild() const;

    ovU32 id;
    const px420DeviceSettings* settings;
    std::vector<px420Point> points;
    px420SeriesTexts texts;
    double maxActivity = 0.0;
    double meanActivity = 0.0;
    px420ColumnTexts columns;

private:
    void activityStatisticsBuild();
    // The columns that follow neither formats nor units: number, exposition, humidity.
    void pointColumnsBuild();
    // The medium of the first point stands for the whole series.
    ovU32 medium() const;
    activityValue activityOf(double bq) const;
};
