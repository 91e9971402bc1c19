#include "app/shell/plainDeviceScreen.h"

#include "app/shell/TDmMain.h"
#include "app/shell/TDmResources.h"
#include "app/shell/TFrmMain.h"
#include "framework/core/OvText.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/BitmapContainer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Make.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiString.h"

#include <QLabel>

namespace {

QIcon menuPicture(const char* name) {
    return DmResources != nullptr ? DmResources->imgMenu_->find(QString::fromLatin1(name)) : QIcon();
}

} // namespace

plainDeviceScreen::plainDeviceScreen(QWidget* parent, const OvString& familyName, OvRpcMasterIntfPtr* link,
                                     screenMode mode)
    : deviceScreen(parent), mode_(mode), linked_(link != nullptr && !link->isNull()) {
    formBuild();
    lblFamily_->setText(ui::qt(familyName));
    menuBuild();
    langMenu_.emplace(this, menuLang_, [this] { textsUpdate(); });
    dateTimeMenu_.emplace(menuDateTimeFormat_, [] {}, [] {});
    dateTimeMenu_->build(serial_);
    langMenu_->build(serial_);
    // Also when no catalogue's language is current, which leaves the texts untouched.
    textsUpdate();
}

void plainDeviceScreen::formBuild() {
    setObjectName(QStringLiteral("plainDeviceScreen"));
    auto* layTop = ui::make<ui::Layout>(this, "layTop_", {.align = ui::Align::Top, .height = 36});
    btnMenu_ = ui::make<ui::Button>(layTop, "btnMenu_", {.align = ui::Align::Right, .width = 90, .margins = {0, 6, 8, 6}});
    btnMenu_->onClick = [this] { menuShow(); };
    lblFamily_ = ui::text(this, "lblFamily_", {.align = ui::Align::Top, .height = 60, .margins = {0, 60, 0, 0}});
    ui::fontSizeSet(lblFamily_, 32);
    lblState_ = ui::text(this, "lblState_", {.align = ui::Align::Top, .height = 30});
    ui::fontSizeSet(lblState_, 16);
    rSeriesColor_ = ui::make<ui::Rectangle>(this, "rSeriesColor_", {.align = ui::Align::Top, .height = 6, .margins = {200, 16, 200, 0}});
    rSeriesColor_->strokeSet(Qt::transparent, 0);
    rSeriesColor_->fillSet(QColor::fromRgba(seriesColor_));
    for (QLabel* label : {lblFamily_, lblState_}) {
        label->setAlignment(Qt::AlignCenter);
    }
}

void plainDeviceScreen::menuBuild() {
    menu_ = new ui::PopupMenu(this);
    menu_->setObjectName(QStringLiteral("menu_"));
    const auto item = [this](const char* name, const char* picture) {
        auto* made = new ui::MenuItem(QString(), menu_);
        made->setObjectName(QString::fromLatin1(name));
        made->bitmapSet(menuPicture(picture));
        return made;
    };
    menuLang_ = item("menuLang_", "lang");
    menuDateTimeFormat_ = item("menuDateTimeFormat_", "clock");
    menuHints_ = item("menuHints_", "");
    menuHints_->setCheckable(true);
    menuHints_->onClick = [this] { FrmMain->hintsEnabledSet(!FrmMain->hintsEnabledGet()); };
    menuSeriesColor_ = item("menuSeriesColor_", "");
    menuSeriesColor_->onClick = [this] { seriesColorEdit(); };
    menuCustomerService_ = item("menuCustomerService_", "customers");
    menuCustomerService_->onClick = [] { DmMain->customerServiceShow(); };
    menuAbout_ = item("menuAbout_", "about");
    menuAbout_->onClick = [] { DmMain->aboutShow(); };
}

void plainDeviceScreen::textsUpdate() {
    btnMenu_->setText(ovUiTranslated(u"Menu"));
    ui::hintSet(btnMenu_, ovUiTranslated(u"Language, date and time formats, hints, colours, customer service and the about box."));
    menuLang_->setText(ovUiTranslated(u"Language"));
    menuDateTimeFormat_->setText(ovUiTranslated(u"Date and time format"));
    menuHints_->setText(ovUiTranslated(u"Show hints"));
    menuSeriesColor_->setText(ovUiTranslated(u"Chart color..."));
    menuCustomerService_->setText(ovUiTranslated(u"Customer service"));
    menuAbout_->setText(ovUiTranslated(u"About"));
    if (dateTimeMenu_) {
        dateTimeMenu_->textsUpdate();
    }
    switch (mode_) {
    case screenMode::device:
        lblState_->setText(
            ovUiTranslated(linked_ ? ovText(u"Instrument connected") : ovText(u"No instrument")));
        break;
    case screenMode::bootloader:
        lblState_->setText(ovUiTranslated(u"Instrument in its bootloader"));
        break;
    case screenMode::dataFile:
        lblState_->setText(
            ovUiTranslated(u"Data file of %1, rows: %2").arg(ui::qt(serial_)).arg(tableRows_));
        break;
    default:
        lblState_->clear();
        break;
    }
}

void plainDeviceScreen::menuShow() {
    menuHints_->isCheckedSet(FrmMain != nullptr && FrmMain->hintsEnabledGet());
    const QPoint at = btnMenu_->mapToGlobal(QPoint(0, btnMenu_->height()));
    menu_->popup(at.x(), at.y());
}

void plainDeviceScreen::seriesColorEdit() {
    if (FrmMain->chartColorEdit(ui::ov(ovUiTranslated(u"Chart color...")), seriesColor_)) {
        rSeriesColor_->fillSet(QColor::fromRgba(seriesColor_));
    }
}

void plainDeviceScreen::tableOpen(const textTable& rows, const OvString& serial) {
    tableRows_ = rows.rows;
    serial_ = serial;
    dateTimeMenu_->deviceSerialSet(serial);
    langMenu_->deviceSerial = serial;
    langMenu_->languageSelect(OvI18nManager::localeGet());
    textsUpdate();
}

deviceScreenMaker plainDeviceScreen::makerGet(const OvString& familyName) {
    return [familyName](QWidget* parent, OvRpcMasterIntfPtr* link, screenMode mode) -> deviceScreen* {
        return new plainDeviceScreen(parent, familyName, link, mode);
    };
}
