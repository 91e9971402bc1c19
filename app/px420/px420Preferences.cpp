#include "app/px420/px420Preferences.h"

#include "app/px420/px420ChartFill.h"
#include "app/px420/px420SeriesColors.h"
#include "app/shell/chartAxisHelper.h"
#include "app/shell/chartMarks.h"
#include "app/shell/settingsFileOpen.h"
#include "app/shell/settingsValueRead.h"
#include "framework/reflection/OvVariant.h"
#include "framework/streams/OvStreamContextScope.h"
#include "platform/ui/Chart.h"
#include "platform/ui/LiveGrid.h"

#include <array>

namespace {

constexpr const char16_t* section = u"PX420";
constexpr const char16_t* autoScrollKey = u"autoScroll";
constexpr const char16_t* autoScaleKey = u"autoScale";
constexpr const char16_t* marksKey = u"marks";
constexpr const char16_t* modeKey = u"mode";
constexpr ovU32 opaque = 0xFF000000;

struct seriesColorKey {
    int series;
    const char16_t* key;
};

constexpr std::array<seriesColorKey, 3> colorKeys{{
    {px420ChartActivitySeries, u"color Rn"},
    {px420ChartTemperatureSeries, u"color Temp"},
    {px420ChartHumiditySeries, u"color RH"},
}};

void dataModeShow(const px420PreferencesView& view, std::int32_t mode) {
    view.dataMode = mode;
    view.grid.setVisible(mode != 0);
    view.chart.setVisible(mode == 0);
}

void chartStatesApply(const OvStreamIntfPtr& stream, const px420PreferencesView& view) {
    if (const auto autoScroll = settingsBoolRead(stream, autoScrollKey)) {
        view.axes.autoScroll = *autoScroll;
        view.axes.horizontalRangeFit();
        view.axes.verticalRangeFit();
    }
    if (const auto autoScale = settingsBoolRead(stream, autoScaleKey)) {
        view.axes.fullScale = *autoScale;
        view.axes.verticalRangeFit();
    }
    if (settingsBoolRead(stream, marksKey).value_or(false)) {
        view.marks.enable();
    }
}

} // namespace

OvStreamIntfPtr px420PreferencesLoad(const OvString& path, const px420PreferencesView& view) {
    OvStreamIntfPtr stream = settingsFileOpen(path);
    OvStreamContextOpenExistingScope context(stream, section);
    if (!context.opened) {
        return stream;
    }
    chartStatesApply(stream, view);
    if (const auto mode = settingsLongRead(stream, modeKey)) {
        dataModeShow(view, *mode);
    }
    for (const seriesColorKey& color : colorKeys) {
        if (const auto stored = settingsULongRead(stream, color.key)) {
            px420SeriesColorSet(*view.chart.seriesGet(color.series), *stored | opaque);
        }
    }
    return stream;
}

void px420PreferencesSave(const OvStreamIntfPtr& stream, const px420PreferencesView& view) {
    OvStreamContextOpenCreateScope context(stream, section);
    if (!context.opened) {
        return;
    }
    stream->valueWrite(autoScrollKey, OvVariant(view.axes.autoScroll));
    stream->valueWrite(autoScaleKey, OvVariant(view.axes.fullScale));
    stream->valueWrite(marksKey, OvVariant(view.marks.isEnabled()));
    stream->valueWrite(modeKey, OvVariant(view.dataMode));
    for (const seriesColorKey& color : colorKeys) {
        stream->valueWrite(color.key, OvVariant(px420SeriesColorGet(*view.chart.seriesGet(color.series))));
    }
}
