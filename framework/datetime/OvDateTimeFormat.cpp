#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvText.h"
#include "framework/datetime/OvCalendar.h"
#include "framework/datetime/OvDateTime.h"
#include "framework/datetime/OvTimeDigits.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr const char16_t* dayNames[7][2] = {
    {ovText(u"Monday"), ovText(u"Mon")},    {ovText(u"Tuesday"), ovText(u"Tue")},
    {ovText(u"Wednesday"), ovText(u"Wed")}, {ovText(u"Thursday"), ovText(u"Thu")},
    {ovText(u"Friday"), ovText(u"Fri")},    {ovText(u"Saturday"), ovText(u"Sat")},
    {ovText(u"Sunday"), ovText(u"Sun")},
};
constexpr const char16_t* monthNames[12][2] = {
    {ovText(u"January"), ovText(u"Jan")},   {ovText(u"February"), ovText(u"Feb")},
    {ovText(u"March"), ovText(u"Mar")},     {ovText(u"April"), ovText(u"Apr")},
    {ovText(u"May"), ovText(u"May")},       {ovText(u"June"), ovText(u"Jun")},
    {ovText(u"July"), ovText(u"Jul")},      {ovText(u"August"), ovText(u"Aug")},
    {ovText(u"September"), ovText(u"Sep")}, {ovText(u"October"), ovText(u"Oct")},
    {ovText(u"November"), ovText(u"Nov")},  {ovText(u"December"), ovText(u"Dec")},
};

// The name of a 1-based entry through the catalogue, each time anew; "?" outside the table.
template <std::size_t Count>
void nameAppend(OvString& out, const char16_t* const (&names)[Count][2], std::int32_t index,
                bool abbreviated) {
    if (index < 1 || index > static_cast<std::int32_t>(Count)) {
        out += u'?';
        return;
    }
    out += OvCoreHooks::translate(names[index - 1][abbreviated ? 1 : 0]);
}

} // namespace

OvString OvDateTime::asString(const OvString& format) const {
    OvString text;
    formatAppend(text, std::u16string_view(format.c_str()));
    return text;
}

OvString OvDateTime::asString() const {
    return asString(u"%Y-%m-%d %H:%M:%S");
}

OvString OvDateTime::asDateString() const {
    return asString(u"%Y-%m-%d");
}

OvString OvDateTime::asTimeString() const {
    return asString(u"%H:%M:%S");
}

std::uint32_t OvDateTime::formatStr(char16_t* buffer, std::uint32_t capacity,
                                    const char16_t* format) const {
    OvString text;
    formatAppend(text, std::u16string_view(format));
    if (text.length() >= capacity) {
        return 0;
    }
    std::copy_n(text.c_str(), text.length() + 1, buffer);
    return text.length();
}

void OvDateTime::formatAppend(OvString& out, std::u16string_view format) const {
    componentsUpdate();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != u'%') {
            out += format[i];
        } else if (++i < format.size()) {
            specifierAppend(out, format[i]);
        }
    }
}

void OvDateTime::specifierAppend(OvString& out, char16_t letter) const {
    const Components& c = parts_;
    switch (letter) {
    case u'a':
    case u'A':
        nameAppend(out, dayNames, ovDayOfWeekGet(c.year, c.month, c.dayOfMonth), letter == u'a');
        break;
    case u'b':
    case u'B':
        nameAppend(out, monthNames, c.month, letter == u'b');
        break;
    case u'c':
        formatAppend(out, u"%a %b %d %X %Y");
        break;
    case u'x':
        formatAppend(out, u"%b %d %Y");
        break;
    case u'd':
        ovTimeDigitsAppend(out, c.dayOfMonth, 2);
        break;
    case u'F':
        ovTimeDigitsAppend(out, c.year, 4);
        formatAppend(out, u"-%m-%d");
        break;
    case u'H':
        ovTimeDigitsAppend(out, c.hours, 2);
        break;
    case u'I':
        ovTimeDigitsAppend(out, c.hours % 12 == 0 ? 12 : c.hours % 12, 2);
        break;
    case u'j':
        ovTimeDigitsAppend(out, c.dayOfYear, 3);
        break;
    case u'l':
        ovTimeDigitsAppend(out, c.milliseconds, 3);
        break;
    case u'm':
        ovTimeDigitsAppend(out, c.month, 2);
        break;
    case u'M':
        ovTimeDigitsAppend(out, c.minutes, 2);
        break;
    case u'p':
        out += OvCoreHooks::translate(c.hours < 12 ? ovText(u"AM") : ovText(u"PM"));
        break;
    case u'S':
        ovTimeDigitsAppend(out, c.seconds, 2);
        break;
    case u'U':
    case u'W': {
        // Weeks begun by the day of the year, plus one unless 1 January opens a week.
        const std::int32_t firstWeekday = ovDayOfWeekGet(c.year, 1, 1);
        const std::int32_t weekStart = letter == u'U' ? 7 : 1;
        ovTimeDigitsAppend(out, (c.dayOfYear + 6) / 7 + (firstWeekday == weekStart ? 0 : 1), 2);
        break;
    }
    case u'w':
        ovTimeDigitsAppend(out, ovDayOfWeekGet(c.year, c.month, c.dayOfMonth), 0);
        break;
    case u'X':
        formatAppend(out, u"%H:%M:%S");
        break;
    case u'y':
        ovTimeDigitsAppend(out, c.year % 100, 2);
        break;
    case u'Y':
        ovTimeDigitsAppend(out, c.year, 0);
        break;
    default:
        // "%%" and any unknown specifier write the unit after the "%".
        out += letter;
        break;
    }
}
