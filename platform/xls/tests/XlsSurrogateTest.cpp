// Half a surrogate pair has no character, and readers refuse a workbook holding one (xlrd) or show
// the cell empty (Gnumeric): the writer puts U+FFFD in its place, pairs stay whole.

#include "XlsTestSupport.h"

#include "platform/xls/WorkbookStream.h"
#include "platform/xls/XlsWrite.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace xls::test {
namespace {

struct SurrogateCase {
    const char* name;
    std::u16string cell;
    std::u16string written;
};

void PrintTo(const SurrogateCase& surrogateCase, std::ostream* out) {
    *out << surrogateCase.name;
}

// A text of UTF-16 units that fills the first SST record up to `tail`, so that tail's first unit
// is the last one in the record.
std::u16string endingTheRecord(std::u16string_view tail) {
    return std::u16string(kFirstSstRoom / 2 - 1, u'Я') + std::u16string(tail);
}

const SurrogateCase kSurrogateCases[] = {
    {"LoneHigh", u"a\xD83D" u"b", u"a\xFFFD" u"b"},
    {"LoneHighEndingTheCell", u"north \xD83D", u"north \xFFFD"},
    {"LoneLow", u"\xDE00 x", u"\xFFFD x"},
    {"LowBeforeHigh", u"\xDE00\xD83D", u"\xFFFD\xFFFD"},
    {"TwoHighsThenALow", u"\xD83D\xD83D\xDE00", u"\xFFFD\xD83D\xDE00"},
    {"PairStaysWhole", u"\xD83D\xDE00 smile", u"\xD83D\xDE00 smile"},
    {"LoneHighEndingTheRecord", endingTheRecord(u"\xD83D tail"), endingTheRecord(u"\xFFFD tail")},
    {"PairAcrossTheRecordEnd", endingTheRecord(u"\xD83D\xDE00 end"), endingTheRecord(u"\xD83D\xDE00 end")},
};

class XlsSurrogate : public ::testing::TestWithParam<SurrogateCase> {
protected:
    static std::vector<Sheet> sheetOf(const std::u16string& cell) {
        return {Sheet{.name = u"Sheet1", .rows = {{u"before", cell}}}};
    }
};

TEST_P(XlsSurrogate, TheStoredStringHoldsAReplacementForHalfAPair) {
    const auto strings = sharedStringsStrictRead(recordsSplit(workbookStream(sheetOf(GetParam().cell))));
    ASSERT_EQ(strings.size(), 2u);
    const std::u16string& written = GetParam().written;
    const auto difference = std::mismatch(strings[1].begin(), strings[1].end(), written.begin(), written.end());
    EXPECT_TRUE(strings[1] == written) << "first difference at unit " << difference.first - strings[1].begin();
}

TEST_P(XlsSurrogate, AnIndependentReaderReadsTheWorkbook) {
    TempFolder folder;
    const auto path = folder.path() / "book.xls";
    write(path, sheetOf(GetParam().cell));
    const auto read = freexlRead(path);
    ASSERT_EQ(read.size(), 1u);
    ASSERT_EQ(read[0].rows.size(), 1u);
    EXPECT_EQ(read[0].rows[0], (std::vector<std::string>{"before", utf8(GetParam().written)}));
}

INSTANTIATE_TEST_SUITE_P(Cells, XlsSurrogate, ::testing::ValuesIn(kSurrogateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(XlsSurrogateName, HalfAPairInTheSheetNameIsReplacedToo) {
    TempFolder folder;
    const auto path = folder.path() / "book.xls";
    write(path, {Sheet{.name = u"Лист \xD83D", .rows = {{u"x"}}}});
    const auto read = freexlRead(path);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].name, utf8(u"Лист \xFFFD"));
}

} // namespace
} // namespace xls::test
