// The text form of tables: CSV quoting, data-file bodies and their reading back.

#include "app/data/files/tableText.h"

#include "DataFilesTestSupport.h"

#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {

using filestest::tableOf;

struct CsvCase {
    const char* name;
    textTable table;
    char16_t separator;
    OvString text;
};

class CsvTextTest : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvTextTest, QuotesOnlyCellsThatNeedIt) {
    EXPECT_EQ(tableTextBuild(GetParam().table, GetParam().separator, true), GetParam().text);
}

const CsvCase csvCases[] = {
    {"PlainCells", tableOf(2, {u"A", u"B", u"C", u"D"}), u',', u"A,B,\nC,D,\n"},
    {"SemicolonSeparator", tableOf(2, {u"A", u"B"}), u';', u"A;B;\n"},
    {"CellWithSeparator", tableOf(1, {u"1,5"}), u',', u"\"1,5\",\n"},
    {"OtherSeparatorStaysPlain", tableOf(1, {u"a;b"}), u',', u"a;b,\n"},
    {"CellWithQuote", tableOf(1, {u"say \"hi\""}), u',', u"\"say \"\"hi\"\"\",\n"},
    {"CellWithLineFeed", tableOf(1, {u"two\nlines"}), u';', u"\"two\nlines\";\n"},
    {"EmptyCells", tableOf(2, {u"", u""}), u',', u",,\n"},
    {"TagsStripped", tableOf(1, {u"Rn<sup>222</sup>"}), u',', u"Rn222,\n"},
    {"ExtraCellsIgnored", textTable{{u"a", u"b", u"c"}, 1, 2}, u',', u"a,\nb,\n"},
};

INSTANTIATE_TEST_SUITE_P(Table, CsvTextTest, ::testing::ValuesIn(csvCases),
                         uitest::caseName<CsvCase>);

TEST(TableTextTest, BodiesKeepTagsAndReadBackWhateverTheCellsHold) {
    const textTable table = tableOf(3, {u"1.5", u"a;b", u"<b>x</b>",       //
                                        u"\"quoted\"", u"line\nfeed", u"", //
                                        u"Радон", u"\"", u"cr\r"});
    const OvString body = tableTextBuild(table, u';', false);
    EXPECT_NE(body.find(u"<b>x</b>"), ovNpos);
    textTable back;
    ASSERT_TRUE(tableRowsSplit(body, back));
    filestest::tableExpectEq(back, table);
}

struct SplitCase {
    const char* name;
    const char16_t* body;
    bool read;
    textTable table;
};

class TableRowsSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(TableRowsSplitTest, ReadsWholeBodiesOrNothing) {
    const textTable before = tableOf(1, {u"kept"});
    textTable table = before;
    EXPECT_EQ(tableRowsSplit(GetParam().body, table), GetParam().read);
    filestest::tableExpectEq(table, GetParam().read ? GetParam().table : before);
}

// A body read in two pieces, parted at every place, or unit by unit, reads as the whole does.
TEST_P(TableRowsSplitTest, ReadsAlikeInPieces) {
    const std::u16string_view body = GetParam().body;
    const auto readInPieces = [&](std::size_t pieceLength, std::size_t firstLength) {
        tableRowsReader reader;
        reader.feed(body.substr(0, firstLength));
        for (std::size_t at = firstLength; at < body.size(); at += pieceLength) {
            reader.feed(body.substr(at, pieceLength));
        }
        textTable table;
        const bool read = reader.finish(table);
        EXPECT_EQ(read, GetParam().read);
        if (read) {
            filestest::tableExpectEq(table, GetParam().table);
        }
    };
    for (std::size_t first = 0; first <= body.size(); ++first) {
        SCOPED_TRACE(first);
        readInPieces(body.size(), first);
    }
    readInPieces(1, 0);
}

const SplitCase splitCases[] = {
    {"TwoRowsOfTwo", u"a;b;\nc;d;\n", true, tableOf(2, {u"a", u"b", u"c", u"d"})},
    {"EmptyCellBetween", u"a;;b;\n", true, tableOf(3, {u"a", u"", u"b"})},
    {"EmptyFirstCell", u";b;\n", true, tableOf(2, {u"", u"b"})},
    {"DottedCellsStayWhole", u"1.5.2;\n", true, tableOf(1, {u"1.5.2"})},
    {"DottedDescription", u"Mr. A. B. Smith;1.5;\n", true,
     tableOf(2, {u"Mr. A. B. Smith", u"1.5"})},
    {"OldWriterQuoteInside", u"say \"hi\";\n", true, tableOf(1, {u"say \"hi\""})},
    {"OldWriterLeadingQuote", u"\"open;x;\n", true, tableOf(2, {u"\"open", u"x"})},
    {"Empty", u"", false, {}},
    {"NoSeparator", u"abc\n", false, {}},
    {"LastRowWithoutLineFeed", u"a;\nb;", false, {}},
    {"RowsOfDifferentLength", u"a;b;\nc;\n", false, {}},
    {"EmptyLine", u"a;\n\nb;\n", false, {}},
    {"UnclosedQuoteReadAsWritten", u"\"a;\n", true, tableOf(1, {u"\"a"})},
    {"QuotedSeparatorAndLineFeed", u"\"a;b\nc\";d;\n", true, tableOf(2, {u"a;b\nc", u"d"})},
    {"DoubledQuotes", u"\"say \"\"hi\"\"\";\n", true, tableOf(1, {u"say \"hi\""})},
    // Each quote-started cell that closes wrongly is read again as written, the second one
    // inside the first one's units.
    {"QuoteStartedCellsInsideOneAnother", u"\"a;\"\"b\"x;\n", true,
     tableOf(2, {u"\"a", u"\"\"b\"x"})},
    {"QuoteAtTheEnd", u"a;\"", false, {}},
    {"QuotedCellBeforeALineFeed", u"\"a\"\n", false, {}},
};

INSTANTIATE_TEST_SUITE_P(Table, TableRowsSplitTest, ::testing::ValuesIn(splitCases),
                         uitest::caseName<SplitCase>);

// As in a text, a zero unit ends a cell, quoted or not; the units after it up to the
// separator are dropped.
TEST(TableTextTest, AZeroUnitEndsItsCell) {
    const std::u16string_view body(u"ab\0c;\"d\0e\";\n", 12);
    textTable table;
    ASSERT_TRUE(tableRowsSplit(OvString::fromUnits(body), table));
    filestest::tableExpectEq(table, tableOf(2, {u"ab", u"d"}));
}

TEST(TableTextTest, IncompleteTablesAreRecognised) {
    EXPECT_TRUE(tableIsComplete(tableOf(2, {u"a", u"b"})));
    EXPECT_FALSE(tableIsComplete(textTable{{u"a"}, 2, 1}));
    EXPECT_FALSE(tableIsComplete(textTable{{u"a"}, 0, 1}));
    EXPECT_FALSE(tableIsComplete(textTable{{u"a"}, 1, 0}));
}

} // namespace
