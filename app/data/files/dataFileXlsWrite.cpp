// The XLS writer of the data-file dialog.

#include "app/data/files/dataFileBoxes.h"
#include "app/data/files/dataFileDialog.h"
#include "app/data/files/xlsSheetBuild.h"
#include "app/data/services/platformServices.h"
#include "platform/xls/XlsWrite.h"

#include <QFont>

#include <vector>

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
        // Moved in, not copied from a list: a large table's sheet holds a text per cell.
        std::vector<xls::Sheet> sheets;
        sheets.push_back(xlsSheetBuild(table, workbookFont()));
        xls::write(OvString::toUtf8(pathText), sheets);
    } catch (const xls::WriteError& error) {
        // Told as every other save that failed, in the user's language.
        saveFailedTell(pathText, OvString::fromUtf8(error.reasonGet()));
        return false;
    } catch (const xls::Error& error) {
        // Beyond the format's limits, or not written: the user learns why.
        xlsErrorTell(OvString::fromUtf8(error.what()));
        return false;
    }
    shellOpen(pathText);
    return true;
}
