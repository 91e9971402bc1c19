// The pictures of the popup menu's entries, given once: they do not change with the language.

#include "app/px420/TFramePX420.h"

#include "app/shell/TDmResources.h"
#include "platform/ui/BitmapContainer.h"
#include "platform/ui/MenuItem.h"

#include <initializer_list>
#include <utility>

void TFramePX420::menuBitmapsSet() {
    if (DmResources == nullptr) {
        return;
    }
    const std::initializer_list<std::pair<ui::MenuItem*, const char*>> pictures{
        {menuAbout_, "about"},       {menuCheckFwUpdt_, "updt"}, {menuCheckUpdt_, "updt"},
        {menuDateTimeFormat_, "clock"}, {menuLang_, "lang"},        {menuCustomers_, "customers"},
    };
    for (const auto& [item, name] : pictures) {
        item->bitmapSet(DmResources->imgMenu_->find(QString::fromLatin1(name)));
    }
}
