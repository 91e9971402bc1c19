#pragma once
// The Language submenu of an instrument screen's popup menu: one item per installed catalogue,
// captioned with the language's own name, the current language ticked; a pick switches the
// whole interface. It also holds the screen's registration with the translation manager: the
// screen is translated when the menu is made, and its texts routine runs after every language
// change. An instrument of the region group 0643 gets Russian only, and a Russian catalogue
// that does not translate ends the program as the start-up's catalogue check does.
//
// The screen makes it once its own components exist, so it holds it in an optional:
//   langMenu_.emplace(this, menuLang_, [this] { textsUpdate(); });
//   langMenu_->build(serialText_);
//   ...after an instrument connected or a data file was loaded:
//   langMenu_->deviceSerial = serialText_;
//   langMenu_->languageSelect(OvI18nManager::localeGet());

#include "framework/core/OvString.h"
#include "framework/gui/widgets/OvI18nManagerClient.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace ui {
class MenuItem;
}

class languageMenu {
public:
    using textsRoutine = std::function<void()>;

    // Attaches the screen to the main data module's translation manager and translates it.
    languageMenu(QObject* screen, ui::MenuItem* parentItem, textsRoutine textsUpdate);
    // Detaches the screen and frees the language items, whose clicks lead here.
    ~languageMenu();
    languageMenu(const languageMenu&) = delete;
    languageMenu& operator=(const languageMenu&) = delete;

    // Fills the menu with the installed languages and selects the current one, which
    // translates the interface again and runs every texts routine.
    void build(const OvString& serialText);
    // Ticks the locale and switches the interface to it; a locale no item carries changes
    // nothing. For region 0643 Russian whatever the locale, then the catalogue check.
    void languageSelect(const OvString& locale);

    // Serial text of the instrument the screen shows; empty until one is known.
    OvString deviceSerial;

private:
    void itemAdd(const OvString& locale);
    // Ticks and enables the item of the locale, enables or disables the others; true when an
    // item carries the locale.
    bool itemsTick(const OvString& locale, bool othersEnabled);

    QPointer<ui::MenuItem> parentItem;
    OvI18nManagerClient translationClient;
};
