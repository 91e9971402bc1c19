// One live reading of the instrument: the value tiles, a new table row, a new point in every
// series, and the silent firmware check once per newly seen instrument.

#include "app/telmoone/TFrameTelmoOne.h"

#include "app/data/valuetexts/textUtilities.h"
#include "app/devices/telmoOneLiveData.h"
#include "app/shell/captionFit.h"
#include "app/shell/TFrmMain.h"
#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/UiString.h"

#include <QLabel>

namespace {

// A reading wider than its tile (the Russian units) gets a smaller face rather than run into
// the tile's outline.
void valueShow(QLabel& value, const OvString& text) {
    value.setText(ui::qt(text));
    captionFit(value, TFrameTelmoOne::valueFontSize);
}

telmoOneLiveData liveDataOf(const OvBinBuffer& record) {
    telmoOneLiveData live;
    live.unpack(record);
    return live;
}

} // namespace

std::int32_t TFrameTelmoOne::dateFormatGet() {
    return FrmMain != nullptr ? static_cast<std::int32_t>(FrmMain->dateFormatGet()) : 0;
}

std::int32_t TFrameTelmoOne::timeFormatGet() {
    return FrmMain != nullptr ? static_cast<std::int32_t>(FrmMain->timeFormatGet()) : 0;
}

void TFrameTelmoOne::liveDataShow(const OvBinBuffer& record) {
    liveShown_ = liveDataOf(record);
    liveTilesShow();
    doseShow(liveShown_->dose);
}

void TFrameTelmoOne::liveTilesShow() {
    if (!liveShown_) {
        return;
    }
    valueShow(*txtActivityVal_, liveShown_->doseRateText());
    valueShow(*txtDoseVal_, liveShown_->doseText());
    txtCpmVal_->textSet(ui::qt(liveShown_->cpmTextWithUnit()));
}

void TFrameTelmoOne::readingAppend(const OvDateTime& time, const OvBinBuffer& record) {
    telmoOneReadingAppend(sessionViewGet(), time, liveDataOf(record), userFormatsGet());
    readingsUnsaved_ = true;
}

void TFrameTelmoOne::firmwareAutoCheck() {
    if (!fwAutoCheckPending_ || (FrmMain != nullptr && FrmMain->isFirmwareAutoCheckBlocked())) {
        return;
    }
    fwDialog_->checkStart(deviceTexts_.serialTextGet(), deviceTexts_.versionTextGet(),
                          localeLanguage(OvI18nManager::localeGet()), true);
    fwAutoCheckPending_ = false;
}

void TFrameTelmoOne::liveTilesClear() {
    liveShown_.reset();
    txtActivityVal_->clear();
    txtDoseVal_->clear();
    txtCpmVal_->textSet(QString());
}
