#include "app/px420/px420SessionFiles.h"

#include "app/data/files/dataFileDialog.h"
#include "app/data/files/dataFileFlows.h"
#include "app/data/px420table/px420SessionTable.h"
#include "app/data/px420table/px420TableParse.h"

#include <utility>

OvString px420SuggestedFileNameGet(const OvDateTime& now, std::int32_t dateFormat, std::int32_t timeFormat) {
    return suggestedFileNameGet(u"PX420", now, {dateFormat, timeFormat});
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
    dataFileWriteTold(dialog, px420TableBuild(session, kind), serial, kind);
}

bool px420SessionFileChoose(std::vector<OvString>& rows, OvString& serial, dataFileOpenStart* start) {
    textTable table;
    if (!dataFileOfTypeChoose(dataFileTypePx420, table, serial, start)) {
        return false;
    }
    rows = std::move(table.cells);
    return true;
}
