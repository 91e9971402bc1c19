#include "framework/core/OvException.h"
#include "framework/datetime/OvTimeDigits.h"
#include "framework/datetime/OvTimeSpan.h"

namespace {

// The units of the span format, largest first; the rank is the position in this table.
struct Unit {
    char16_t letter;
    std::uint32_t (*getter)(const OvTimeSpan&);
    // The unit's count in the next larger unit; 0 for weeks, which are never reduced.
    std::uint32_t modulo;
    std::uint32_t width;
};

constexpr Unit units[] = {
    {u'E', [](const OvTimeSpan& s) { return s.weeksGet(); }, 0, 0},
    {u'D', [](const OvTimeSpan& s) { return s.daysGet(); }, 7, 0},
    {u'H', [](const OvTimeSpan& s) { return s.hoursGet(); }, 24, 2},
    {u'M', [](const OvTimeSpan& s) { return s.minutesGet(); }, 60, 2},
    {u'S', [](const OvTimeSpan& s) { return s.secondsGet(); }, 60, 2},
    {u'l', [](const OvTimeSpan& s) { return s.millisecondsGet(); }, 1000, 3},
};
constexpr std::uint32_t smallestRank = 5;

} // namespace

OvString OvTimeSpan::formatStr(const OvString& format) const {
    if (format.empty()) {
        OvException::Throw(u"TimeSpan format string must not be empty");
    }
    componentsUpdate();
    OvString result;
    std::uint32_t largestWritten = smallestRank;
    for (std::uint32_t i = 0; i < format.length(); ++i) {
        const char16_t unit = format[i];
        if (unit != u'%') {
            result += unit;
            continue;
        }
        if (++i == format.length()) {
            OvException::Throw(u"TimeSpan format string must not end with a lone '%'");
        }
        const char16_t letter = format[i];
        if (letter == u'%') {
            result += u'%';
            continue;
        }
        std::uint32_t rank = 0;
        while (rank <= smallestRank && units[rank].letter != letter) {
            ++rank;
        }
        if (rank > smallestRank) {
            OvException::Throw(u"TimeSpan invalid format character encountered: '%c'", letter);
        }
        std::uint32_t value = units[rank].getter(*this);
        if (largestWritten < rank) {
            value %= units[rank].modulo;
        } else {
            largestWritten = rank;
        }
        ovTimeDigitsAppend(result, value, units[rank].width);
    }
    return negativeGet() ? OvString(u"-") + result : result;
}
