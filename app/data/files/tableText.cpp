#include "app/data/files/tableText.h"

#include "app/data/valuetexts/textUtilities.h"

#include <optional>
#include <utility>

namespace {

constexpr char16_t quote = u'"';
constexpr char16_t lineFeed = u'\n';
constexpr char16_t bodySeparator = u';';

void cellAppend(std::u16string& text, const OvString& cell, char16_t separator) {
    const char16_t special[] = {separator, quote, u'\r', lineFeed, 0};
    if (cell.findFirstOf(special) == ovNpos) {
        text.append(cell.view());
    } else {
        text += quote;
        for (const char16_t unit : cell.view()) {
            if (unit == quote) {
                text += quote;
            }
            text += unit;
        }
        text += quote;
    }
    text += separator;
}

// A quoted cell at the position and the position after its separator.
std::optional<std::pair<std::u16string, std::uint32_t>> quotedCellRead(const OvString& body,
                                                                       std::uint32_t position) {
    std::u16string cell;
    std::uint32_t i = position + 1;
    for (;;) {
        const std::uint32_t next = body.find(quote, i);
        if (next == ovNpos || next + 1 >= body.length()) {
            return std::nullopt;
        }
        cell.append(body.view().substr(i, next - i));
        if (body[next + 1] == quote) {
            cell += quote;
            i = next + 2;
        } else if (body[next + 1] == bodySeparator) {
            return std::make_pair(std::move(cell), next + 2);
        } else {
            return std::nullopt;
        }
    }
}

} // namespace

bool tableIsComplete(const textTable& table) {
    return table.columns >= 1 && table.rows >= 1 &&
           table.cells.size() / static_cast<std::size_t>(table.columns) >=
               static_cast<std::size_t>(table.rows);
}

OvString tableTextBuild(const textTable& table, char16_t separator, bool strip) {
    return tableTextBuild(table, separator, strip ? &htmlStrip : nullptr);
}

OvString tableTextBuild(const textTable& table, char16_t separator, tableCellText cellText) {
    std::u16string text;
    for (std::int32_t r = 0; r < table.rows; ++r) {
        for (std::int32_t c = 0; c < table.columns; ++c) {
            const OvString& cell = table.cells[static_cast<std::size_t>(r) * table.columns + c];
            cellAppend(text, cellText != nullptr ? cellText(cell) : cell, separator);
        }
        text += lineFeed;
    }
    return OvString(text);
}

bool tableRowsSplit(const OvString& body, textTable& table) {
    textTable read;
    std::int32_t rowCells = 0;
    std::uint32_t position = 0;
    // The line feed that ends the current row, looked up once per row.
    std::uint32_t rowEnd = 0;
    while (position < body.length()) {
        if (body[position] == lineFeed && rowCells > 0) {
            if (read.rows == 0) {
                read.columns = rowCells;
            } else if (rowCells != read.columns) {
                return false;
            }
            ++read.rows;
            rowCells = 0;
            ++position;
            continue;
        }
        std::optional<std::pair<std::u16string, std::uint32_t>> quoted;
        if (body[position] == quote) {
            quoted = quotedCellRead(body, position);
        }
        if (quoted) {
            read.cells.emplace_back(quoted->first);
            position = quoted->second;
        } else {
            if (rowEnd <= position) {
                rowEnd = body.find(lineFeed, position);
            }
            const std::uint32_t end = body.find(bodySeparator, position);
            if (end == ovNpos || rowEnd < end) {
                return false;
            }
            // One copy of the cell, cut at a zero unit as a text is.
            const std::u16string_view cell = body.view().substr(position, end - position);
            read.cells.push_back(OvString::fromUnits(cell.substr(0, cell.find(u'\0'))));
            position = end + 1;
        }
        ++rowCells;
    }
    if (rowCells != 0 || read.rows == 0) {
        return false;
    }
    table = std::move(read);
    return true;
}
