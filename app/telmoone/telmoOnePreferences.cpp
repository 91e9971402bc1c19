#include "app/telmoone/telmoOnePreferences.h"

#include "app/shell/settingsFileOpen.h"
#include "app/shell/settingsValueRead.h"
#include "app/telmoone/telmoOneChart.h"
#include "framework/reflection/OvVariant.h"
#include "framework/streams/OvStreamContextScope.h"

#include <algorithm>

namespace {

constexpr const char16_t* section = u"TELMOONE";
constexpr std::array<const char16_t*, telmoOneQuantityCount> shownKeys{u"cbActivity", u"cbDose", u"cbCpm"};
constexpr const char16_t* periodKey = u"period";
constexpr const char16_t* autoScrollKey = u"autoScroll";
constexpr const char16_t* autoScaleKey = u"autoScale";
constexpr const char16_t* marksKey = u"marks";
constexpr const char16_t* modeKey = u"mode";
constexpr const char16_t* dangerPanelKey = u"about radiation";
constexpr std::array<const char16_t*, telmoOneQuantityCount> colorKeys{u"color DRE", u"color Dose", u"color CPM"};

void boolRead(const OvStreamIntfPtr& stream, const char16_t* key, bool& value) {
    value = settingsBoolRead(stream, key).value_or(value);
}

} // namespace

std::uint32_t telmoOneRefreshPeriodClamp(std::int64_t milliseconds) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(milliseconds, telmoOneRefreshPeriodMin,
                                                                telmoOneRefreshPeriodMax));
}

OvStreamIntfPtr telmoOnePreferencesLoad(const OvString& path, telmoOnePreferences& prefs) {
    OvStreamIntfPtr stream = settingsFileOpen(path);
    OvStreamContextOpenExistingScope context(stream, section);
    if (!context.opened) {
        return stream;
    }
    for (std::size_t quantity = 0; quantity < shownKeys.size(); ++quantity) {
        boolRead(stream, shownKeys[quantity], prefs.shown[quantity]);
    }
    if (const auto period = settingsLongRead(stream, periodKey)) {
        prefs.refreshPeriod = telmoOneRefreshPeriodClamp(*period);
    }
    boolRead(stream, autoScrollKey, prefs.autoScroll);
    boolRead(stream, autoScaleKey, prefs.fullScale);
    boolRead(stream, marksKey, prefs.marks);
    prefs.viewMode = settingsLongRead(stream, modeKey).value_or(prefs.viewMode);
    boolRead(stream, dangerPanelKey, prefs.dangerPanelShown);
    for (std::size_t quantity = 0; quantity < colorKeys.size(); ++quantity) {
        if (const auto color = settingsULongRead(stream, colorKeys[quantity])) {
            prefs.colors[quantity] = telmoOneOpaqueColor(*color);
        }
    }
    return stream;
}

void telmoOnePreferencesSave(const OvStreamIntfPtr& stream, const telmoOnePreferences& prefs) {
    OvStreamContextOpenCreateScope context(stream, section);
    if (!context.opened) {
        return;
    }
    for (std::size_t quantity = 0; quantity < shownKeys.size(); ++quantity) {
        stream->valueWrite(shownKeys[quantity], OvVariant(prefs.shown[quantity]));
    }
    const std::uint32_t wholeSeconds = prefs.refreshPeriod / 1000 * 1000;
    stream->valueWrite(periodKey, OvVariant(static_cast<std::int32_t>(telmoOneRefreshPeriodClamp(wholeSeconds))));
    stream->valueWrite(autoScrollKey, OvVariant(prefs.autoScroll));
    stream->valueWrite(autoScaleKey, OvVariant(prefs.fullScale));
    stream->valueWrite(marksKey, OvVariant(prefs.marks));
    stream->valueWrite(modeKey, OvVariant(prefs.viewMode));
    stream->valueWrite(dangerPanelKey, OvVariant(prefs.dangerPanelShown));
    for (std::size_t quantity = 0; quantity < colorKeys.size(); ++quantity) {
        stream->valueWrite(colorKeys[quantity], OvVariant(prefs.colors[quantity]));
    }
}
