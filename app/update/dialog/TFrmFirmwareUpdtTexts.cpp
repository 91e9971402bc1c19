// The offer's two texts: the headline naming the instrument and the sentence with the offered
// and the installed version, which asks its question only while an update can start. Each is
// built afresh from its fixed English text.

#include "app/update/dialog/TFrmFirmwareUpdt.h"

#include "app/data/valuetexts/textUtilities.h"
#include "framework/core/OvText.h"
#include "framework/gui/OvStringI18n.h"
#include "platform/ui/UiString.h"

#include <QLabel>

namespace {

// The sentence with the reason on its last line, in place of the question; a translation in one
// line has no question of its own to give way, and keeps it all.
OvString questionReplaced(const OvString& sentence, const OvString& reason) {
    const std::uint32_t questionStart = sentence.rfind(u'\n');
    return (questionStart == ovNpos ? sentence : sentence.substr(0, questionStart)) + u"\n" +
           reason;
}

} // namespace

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
    offerSentence_ = sentence;
    offerSentenceShow(!instrumentOffline_);
}

void TFrmFirmwareUpdt::offerSentenceShow(bool asking) {
    txtAboutVersions_->setText(
        ui::qt(asking ? offerSentence_ : questionReplaced(offerSentence_, notConnectedText())));
    offerTextsFit();
}

OvString TFrmFirmwareUpdt::notConnectedText() {
    return catalogueText(ovText(u"The device is not connected. The firmware cannot be updated."));
}
