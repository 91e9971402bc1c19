#include "platform/ui/GridSort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <iterator>
#include <numeric>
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

// Qt reads a finite number from ASCII digits, signs, points, exponents and spaces only: any
// other ASCII unit makes the text a text without asking it.
bool mayBeFiniteNumber(const QString& text) {
    return std::none_of(text.begin(), text.end(), [](QChar unit) {
        const char16_t code = unit.unicode();
        const bool numberUnit = (code >= u'0' && code <= u'9') || code == u'+' || code == u'-' || code == u'.' ||
                                code == u'e' || code == u'E' || code == u' ' || (code >= u'\t' && code <= u'\r');
        return code < 0x80 && !numberUnit;
    });
}

AutomaticKey automaticKey(const QString& text) {
    if (const std::optional<double> number = plainDecimal(text)) {
        return {true, *number};
    }
    if (!mayBeFiniteNumber(text)) {
        return {};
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

// The texts' units lie apart in memory and one read would wait for the last: each text's
// units are asked for this many texts ahead of their turn, so the waits overlap, and its
// header (where the units are named) twice as far ahead.
constexpr std::size_t unitsAhead = 8;
constexpr std::size_t headersAhead = 2 * unitsAhead;

// Calls read(index, text) for each text in order.
template <class Read>
void textsRead(GridTexts texts, Read read) {
    const std::size_t count = texts.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (index + headersAhead < count) {
            __builtin_prefetch(&texts[index + headersAhead]);
        }
        if (index + unitsAhead < count) {
            __builtin_prefetch(texts[index + unitsAhead].constData());
        }
        read(static_cast<int>(index), texts[index]);
    }
}

// A text's index with its key; the texts sort as their keys do.
struct Keyed {
    std::uint64_t key;
    int index;
};

// Orders the keyed texts by key, equal keys in their order: a stable radix sort a byte a pass,
// the lowest first, which costs a few sweeps over the keys where a comparison sort costs
// log2(count) of them. A byte all keys share orders nothing and its pass is left out.
void keyedSort(std::vector<Keyed>& keyed) {
    constexpr int keyBytes = sizeof(std::uint64_t);
    constexpr int byteValues = 256;
    const auto byteOf = [](std::uint64_t key, int byte) { return static_cast<std::size_t>(key >> (8 * byte) & 0xff); };
    std::array<std::array<std::size_t, byteValues>, keyBytes> counts{};
    for (const Keyed& item : keyed) {
        for (int byte = 0; byte < keyBytes; ++byte) {
            ++counts[byte][byteOf(item.key, byte)];
        }
    }
    std::vector<Keyed> moved(keyed.size());
    for (int byte = 0; byte < keyBytes; ++byte) {
        std::array<std::size_t, byteValues>& places = counts[byte];
        if (std::find(places.begin(), places.end(), keyed.size()) != places.end()) {
            continue;
        }
        std::exclusive_scan(places.begin(), places.end(), places.begin(), std::size_t{0});
        for (const Keyed& item : keyed) {
            moved[places[byteOf(item.key, byte)]++] = item;
        }
        keyed.swap(moved);
    }
}

// The keys of one sort, the blank texts put apart. A descending sort keys each text by its
// key's complement: the order turns and equal keys keep theirs.
class SortKeys {
public:
    SortKeys(std::size_t count, SortDirection direction)
        : flip_(direction == SortDirection::Descending ? ~std::uint64_t{0} : 0) {
        keyed_.reserve(count);
    }

    void add(int index, std::uint64_t key) { keyed_.push_back({key ^ flip_, index}); }
    void blankAdd(int index) { blanks_.push_back(index); }
    std::size_t keyedCount() const { return keyed_.size(); }
    const std::vector<int>& blanks() const { return blanks_; }

    // The indexes in key order (equal keys keep their order), then the blank ones.
    std::vector<int> order() && {
        keyedSort(keyed_);
        std::vector<int> indexes;
        indexes.reserve(keyed_.size() + blanks_.size());
        std::transform(keyed_.begin(), keyed_.end(), std::back_inserter(indexes), [](const Keyed& item) { return item.index; });
        indexes.insert(indexes.end(), blanks_.begin(), blanks_.end());
        return indexes;
    }

private:
    std::uint64_t flip_;
    std::vector<Keyed> keyed_;
    std::vector<int> blanks_;
};

std::uint64_t keyOf(const SortKey& key, const QString& text) {
    try {
        return key(std::u16string_view(reinterpret_cast<const char16_t*>(text.constData()),
                                       static_cast<std::size_t>(text.size())));
    } catch (...) {
        // As a throwing comparison: the text stands with the zeros.
        return 0;
    }
}

// A finite number as a key in its order: the sign bit set for the positive ones, all bits
// turned for the negative ones. -0 and 0 are equal numbers and share a key.
std::uint64_t numberKey(double number) {
    const auto bits = std::bit_cast<std::uint64_t>(number == 0.0 ? 0.0 : number);
    constexpr std::uint64_t signBit = std::uint64_t{1} << 63;
    return (bits & signBit) != 0 ? ~bits : bits | signBit;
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
std::vector<int> automaticOrder(GridTexts texts, SortDirection direction) {
    SortKeys numbers(texts.size(), direction);
    SortKeys shortTexts(texts.size(), direction);
    std::vector<int> filled;
    std::vector<AutomaticKey> keys(texts.size());
    bool allShortAscii = true;
    textsRead(texts, [&](int index, const QString& text) {
        if (text.isEmpty()) {
            numbers.blankAdd(index);
            shortTexts.blankAdd(index);
            return;
        }
        filled.push_back(index);
        keys[index] = automaticKey(text);
        if (keys[index].numeric) {
            numbers.add(index, numberKey(keys[index].number));
        } else if (allShortAscii && isShortAscii(text)) {
            shortTexts.add(index, shortAsciiKey(text));
        } else {
            allShortAscii = false;
        }
    });
    // Where every pair compares alike, one key a text gives the same order.
    if (numbers.keyedCount() == filled.size()) {
        return std::move(numbers).order();
    }
    if (numbers.keyedCount() == 0 && allShortAscii) {
        return std::move(shortTexts).order();
    }
    stableSort(filled.begin(), filled.end(), direction, [&](int first, int second) {
        return automaticCompare(keys[first], keys[second], texts[first], texts[second]);
    });
    filled.insert(filled.end(), numbers.blanks().begin(), numbers.blanks().end());
    return filled;
}

std::vector<int> keyOrder(GridTexts texts, SortDirection direction, const SortKey& key) {
    SortKeys keys(texts.size(), direction);
    textsRead(texts, [&](int index, const QString& text) {
        if (text.isEmpty()) {
            keys.blankAdd(index);
        } else {
            keys.add(index, keyOf(key, text));
        }
    });
    return std::move(keys).order();
}

std::vector<int> comparisonOrder(GridTexts texts, SortDirection direction, const CustomCompare& compare) {
    std::vector<int> filled;
    std::vector<int> blanks;
    for (int index = 0; index < static_cast<int>(texts.size()); ++index) {
        (texts[index].isEmpty() ? blanks : filled).push_back(index);
    }
    // Without a handler every pair stays at 0: the order is kept.
    if (compare) {
        stableSort(filled.begin(), filled.end(), direction,
                   [&](int first, int second) { return customCompare(compare, texts[first], texts[second]); });
    }
    filled.insert(filled.end(), blanks.begin(), blanks.end());
    return filled;
}

} // namespace

std::vector<int> gridSortOrder(GridTexts texts, SortFormat format, SortDirection direction,
                               const CustomCompare& compare, const SortKey& key) {
    if (format == SortFormat::Automatic) {
        return automaticOrder(texts, direction);
    }
    return key ? keyOrder(texts, direction, key) : comparisonOrder(texts, direction, compare);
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
