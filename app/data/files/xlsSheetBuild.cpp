#include "app/data/files/xlsSheetBuild.h"

#include "app/data/services/platformServices.h"
#include "app/data/valuetexts/textUtilities.h"

#include <QFont>

#include <cmath>

namespace {

constexpr std::uint32_t shortTextLength = 4;

int columnWidthGet(const OvString& longest, const QFont& font) {
    const float width = textWidthGet(font, longest);
    return static_cast<int>(
        std::lround(width * (longest.length() < shortTextLength ? 3.0f : 2.0f)));
}

} // namespace

xls::Sheet xlsSheetBuild(const textTable& table, const QFont& font) {
    xls::Sheet sheet;
    sheet.name = u"Sheet1";
    sheet.centred = true;
    sheet.numbers = true;
    std::vector<OvString> longest(static_cast<std::size_t>(table.columns));
    // Each row's cells in one block, sized once.
    sheet.rows.resize(static_cast<std::size_t>(table.rows));
    OvString stripped;
    for (std::int32_t r = 0; r < table.rows; ++r) {
        sheet.rows[r].reserve(static_cast<std::size_t>(table.columns));
        for (std::int32_t c = 0; c < table.columns; ++c) {
            const OvString& given = table.cells[static_cast<std::size_t>(r) * table.columns + c];
            // Most cells hold no markup: they go to the sheet as they stand, copied once.
            const bool markup = given.findFirstOf(u"<&") != ovNpos;
            if (markup) {
                stripped = htmlStrip(given);
            }
            const OvString& cell = markup ? stripped : given;
            if (cell.length() > longest[c].length()) {
                longest[c] = cell;
            }
            sheet.cellSet(r, c, cell.units());
        }
    }
    for (const OvString& text : longest) {
        sheet.columnWidthsPx.push_back(columnWidthGet(text, font));
    }
    return sheet;
}
