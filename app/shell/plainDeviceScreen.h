#pragma once
// A screen that only names what it was made for (the family, and the instrument, its
// bootloader or the data file) and offers the program's menu: language, date and time formats,
// hints, a chart colour, customer service and the about box. The program hosts it for a
// family whose own screen it does not have yet.
//
//   deviceScreenMakerSet(deviceFamily::px420, plainDeviceScreen::makerGet(u"PX420"));

#include "app/shell/dateTimeFormatMenu.h"
#include "app/shell/deviceScreen.h"
#include "app/shell/languageMenu.h"
#include "framework/core/OvTypes.h"

#include <optional>

class QLabel;

namespace ui {
class Button;
class MenuItem;
class PopupMenu;
class Rectangle;
} // namespace ui

class plainDeviceScreen : public deviceScreen {
    Q_OBJECT

public:
    plainDeviceScreen(QWidget* parent, const OvString& familyName, OvRpcMasterIntfPtr* link, screenMode mode);

    void tableOpen(const textTable& rows, const OvString& serial) override;

    static deviceScreenMaker makerGet(const OvString& familyName);

private:
    void formBuild();
    void menuBuild();
    void textsUpdate();
    void menuShow();
    void seriesColorEdit();

    QLabel* lblFamily_ = nullptr;
    QLabel* lblState_ = nullptr;
    ui::Rectangle* rSeriesColor_ = nullptr;
    ui::Button* btnMenu_ = nullptr;
    ui::PopupMenu* menu_ = nullptr;
    ui::MenuItem* menuLang_ = nullptr;
    ui::MenuItem* menuDateTimeFormat_ = nullptr;
    ui::MenuItem* menuHints_ = nullptr;
    ui::MenuItem* menuSeriesColor_ = nullptr;
    ui::MenuItem* menuCustomerService_ = nullptr;
    ui::MenuItem* menuAbout_ = nullptr;

    screenMode mode_;
    bool linked_;
    std::int32_t tableRows_ = 0;
    OvString serial_;
    ovU32 seriesColor_ = 0xFF2E7D32;
    std::optional<languageMenu> langMenu_;
    std::optional<dateTimeFormatMenu> dateTimeMenu_;
};
