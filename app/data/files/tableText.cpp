#include "app/data/files/tableText.h"

#include "app/data/valuetexts/textUtilities.h"

#include <deque>
#include <utility>
#include <vector>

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
    tableRowsReader reader;
    return reader.feed(body.view()) && reader.finish(table);
}

bool tableRowsReader::feed(std::u16string_view units) {
    // Units read again come before the rest, and a reread may call for another: a stack of
    // the unread parts, the given units first. A deque never moves the texts they view.
    std::deque<std::u16string> rereads;
    std::vector<std::u16string_view> unread{units};
    while (!failed_) {
        if (unread.back().empty()) {
            if (unread.size() == 1) {
                break;
            }
            unread.pop_back();
            rereads.pop_back();
            continue;
        }
        unread.back() = step(unread.back());
        if (rereadDue_) {
            rereadDue_ = false;
            rereads.push_back(std::move(written_));
            written_.clear();
            unread.push_back(rereads.back());
        }
    }
    return !failed_;
}

std::u16string_view tableRowsReader::step(std::u16string_view units) {
    switch (part_) {
    case cellPart::start:
        return cellStartRead(units);
    case cellPart::unquoted:
        return unquotedRead(units);
    case cellPart::quoted:
        return quotedRead(units);
    case cellPart::afterQuote:
        return afterQuoteRead(units);
    }
    return units;
}

bool tableRowsReader::finish(textTable& table) {
    // A quote-started cell still open at the end is no quoted cell.
    while (!failed_ && (part_ == cellPart::quoted || part_ == cellPart::afterQuote)) {
        asWrittenRereadSet();
        rereadDue_ = false;
        const std::u16string written = std::move(written_);
        written_.clear();
        feed(written);
    }
    if (failed_ || part_ != cellPart::start || rowCells_ != 0 || read_.rows == 0) {
        return false;
    }
    table = std::move(read_);
    return true;
}

std::u16string_view tableRowsReader::cellStartRead(std::u16string_view units) {
    if (units.front() == lineFeed && rowCells_ > 0) {
        rowEnd();
        return units.substr(1);
    }
    cell_.clear();
    if (units.front() == quote) {
        part_ = cellPart::quoted;
        written_.assign(1, quote);
        return units.substr(1);
    }
    part_ = cellPart::unquoted;
    return units;
}

// Up to the separator, which must come before the row's line feed.
std::u16string_view tableRowsReader::unquotedRead(std::u16string_view units) {
    const std::size_t end = units.find_first_of(u";\n");
    if (end == std::u16string_view::npos) {
        cell_.append(units);
        return {};
    }
    if (units[end] == lineFeed) {
        failed_ = true;
        return {};
    }
    cell_.append(units.substr(0, end));
    cellEnd();
    return units.substr(end + 1);
}

std::u16string_view tableRowsReader::quotedRead(std::u16string_view units) {
    const std::size_t next = units.find(quote);
    const std::u16string_view inside = units.substr(0, next);
    cell_.append(inside);
    written_.append(inside);
    if (next == std::u16string_view::npos) {
        return {};
    }
    written_ += quote;
    part_ = cellPart::afterQuote;
    return units.substr(next + 1);
}

// A doubled quote stands for one; a quote before the separator closes the cell.
std::u16string_view tableRowsReader::afterQuoteRead(std::u16string_view units) {
    const char16_t unit = units.front();
    if (unit == quote) {
        cell_ += quote;
        written_ += quote;
        part_ = cellPart::quoted;
    } else if (unit == bodySeparator) {
        cellEnd();
    } else {
        written_ += unit;
        asWrittenRereadSet();
    }
    return units.substr(1);
}

void tableRowsReader::asWrittenRereadSet() {
    cell_.clear();
    part_ = cellPart::unquoted;
    rereadDue_ = true;
}

// One copy of the cell, cut at a zero unit as a text is.
void tableRowsReader::cellEnd() {
    read_.cells.push_back(
        OvString::fromUnits(std::u16string_view(cell_).substr(0, cell_.find(u'\0'))));
    ++rowCells_;
    part_ = cellPart::start;
}

void tableRowsReader::rowEnd() {
    if (read_.rows == 0) {
        read_.columns = rowCells_;
    } else if (rowCells_ != read_.columns) {
        failed_ = true;
        return;
    }
    ++read_.rows;
    rowCells_ = 0;
}
