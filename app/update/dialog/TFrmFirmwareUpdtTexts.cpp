// The offer's two texts: the headline naming the instrument and the sentence with the offered
// and the installed version. Each is built afresh from its fixed English text.

#include "app/update/dialog/TFrmFirmwareUpdt.h"

#include "app/data/valuetexts/textUtilities.h"
#include "framework/gui/OvStringI18n.h"
#include "platform/ui/UiString.h"

#include <QLabel>

void TFrmFirmwareUpdt::textsUpdate(const OvString& newVersion) {
    OvStringI18n& catalogue = OvStringI18n::instanceGet();
    // A placeholder a translation lacks leaves its text as it is, not empty.
    const OvString headline = textReplaceFirst(
        catalogue.translationGet(u"A new firmware version of %%deviceName%% is available!"), u"%%deviceName%%",
        deviceName);
    txtNewVersionAvailable_->setText(ui::qt(headline));
    OvString sentence = catalogue.translationGet(
        u"%%deviceName%% %%newVersion%% is now available (you have %%currentVersion%%).\n"
        u"Would you like to update it now?");
    sentence = textReplaceFirst(sentence, u"%%deviceName%%", deviceName);
    sentence = textReplaceFirst(sentence, u"%%newVersion%%", newVersion);
    sentence = textReplaceFirst(sentence, u"%%currentVersion%%", currentVersion);
    txtAboutVersions_->setText(ui::qt(sentence));
}
