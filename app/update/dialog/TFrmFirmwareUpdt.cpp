#include "app/update/dialog/TFrmFirmwareUpdt.h"

#include "app/shell/TDmMain.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Rtti.h"

namespace {

OvString orMainModules(const OvString& url, OvString (TDmMain::*fallback)() const) {
    if (!url.empty() || DmMain == nullptr) {
        return url;
    }
    return (DmMain->*fallback)();
}

} // namespace

TFrmFirmwareUpdt::TFrmFirmwareUpdt(QObject* owner, const OvString& deviceName, const OvString& updateCastUrl,
                                   const OvString& banListUrl, const OvString& forcedUpdateUrl)
    : deviceName_(deviceName), updateCastUrl_(updateCastUrl),
      banListUrl_(orMainModules(banListUrl, &TDmMain::banListUrlGet)),
      forcedUpdateUrl_(orMainModules(forcedUpdateUrl, &TDmMain::forcedUpdateUrlGet)) {
    setObjectName(QStringLiteral("FrmFirmwareUpdt"));
    if (owner != nullptr) {
        ui::own(owner, this);
    }
}

void TFrmFirmwareUpdt::screenEventsSet(const OvString& category, std::uint32_t pauseId, std::uint32_t resumeId) {
    eventCategory_ = category;
    pauseId_ = pauseId;
    resumeId_ = resumeId;
}

void TFrmFirmwareUpdt::checkStart(const OvString& serial, const OvString& version, const OvString& languageCode,
                                  bool silent) {
    lastCheck_ = {serial, version, languageCode, silent};
    ++checksStarted_;
}

void TFrmFirmwareUpdt::instrumentMissingReport() {
    ++instrumentsMissing_;
    ui::messageBox(ovUiTranslated(u"The device is not connected. The firmware cannot be updated."),
                   ovUiTranslated(u"Firmware update"), ui::BoxButtons::ok, ui::BoxIcon::error, ui::idOk);
}
