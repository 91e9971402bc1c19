#include "app/shell/dateTimeFormatMenu.h"

#include "app/data/valuetexts/dateTimeFormatNames.h"
#include "app/devices/deviceIdentityTexts.h"
#include "app/shell/TFrmMain.h"
#include "app/shell/menuTick.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvText.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/UiString.h"

#include <utility>

namespace {

std::int32_t tagValue(const ui::MenuItem* item) {
    return OvString::toLong(ui::ov(item->tagStringGet()), 0, OvLocale::defaultGet());
}

} // namespace

bool isRegion0643(const OvString& serialText) {
    return hasRegion0643(serialText);
}

dateTimeFormatMenu::dateTimeFormatMenu(ui::MenuItem* parentItem, changed onDateChanged, changed onTimeChanged)
    : parentItem(parentItem), timeMenu(new ui::MenuItem()), dateMenu(new ui::MenuItem()),
      onDateChanged(std::move(onDateChanged)), onTimeChanged(std::move(onTimeChanged)) {}

dateTimeFormatMenu::~dateTimeFormatMenu() {
    for (ui::MenuItem* menu : {timeMenu.data(), dateMenu.data()}) {
        if (menu != nullptr) {
            menu->clear();
        }
    }
    if (parentItem != nullptr) {
        parentItem->clear();
    }
    // Submenus never attached to the parent item are still ours.
    delete timeMenu.data();
    delete dateMenu.data();
}

void dateTimeFormatMenu::build(const OvString& serialText) {
    timeMenu->clear();
    dateMenu->clear();
    parentItem->clear();
    region0643 = isRegion0643(serialText);
    dateMenu->setText(ovUiTranslated(u"Date"));
    parentItem->add(dateMenu);
    itemsFill(dateMenu, 3, dateFormatName, &dateTimeFormatMenu::dateFormatSelect);
    timeMenu->setText(ovUiTranslated(u"Time"));
    parentItem->add(timeMenu);
    itemsFill(timeMenu, 2, timeFormatName, &dateTimeFormatMenu::timeFormatSelect);
    timeFormatSelect(static_cast<std::int32_t>(FrmMain->timeFormatGet()));
    dateFormatSelect(static_cast<std::int32_t>(FrmMain->dateFormatGet()));
}

void dateTimeFormatMenu::itemsFill(ui::MenuItem* menu, std::int32_t count, OvString (*caption)(std::int32_t),
                                   void (dateTimeFormatMenu::*select)(std::int32_t)) {
    for (std::int32_t format = 0; format < count; ++format) {
        auto* item = new ui::MenuItem(ui::qt(caption(format)));
        item->tagStringSet(QString::number(format));
        item->onClick = [this, item, select] { (this->*select)(tagValue(item)); };
        menu->add(item);
    }
}

void dateTimeFormatMenu::deviceSerialSet(const OvString& serialText) {
    region0643 = isRegion0643(serialText);
}

std::uint32_t dateTimeFormatMenu::formatTick(ui::MenuItem* menu, std::int32_t format, std::uint32_t current) const {
    const std::int32_t chosen = region0643 ? 0 : format;
    std::uint32_t setting = current;
    for (ui::MenuItem* item : menu->itemsGet()) {
        const std::int32_t value = tagValue(item);
        const bool ticked = value == chosen;
        item->setEnabled(!region0643 || value == 0);
        item->bitmapSet(menuTickGet(ticked));
        if (ticked) {
            setting = static_cast<std::uint32_t>(chosen);
        }
    }
    return setting;
}

void dateTimeFormatMenu::dateFormatSelect(std::int32_t format) {
    FrmMain->dateFormatSet(formatTick(dateMenu, format, FrmMain->dateFormatGet()));
    if (onDateChanged) {
        onDateChanged();
    }
    shownDateFormat = static_cast<std::int32_t>(FrmMain->dateFormatGet());
}

void dateTimeFormatMenu::timeFormatSelect(std::int32_t format) {
    FrmMain->timeFormatSet(formatTick(timeMenu, format, FrmMain->timeFormatGet()));
    if (onTimeChanged) {
        onTimeChanged();
    }
    shownTimeFormat = static_cast<std::int32_t>(FrmMain->timeFormatGet());
}

void dateTimeFormatMenu::shownFormatsReset() {
    shownDateFormat = 0;
    shownTimeFormat = 0;
}

void dateTimeFormatMenu::textsUpdate() {
    if (dateMenu->itemsGet().isEmpty() || timeMenu->itemsGet().isEmpty()) {
        return;
    }
    captionsSet(dateMenu, ovText(u"Date"), dateFormatName);
    captionsSet(timeMenu, ovText(u"Time"), timeFormatName);
}

void dateTimeFormatMenu::captionsSet(ui::MenuItem* menu, const char16_t* title, OvString (*caption)(std::int32_t)) {
    menu->setText(ovUiTranslated(title));
    std::int32_t format = 0;
    for (ui::MenuItem* item : menu->itemsGet()) {
        item->setText(ui::qt(caption(format++)));
    }
}
