// The advanced settings: the dialog opens on the instrument's settings and, on Apply, the
// edited record goes to the instrument like a slider's, with the four fields the dialog does
// not show taken from what the instrument last reported.

#include "app/px420/TFramePX420.h"

#include "app/px420/TFrmPX420AdvStngs.h"
#include "app/shell/dateTimeFormatMenu.h"

void TFramePX420::btnShowAdvancedSettings_Click() {
    TFrmPX420AdvStngs dialog(nullptr, isRegion0643(deviceTexts_.serialTextGet()));
    dialog.settingsLoad(deviceSettings_);
    if (dialog.showModal() != ui::mrOk) {
        return;
    }
    px420DeviceSettings edited = dialog.settingsSave();
    // Read after the dialog closed: a settings read may have come in while it was open.
    edited.soundOn = deviceSettings_.soundOn;
    edited.threshold1On = deviceSettings_.threshold1On;
    edited.threshold2On = deviceSettings_.threshold2On;
    edited.threshold2 = deviceSettings_.threshold2;
    deviceSettingsSend(edited);
}
