// The release notes of the offer, laid out for the memo by the dialog itself: the memo does
// not wrap.

#include "app/update/dialog/TFrmFirmwareUpdt.h"

#include "app/data/services/platformServices.h"
#include "app/update/dialog/releaseNotesLayout.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Placement.h"
#include "platform/ui/UiString.h"

#include <QStringList>

void TFrmFirmwareUpdt::releaseNotesGet(const OvStringArray& notes) {
    const QFont font = txtReleaseNotes_->font();
    const OvStringArray lines =
        releaseNotesLines(notes, static_cast<float>(ui::boundsGet(txtReleaseNotes_).width()),
                          [&font](const OvString& text) { return textWidthGet(font, text); });
    QStringList shown;
    for (const OvString& line : lines) {
        shown.append(ui::qt(line));
    }
    txtReleaseNotes_->linesSet(shown);
}
