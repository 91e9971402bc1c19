#pragma once
// The Date and Time submenus of an instrument screen's popup menu: the user's formats ticked,
// a pick stored in the main window and told to the screen, which then rewrites the texts it
// shows from the formats they were written in (shownDateFormat, shownTimeFormat). An instrument
// of the region group 0643 is offered and given the first formats only.
//
//   dateTimeMenu_(menuDateTimeFormat_, [this] { dateTextsConvert(); }, [this] { timeTextsConvert(); })
//   dateTimeMenu_.build(serialText_);

#include "framework/core/OvString.h"

#include <QPointer>

#include <cstdint>
#include <functional>

namespace ui {
class MenuItem;
}

// True when the serial text holds the region group 0643.
bool isRegion0643(const OvString& serialText);

class dateTimeFormatMenu {
public:
    using changed = std::function<void()>;

    dateTimeFormatMenu(ui::MenuItem* parentItem, changed onDateChanged, changed onTimeChanged);
    ~dateTimeFormatMenu();
    dateTimeFormatMenu(const dateTimeFormatMenu&) = delete;
    dateTimeFormatMenu& operator=(const dateTimeFormatMenu&) = delete;

    // Fills the submenus and selects the main window's formats, time first. Once per menu.
    void build(const OvString& serialText);
    // Follow it with the two selections.
    void deviceSerialSet(const OvString& serialText);
    void dateFormatSelect(std::int32_t format);
    void timeFormatSelect(std::int32_t format);
    // The texts on screen are in formats 0 now (rows of a data file).
    void shownFormatsReset();
    // The captions in the current language.
    void textsUpdate();

    std::int32_t shownDateFormat = 0;
    std::int32_t shownTimeFormat = 0;

private:
    // Ticks the format, or the first one for region 0643; the setting to store, which stays
    // the current one when no item carries the format.
    std::uint32_t formatTick(ui::MenuItem* menu, std::int32_t format, std::uint32_t current) const;
    void itemsFill(ui::MenuItem* menu, std::int32_t count, OvString (*caption)(std::int32_t), void (dateTimeFormatMenu::*select)(std::int32_t));
    void captionsSet(ui::MenuItem* menu, const char16_t* title, OvString (*caption)(std::int32_t));

    QPointer<ui::MenuItem> parentItem;
    QPointer<ui::MenuItem> timeMenu;
    QPointer<ui::MenuItem> dateMenu;
    bool region0643 = false;
    changed onDateChanged;
    changed onTimeChanged;
};
