#include "platform/ui/GridSort.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cmath>
#include <optional>
#include <utility>

namespace ui {

namespace {

// A text read once for the automatic comparison.
struct AutomaticKey {
    bool numeric = false;
    double number = 0.0;
};

// "-12.5" and the like: read here, as Qt reads them (both round correctly), for speed.
constexpr qsizetype plainDecimalUnits = 32;

std::optional<double> plainDecimal(const QString& text) {
    const qsizetype size = text.size();
    if (size == 0 || size > plainDecimalUnits) {
        return std::nullopt;
    }
    char ascii[plainDecimalUnits];
    qsizetype index = text[0] == u'-' ? 1 : 0;
    const qsizetype wholeStart = index;
    qsizetype point = -1;
    for (; index < size; ++index) {
        const char16_t unit = text[index].unicode();
        if (unit == u'.' && point < 0 && index > wholeStart) {
            point = index;
        } else if (unit < u'0' || unit > u'9') {
            return std::nullopt;
        }
    }
    if (wholeStart == size || point == size - 1) {
        return std::nullopt;
    }
    std::transform(text.begin(), text.end(), ascii, [](QChar unit) { return static_cast<char>(unit.unicode()); });
    double number = 0.0;
    std::from_chars(ascii, ascii + size, number);
    return number;
}

AutomaticKey automaticKey(const QString& text) {
    if (const std::optional<double> number = plainDecimal(text)) {
        return {true, *number};
    }
    bool ok = false;
    // Qt reads '.' as the decimal point whatever the locale.
    const double number = text.toDouble(&ok);
    return {ok && std::isfinite(number), number};
}

template <class Number>
int numbersCompare(Number first, Number second) {
    return first < second ? -1 : (second < first ? 1 : 0);
}

int automaticCompare(const AutomaticKey& firstKey, const AutomaticKey& secondKey, const QString& first,
                     const QString& second) {
    if (firstKey.numeric && secondKey.numeric) {
        return numbersCompare(firstKey.number, secondKey.number);
    }
    return first.compare(second, Qt::CaseInsensitive);
}

int customCompare(const CustomCompare& compare, const QString& first, const QString& second) {
    if (!compare) {
        return 0;
    }
    int res = 0;
    try {
        compare(first, second, res);
    } catch (...) {
        // A fault in the handler must not leave a half-sorted grid.
        return 0;
    }
    return res;
}

// Sorts indexes by a three-way comparison of two indexes; descending reads it negated.
template <class Compare>
void stableSort(std::vector<int>::iterator begin, std::vector<int>::iterator end, SortDirection direction,
                Compare compare) {
    if (direction == SortDirection::Descending) {
        std::stable_sort(begin, end, [&](int first, int second) { return compare(first, second) > 0; });
    } else {
        std::stable_sort(begin, end, [&](int first, int second) { return compare(first, second) < 0; });
    }
}

// A sort by one key a text: the indexes of the texts that are not blank with their keys.
template <class Key>
using Keyed = std::vector<std::pair<Key, int>>;

// The indexes in key order (equal keys keep their order), then the blank ones.
template <class Key>
std::vector<int> byKeysOrder(Keyed<Key> keyed, const std::vector<int>& blanks, SortDirection direction) {
    using Item = std::pair<Key, int>;
    if (direction == SortDirection::Descending) {
        std::stable_sort(keyed.begin(), keyed.end(), [](const Item& a, const Item& b) { return b.first < a.first; });
    } else {
        std::stable_sort(keyed.begin(), keyed.end(), [](const Item& a, const Item& b) { return a.first < b.first; });
    }
    std::vector<int> order;
    order.reserve(keyed.size() + blanks.size());
    std::transform(keyed.begin(), keyed.end(), std::back_inserter(order), [](const Item& item) { return item.second; });
    order.insert(order.end(), blanks.begin(), blanks.end());
    return order;
}

std::uint64_t keyOf(const SortKey& key, const QString& text) {
    try {
        return key(std::u16string_view(reinterpret_cast<const char16_t*>(text.constData()),
                                       static_cast<std::size_t>(text.size())));
    } catch (...) {
        // As a throwing comparison: the text stands with the zeros.
        return 0;
    }
}

// Up to 8 ASCII units without case, most significant first: ordered as Qt's comparison
// without case orders such texts (a shorter text before the longer ones it starts).
constexpr qsizetype shortTextUnits = 8;

bool isShortAscii(const QString& text) {
    return text.size() <= shortTextUnits &&
           std::all_of(text.begin(), text.end(), [](QChar unit) { return unit.unicode() > 0 && unit.unicode() < 0x80; });
}

std::uint64_t shortAsciiKey(const QString& text) {
    std::uint64_t key = 0;
    for (qsizetype index = 0; index < shortTextUnits; ++index) {
        char16_t unit = index < text.size() ? text[index].unicode() : 0;
        if (unit >= u'A' && unit <= u'Z') {
            unit = static_cast<char16_t>(unit - u'A' + u'a');
        }
        key = key << 8 | unit;
    }
    return key;
}

// Each text is read once, in index order, with the blank ones put apart in the same pass.
std::vector<int> automaticOrder(std::size_t count, const GridTextAt& textAt, SortDirection direction) {
    Keyed<double> numbers;
    Keyed<std::uint64_t> shortTexts;
    numbers.reserve(count);
    shortTexts.reserve(count);
    std::vector<int> filled;
    std::vector<int> blanks;
    std::vector<AutomaticKey> keys(count);
    bool allShortAscii = true;
    for (int index = 0; index < static_cast<int>(count); ++index) {
        const QString& text = textAt(index);
        if (text.isEmpty()) {
            blanks.push_back(index);
            continue;
        }
        filled.push_back(index);
        keys[index] = automaticKey(text);
        if (keys[index].numeric) {
            numbers.emplace_back(keys[index].number, index);
        } else if (allShortAscii && isShortAscii(text)) {
            shortTexts.emplace_back(shortAsciiKey(text), index);
        } else {
            allShortAscii = false;
        }
    }
    // Where every pair compares alike, one key a text gives the same order.
    if (numbers.size() == filled.size()) {
        return byKeysOrder(std::move(numbers), blanks, direction);
    }
    if (numbers.empty() && allShortAscii) {
        return byKeysOrder(std::move(shortTexts), blanks, direction);
    }
    stableSort(filled.begin(), filled.end(), direction, [&](int first, int second) {
        return automaticCompare(keys[first], keys[second], textAt(first), textAt(second));
    });
    filled.insert(filled.end(), blanks.begin(), blanks.end());
    return filled;
}

} // namespace

std::vector<int> gridSortOrder(std::size_t count, const GridTextAt& textAt, SortFormat format, SortDirection direction,
                               const CustomCompare& compare, const SortKey& key) {
    if (format == SortFormat::Automatic) {
        return automaticOrder(count, textAt, direction);
    }
    std::vector<int> filled;
    std::vector<int> blanks;
    Keyed<std::uint64_t> keyed;
    keyed.reserve(key ? count : 0);
    for (int index = 0; index < static_cast<int>(count); ++index) {
        const QString& text = textAt(index);
        if (text.isEmpty()) {
            blanks.push_back(index);
        } else if (key) {
            keyed.emplace_back(keyOf(key, text), index);
        } else {
            filled.push_back(index);
        }
    }
    if (key) {
        return byKeysOrder(std::move(keyed), blanks, direction);
    }
    // Without a handler every pair stays at 0: the order is kept.
    if (compare) {
        stableSort(filled.begin(), filled.end(), direction,
                   [&](int first, int second) { return customCompare(compare, textAt(first), textAt(second)); });
    }
    filled.insert(filled.end(), blanks.begin(), blanks.end());
    return filled;
}

std::vector<int> gridSortOrder(const std::vector<QString>& texts, SortFormat format, SortDirection direction,
                               const CustomCompare& compare, const SortKey& key) {
    return gridSortOrder(
        texts.size(), [&texts](int index) -> const QString& { return texts[static_cast<std::size_t>(index)]; }, format,
        direction, compare, key);
}

int gridTextsCompare(const QString& first, const QString& second, SortFormat format, const CustomCompare& compare,
                     const SortKey& key) {
    if (format == SortFormat::Automatic) {
        return automaticCompare(automaticKey(first), automaticKey(second), first, second);
    }
    if (key) {
        return numbersCompare(keyOf(key, first), keyOf(key, second));
    }
    return customCompare(compare, first, second);
}

} // namespace ui
