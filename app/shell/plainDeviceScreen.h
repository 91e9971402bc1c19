#pragma once
// A screen that only names what it was made for: the family, and the instrument, its
// bootloader or the data file. The program hosts it for a family whose own screen it does not
// have yet.
//
//   deviceScreenMakerSet(deviceFamily::px420, plainDeviceScreen::makerGet(u"PX420"));

#include "app/shell/deviceScreen.h"

class QLabel;

class plainDeviceScreen : public deviceScreen {
    Q_OBJECT

public:
    plainDeviceScreen(QWidget* parent, const OvString& familyName, OvRpcMasterIntfPtr* link, screenMode mode);

    void tableOpen(const textTable& rows, const OvString& serial) override;

    static deviceScreenMaker makerGet(const OvString& familyName);

private:
    QLabel* lblFamily_;
    QLabel* lblState_;
};
