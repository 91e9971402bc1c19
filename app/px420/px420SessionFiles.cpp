#include "app/px420/px420SessionFiles.h"

#include "app/data/files/dataFileDialog.h"
#include "app/data/px420table/px420SessionTable.h"
#include "app/data/px420table/px420TableParse.h"
#include "app/data/valuetexts/dateTimeFormats.h"
#include "app/data/valuetexts/textUtilities.h"
#include "framework/core/OvLocale.h"
#include "framework/gui/OvStringI18n.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiString.h"

#include <utility>

namespace {

void saveFailedTell(const OvString& pathText) {
    const OvString pattern = OvStringI18n::instanceGet().translationGet(u"Failed to save the file %s.");
    const OvString text = OvString::format(OvLocale::defaultGet(), pattern.c_str(), OvVariant(pathText));
    ui::messageBox(ui::qt(text), ovUiTranslated(u"Error"), ui::BoxButtons::ok, ui::BoxIcon::error, ui::idOk);
}

} // namespace

OvString px420SuggestedFileNameGet(const OvDateTime& now, std::int32_t dateFormat, std::int32_t timeFormat) {
    OvString time = timeTextFormat(now, timeFormat, false);
    // "2:05 p.m." becomes "2.05pm": a name without blanks, and ':' is not allowed in one.
    charRemove(time, u' ');
    charRemove(time, u'.');
    charReplace(time, u':', u'.');
    return OvString::format(OvLocale::defaultGet(), u"PX420-%s-%s", OvVariant(dateTextFormat(now, dateFormat)),
                            OvVariant(time));
}

bool px420SessionRowsLoad(const std::vector<OvString>& rows, px420Session& session) {
    // The parse checks every row before it replaces anything, so a refused file leaves the
    // session as it was.
    return px420TableParse(rows, session);
}

void px420SessionSave(const px420Session& session, const OvString& serial, const OvString& suggestedName) {
    dataFileDialog dialog(dataFileTypePx420);
    dialog.suggestedName = suggestedName;
    const std::int32_t kind = dialog.saveDialogRun(fileKindMaskAll, fileKindData);
    if (kind == fileKindNone) {
        return;
    }
    // The workbook writer tells its own failures, with their reason.
    if (!dialog.write(px420TableBuild(session, kind), serial, kind) && kind != fileKindXls) {
        saveFailedTell(dialog.pathText);
    }
}

bool px420SessionFileChoose(std::vector<OvString>& rows, OvString& serial) {
    dataFileDialog dialog(dataFileTypePx420);
    textTable table;
    OvString fileSerial;
    dataFileType type = dataFileTypeNone;
    // A file of the other family, typed in by name, is ignored without a word.
    if (!dialog.openDialogRun(table, fileSerial, type) || type != dataFileTypePx420) {
        return false;
    }
    rows = std::move(table.cells);
    serial = fileSerial;
    return true;
}
