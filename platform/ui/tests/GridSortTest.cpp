// The grid's sort: blanks last in both directions, a stable order, numbers as numbers and
// texts without case in automatic columns, the key or the handler's answer (negated for
// descending) in custom ones, a throwing key or handler read as zero or "equal", and the header
// row never moved. Automatic columns sorted by keys where every pair compares alike keep the
// order of a sort by the pairwise comparison.

#include "platform/ui/GridData.h"
#include "platform/ui/testing/UiTestSupport.h"

#include "framework/core/Exception.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

using ui::SortDirection;
using ui::SortFormat;

// Compares by length.
void byLength(const QString& first, const QString& second, int& res) {
    res = static_cast<int>(first.size() - second.size());
}

// Keys by length, and a key that throws for texts of two units.
std::uint64_t lengthKey(std::u16string_view text) {
    return text.size();
}

std::uint64_t throwingForTwo(std::u16string_view text) {
    if (text.size() == 2) {
        throw std::runtime_error("unreadable");
    }
    return text.size();
}

struct SortCase {
    const char* name;
    QStringList keys;
    SortFormat format;
    SortDirection direction;
    ui::CustomCompare compare;
    ui::SortKey key;
    // The data rows' places before the sort, in their new order.
    std::vector<int> order;
};

class GridSortTest : public ::testing::TestWithParam<SortCase> {};

// Column 0 holds the keys, column 1 each row's place before the sort.
TEST_P(GridSortTest, OrdersTheRows) {
    const SortCase& c = GetParam();
    ui::GridData grid;
    grid.columnCountSet(2);
    grid.rowCountSet(static_cast<int>(c.keys.size()) + 1);
    grid.cellSet(0, 0, QStringLiteral("Key"));
    for (int row = 1; row < grid.rowCountGet(); ++row) {
        grid.cellSet(0, row, c.keys[row - 1]);
        grid.cellSet(1, row, QString::number(row - 1));
    }
    grid.sortFormatSet(0, c.format);
    grid.onCustomCompare = c.compare;
    if (c.key) {
        grid.onSortKeyGet = [&c](int column) {
            EXPECT_EQ(column, 0);
            return c.key;
        };
    }
    grid.sortColumnSet(0);
    grid.sortDirectionSet(c.direction);
    grid.sort();

    std::vector<int> order;
    for (int row = 1; row < grid.rowCountGet(); ++row) {
        order.push_back(grid.cellGet(1, row).toInt());
        EXPECT_EQ(grid.cellGet(0, row), c.keys[order.back()]) << "row " << row << " moved whole";
    }
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(grid.cellGet(0, 0), QStringLiteral("Key"));
}

const auto asc = SortDirection::Ascending;
const auto desc = SortDirection::Descending;
const auto automatic = SortFormat::Automatic;
const auto custom = SortFormat::Custom;

