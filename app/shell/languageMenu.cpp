#include "app/shell/languageMenu.h"

#include "app/devices/deviceIdentityTexts.h"
#include "app/shell/TDmMain.h"
#include "app/shell/menuTick.h"
#include "app/shell/uiLanguageTable.h"
#include "framework/core/OvLocale.h"
#include "framework/gui/OvStringI18n.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/UiString.h"

#include <utility>

namespace {

// The one language of a region-0643 instrument.
constexpr const char16_t* russianLocale = u"ru_RU";

bool carries(const ui::MenuItem* item, const OvString& locale) {
    return OvString::compare(ui::ov(item->tagStringGet()), locale, false, OvLocale::defaultGet()) == 0;
}

} // namespace

languageMenu::languageMenu(QObject* screen, ui::MenuItem* parentItem, textsRoutine textsUpdate)
    : parentItem(parentItem), translationClient(screen, nullptr) {
    translationClient.managerSet(DmMain->i18nManager, true);
    if (textsUpdate) {
        translationClient.onLocaleChanged = [textsUpdate = std::move(textsUpdate)](QObject*) { textsUpdate(); };
    }
}

languageMenu::~languageMenu() {
    if (parentItem != nullptr) {
        parentItem->clear();
    }
}

void languageMenu::build(const OvString& serialText) {
    deviceSerial = serialText;
    parentItem->clear();
    for (const OvString& locale : OvI18nManager::availableLocalesGet()) {
        itemAdd(locale);
    }
    languageSelect(OvI18nManager::localeGet());
}

void languageMenu::itemAdd(const OvString& locale) {
    // The language's own name: the captions read the same in every interface language.
    auto* item = new ui::MenuItem(ui::qt(nativeLanguageNameGet(OvStringI18n::languageNameGet(locale))));
    item->tagStringSet(ui::qt(locale));
    item->onClick = [this, item] { languageSelect(ui::ov(item->tagStringGet())); };
    parentItem->add(item);
}

void languageMenu::languageSelect(const OvString& locale) {
    const bool region0643 = hasRegion0643(deviceSerial);
    const OvString chosen = region0643 ? OvString(russianLocale) : locale;
    const bool offered = itemsTick(chosen, !region0643);
    if (offered) {
        DmMain->i18nManager->localeSet(chosen);
    }
    // Region 0643 cannot run without a Russian catalogue that translates.
    if (region0643 && !(offered && DmMain->localeVerify())) {
        DmMain->localeErrorShow();
    }
}

bool languageMenu::itemsTick(const OvString& locale, bool othersEnabled) {
    bool offered = false;
    for (ui::MenuItem* item : parentItem->itemsGet()) {
        const bool ticked = carries(item, locale);
        item->setEnabled(ticked || othersEnabled);
        item->bitmapSet(menuTickGet(ticked));
        offered = offered || ticked;
    }
    return offered;
}
