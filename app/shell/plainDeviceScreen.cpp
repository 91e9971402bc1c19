#include "app/shell/plainDeviceScreen.h"

#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/Make.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiString.h"

#include <QLabel>

namespace {

QString stateTextGet(const OvRpcMasterIntfPtr* link, screenMode mode) {
    switch (mode) {
    case screenMode::device:
        return ovUiTranslated(link != nullptr && !link->isNull() ? u"Instrument connected" : u"No instrument");
    case screenMode::bootloader:
        return ovUiTranslated(u"Instrument in its bootloader");
    default:
        return QString();
    }
}

} // namespace

plainDeviceScreen::plainDeviceScreen(QWidget* parent, const OvString& familyName, OvRpcMasterIntfPtr* link,
                                     screenMode mode)
    : deviceScreen(parent) {
    setObjectName(QStringLiteral("plainDeviceScreen"));
    lblFamily_ = ui::text(this, "lblFamily_", {.align = ui::Align::Top, .height = 60, .margins = {0, 80, 0, 0}});
    ui::fontSizeSet(lblFamily_, 32);
    lblFamily_->setText(ui::qt(familyName));
    lblState_ = ui::text(this, "lblState_", {.align = ui::Align::Top, .height = 30});
    ui::fontSizeSet(lblState_, 16);
    lblState_->setText(stateTextGet(link, mode));
    for (QLabel* label : {lblFamily_, lblState_}) {
        label->setAlignment(Qt::AlignCenter);
    }
}

void plainDeviceScreen::tableOpen(const textTable& rows, const OvString& serial) {
    lblState_->setText(ovUiTranslated(u"Data file of %1 with %2 rows").arg(ui::qt(serial)).arg(rows.rows));
}

deviceScreenMaker plainDeviceScreen::makerGet(const OvString& familyName) {
    return [familyName](QWidget* parent, OvRpcMasterIntfPtr* link, screenMode mode) -> deviceScreen* {
        return new plainDeviceScreen(parent, familyName, link, mode);
    };
}