const SortCase sortCases[] = {
    {"NumbersAsNumbers", {"10", "9", "100", "1.5"}, automatic, asc, {}, {}, {3, 1, 0, 2}},
    {"NumbersDescending", {"10", "9", "100", "1.5"}, automatic, desc, {}, {}, {2, 0, 1, 3}},
    {"NegativeAndExponent", {"-2", "1e2", "-10", "3"}, automatic, asc, {}, {}, {2, 0, 3, 1}},
    // "1,5" is no number: a text beside the others.
    {"CommaIsNoDecimalPoint", {"2", "1,5", "10"}, automatic, asc, {}, {}, {1, 0, 2}},
    {"TextIgnoresCase", {"banana", "Apple", "cherry", "apple"}, automatic, asc, {}, {}, {1, 3, 0, 2}},
    {"TextDescendingKeepsEqualsInOrder", {"banana", "Apple", "cherry", "apple"}, automatic, desc, {}, {}, {2, 0, 1, 3}},
    {"NumbersBeforeLetters", {"b", "10", "a", "9"}, automatic, asc, {}, {}, {3, 1, 2, 0}},
    {"BlanksLastAscending", {"", "2", "", "1"}, automatic, asc, {}, {}, {3, 1, 0, 2}},
    {"BlanksLastDescending", {"", "2", "", "1"}, automatic, desc, {}, {}, {1, 3, 0, 2}},
    {"StableAscending", {"1", "2", "1", "2"}, automatic, asc, {}, {}, {0, 2, 1, 3}},
    {"StableDescending", {"1", "2", "1", "2"}, automatic, desc, {}, {}, {1, 3, 0, 2}},
    {"CustomAsksTheHandler", {"ccc", "a", "bb", "d"}, custom, asc, byLength, {}, {1, 3, 2, 0}},
    {"CustomDescendingNegates", {"ccc", "a", "bb", "d"}, custom, desc, byLength, {}, {0, 2, 1, 3}},
    {"CustomBlanksLastDescending", {"", "a", "bb", ""}, custom, desc, byLength, {}, {2, 1, 0, 3}},
    {"CustomWithoutHandlerKeepsOrder", {"b", "a", "", "c"}, custom, asc, {}, {}, {0, 1, 3, 2}},
    {"CustomIgnoresAutomaticRules", {"9", "10", "100"}, custom, desc,
     [](const QString& first, const QString& second, int& res) { res = first.compare(second); }, {}, {0, 2, 1}},
    {"ExtremeAnswersNegate", {"b", "a", "c"}, custom, desc,
     [](const QString& first, const QString& second, int& res) {
         res = first < second ? std::numeric_limits<int>::min() : (second < first ? std::numeric_limits<int>::max() : 0);
     },
     {}, {2, 0, 1}},
    {"ThrowingHandlerKeepsOrder", {"c", "a", "b"}, custom, asc,
     [](const QString&, const QString&, int&) { throw std::runtime_error("broken"); }, {}, {0, 1, 2}},
    {"ThrowingRootExceptionIsEqual", {"bb", "a", "cc", "d"}, custom, asc,
     [](const QString& first, const QString& second, int& res) {
         if (first.size() == second.size()) {
             throw Exception(u"same length");
         }
         byLength(first, second, res);
     },
     {}, {1, 3, 0, 2}},
    {"ThrowingAfterAnAnswerIsEqual", {"bb", "a", "cc", "d"}, custom, asc,
     [](const QString& first, const QString& second, int& res) {
         byLength(first, second, res);
         if (res != 0) {
             res = -res;
             throw 1;
         }
     },
     {}, {0, 1, 2, 3}},
    {"KeyAscendingKeepsEqualsInOrder", {"ccc", "a", "bb", "d"}, custom, asc, {}, lengthKey, {1, 3, 2, 0}},
    {"KeyDescendingKeepsEqualsInOrder", {"ccc", "a", "bb", "d"}, custom, desc, {}, lengthKey, {0, 2, 1, 3}},
    {"KeyBlanksLastDescending", {"", "a", "bb", ""}, custom, desc, {}, lengthKey, {2, 1, 0, 3}},
    {"KeyBeforeTheComparison", {"ccc", "a", "bb"}, custom, asc,
     [](const QString&, const QString&, int&) { FAIL() << "the comparison asked beside a key"; }, lengthKey, {1, 2, 0}},
    {"ThrowingKeyReadsZero", {"ccc", "bb", "a", "dd"}, custom, asc, {}, throwingForTwo, {1, 3, 2, 0}},
    {"KeyIgnoredInAutomaticColumns", {"10", "9"}, automatic, asc, {}, lengthKey, {1, 0}},
    {"TextPunctuationBetweenCases", {"_", "A", "[", "a", "Z", "z", "`"}, automatic, asc, {}, {}, {2, 0, 6, 1, 3, 4, 5}},
};

INSTANTIATE_TEST_SUITE_P(Table, GridSortTest, ::testing::ValuesIn(sortCases), uitest::caseName<SortCase>);

// An automatic column sorted as a stable sort by the pairwise comparison sorts it: numbers as
// numbers when both texts read as finite ones, else the texts without case.
int pairwiseCompared(const QString& first, const QString& second) {
    bool firstRead = false;
    bool secondRead = false;
    const double firstNumber = first.toDouble(&firstRead);
    const double secondNumber = second.toDouble(&secondRead);
    if (firstRead && secondRead && std::isfinite(firstNumber) && std::isfinite(secondNumber)) {
        return firstNumber < secondNumber ? -1 : (secondNumber < firstNumber ? 1 : 0);
    }
    return first.compare(second, Qt::CaseInsensitive);
}

struct AutomaticColumnCase {
    const char* name;
    QStringList texts;
};

class GridAutomaticSortTest : public ::testing::TestWithParam<AutomaticColumnCase> {};

TEST_P(GridAutomaticSortTest, OrdersAsThePairwiseComparison) {
    const QStringList& texts = GetParam().texts;
    const std::vector<QString> column(texts.begin(), texts.end());
    for (const SortDirection direction : {SortDirection::Ascending, SortDirection::Descending}) {
        std::vector<int> expected(column.size());
        std::iota(expected.begin(), expected.end(), 0);
        const int sign = direction == SortDirection::Descending ? -1 : 1;
        std::stable_sort(expected.begin(), expected.end(),
                         [&](int first, int second) { return sign * pairwiseCompared(column[first], column[second]) < 0; });
        EXPECT_EQ(ui::gridSortOrder(column, SortFormat::Automatic, direction, {}), expected)
            << (direction == SortDirection::Descending ? "descending" : "ascending");
    }
}

