#include "app/data/px420table/descriptionRow.h"

#include <array>

namespace {

// Start of heading: never typed into a description.
constexpr char16_t escapedMarker = u'\u0001';
constexpr std::uint32_t escapedLength = 3;

struct escapePair {
    const char16_t* plain;
    const char16_t* escaped;
};

constexpr std::array<escapePair, 4> escapes = {{{u"%", u"%25"},
                                                {u";", u"%3B"},
                                                {u"\r", u"%0D"},
                                                {u"\n", u"%0A"}}};

bool needsEscape(const OvString& description) {
    return description.findFirstOf(u";\r\n") != ovNpos ||
           (!description.empty() && description[0] == escapedMarker);
}

} // namespace

OvString descriptionRowWrite(const OvString& description) {
    if (!needsEscape(description)) {
        return description;
    }
    OvString row;
    row += escapedMarker;
    for (const char16_t unit : description.view()) {
        bool replaced = false;
        for (const escapePair& pair : escapes) {
            if (unit == pair.plain[0]) {
                row += pair.escaped;
                replaced = true;
            }
        }
        if (!replaced) {
            row += unit;
        }
    }
    return row;
}

OvString descriptionRowRead(const OvString& row) {
    if (row.empty() || row[0] != escapedMarker) {
        return row;
    }
    // One pass from the left, so an escape that decoding forms is never decoded again.
    OvString description;
    std::uint32_t index = 1;
    while (index < row.length()) {
        const escapePair* found = nullptr;
        for (const escapePair& pair : escapes) {
            if (row.view().substr(index).starts_with(pair.escaped)) {
                found = &pair;
            }
        }
        description += found != nullptr ? found->plain : row.substr(index, 1);
        index += found != nullptr ? escapedLength : 1;
    }
    return description;
}
