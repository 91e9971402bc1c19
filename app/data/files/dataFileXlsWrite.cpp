// The XLS writer of the data-file dialog.

#include "app/data/files/dataFileBoxes.h"
#include "app/data/files/dataFileDialog.h"
#include "app/data/files/xlsSheetBuild.h"
#include "app/data/services/platformServices.h"
#include "platform/xls/XlsWrite.h"

#include <QFont>

namespace {

// The workbook's own font, so that the measured widths fit its cells.
QFont workbookFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    return font;
}

} // namespace

bool dataFileDialog::xlsWrite(const textTable& table) {
    try {
        xls::write(OvString::toUtf8(pathText), {xlsSheetBuild(table, workbookFont())});
    } catch (const xls::Error& error) {
        // Beyond the format's limits, or not written: the user learns why.
        xlsErrorTell(OvString::fromUtf8(error.what()));
        return false;
    }
    shellOpen(pathText);
    return true;
}