const AutomaticColumnCase automaticColumnCases[] = {
    {"NumbersWithTies", {"1", "-0", "0", "1.0", "2e1", "20", "-3.5", "1", "0.0", "1e-3"}},
    {"NumberSpellings", {"007", "7", "+5", " 5", "5 ", "1.", ".5", "-0.0", "0", "1.50", "1.5", "0.1", "0.10000000000000001"}},
    {"ShortTexts", {"0:10", "1:00", "10:00", "0:10", "B", "a", "A", "ab", "Ab", "a b", "ab~", "AB{", "12345678"}},
    {"LongAndOtherScripts", {"Temperature", "temperature", "Δ", "δ", "éclair", "Eclair", "zz", "123456789"}},
    {"NumbersAndTexts", {"10", "9", "a", "B", "1e3", "-", "nan", "inf", "9"}},
    {"NumbersAmongPunctuation", {"1e+2", "\t7\n", "1:00", "0x1A", "1_0", "5%", "1/2", "+-1", "1e5x", "-.5", "3", "1e999"}},
    {"NegativesAndZeros", {"-1e-300", "0", "-0", "1e-300", "-5", "-5.0", "-1e300", "1e300", "-0.0", "+0"}},
};

// Keys that differ in any of their eight bytes, many equal, order as a stable sort by key
// does: the sort goes byte by byte and must neither lose a byte nor swap equals.
TEST(GridKeySortTest, KeysDifferingInEveryByteOrderAsAStableSort) {
    std::vector<QString> texts;
    for (int shift = 0; shift < 64; shift += 4) {
        for (const std::uint64_t low : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{0xff}}) {
            texts.push_back(QString::number((std::uint64_t{0xa5} << shift) | low, 16));
            texts.push_back(QString::number(std::uint64_t{1} << shift, 16));
        }
    }
    texts.push_back(QStringLiteral("ffffffffffffffff"));
    texts.push_back(QStringLiteral("0"));
    const auto hexValue = [](const QString& text) { return text.toULongLong(nullptr, 16); };
    const ui::SortKey hexKey = [&](std::u16string_view text) {
        return hexValue(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
    };
    for (const SortDirection direction : {SortDirection::Ascending, SortDirection::Descending}) {
        std::vector<int> expected(texts.size());
        std::iota(expected.begin(), expected.end(), 0);
        std::stable_sort(expected.begin(), expected.end(), [&](int first, int second) {
            const std::uint64_t firstKey = hexValue(texts[first]);
            const std::uint64_t secondKey = hexValue(texts[second]);
            return direction == SortDirection::Descending ? secondKey < firstKey : firstKey < secondKey;
        });
        EXPECT_EQ(ui::gridSortOrder(texts, SortFormat::Custom, direction, {}, hexKey), expected)
            << (direction == SortDirection::Descending ? "descending" : "ascending");
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, GridAutomaticSortTest, ::testing::ValuesIn(automaticColumnCases),
                         uitest::caseName<AutomaticColumnCase>);

TEST(GridSortHandlerTest, FindsResAtZeroAndTheSortStateSet) {
    ui::GridData grid;
    grid.columnCountSet(3);
    grid.rowCountSet(4);
    for (int row = 1; row < 4; ++row) {
        grid.cellSet(2, row, QString(row, u'x'));
    }
    grid.sortFormatSet(2, SortFormat::Custom);
    grid.sortColumnSet(2);
    grid.sortDirectionSet(SortDirection::Descending);
    int calls = 0;
    grid.onCustomCompare = [&](const QString&, const QString&, int& res) {
        ++calls;
        EXPECT_EQ(res, 0);
        EXPECT_EQ(grid.sortColumnGet(), 2);
        EXPECT_EQ(grid.rowCountGet(), 4);
        res = 7;
    };
    grid.sort();
    EXPECT_GT(calls, 0);
}

TEST(GridSortHandlerTest, SortColumnOutsideTheGridKeepsTheRows) {
    ui::GridData grid;
    grid.columnCountSet(1);
    grid.rowCountSet(3);
    grid.cellSet(0, 1, QStringLiteral("b"));
    grid.cellSet(0, 2, QStringLiteral("a"));
    for (const int column : {-1, 1}) {
        grid.sortColumnSet(column);
        grid.sort();
        EXPECT_EQ(grid.cellGet(0, 1), QStringLiteral("b"));
    }
}

} // namespace
