// Workbooks written and read back by libfreexl, one table of cases from one cell to the format's
// limits; the strict shared-string reading checks what libfreexl forgives.

#include "XlsTestSupport.h"

#include "platform/xls/CompoundFile.h"
#include "platform/xls/WorkbookStream.h"
#include "platform/xls/XlsWrite.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace xls::test {
namespace {

struct ReadBackCase {
    const char* name;
    std::function<std::vector<Sheet>()> sheets;
    unsigned minFatSectors = 1;
    // libfreexl joins a string carried across one CONTINUE record only; longer ones are read by the
    // strict reading here and by xlrd and Spreadsheet::ParseExcel in the readers' script.
    bool beyondFreexl = false;
};

void PrintTo(const ReadBackCase& readBackCase, std::ostream* out) {
    *out << readBackCase.name;
}

Sheet column(std::vector<std::u16string> texts) {
    Sheet sheet{.name = u"Sheet1"};
    for (auto& text : texts)
        sheet.rows.push_back({std::move(text)});
    return sheet;
}

// A text of `length` units cycling through `alphabet`, shifted by `seed` so that texts differ.
std::u16string patterned(std::u16string_view alphabet, std::size_t length, std::size_t seed = 0) {
    std::u16string text(length, u' ');
    for (std::size_t index = 0; index < length; ++index)
        text[index] = alphabet[(index + seed) % alphabet.size()];
    return text;
}

// A first string leaving `room` bytes in the SST record, then `next`, which must start or go on in a
// CONTINUE record.
Sheet boundary(std::size_t room, std::u16string next) {
    return column({std::u16string(kFirstSstRoom - room, u'a'), std::move(next)});
}

std::vector<Sheet> oneSheet(Sheet sheet) {
    return {std::move(sheet)};
}

const ReadBackCase kCases[] = {
    {"OneCell", [] { return oneSheet(column({u"x"})); }},
    {"EmptyCells",
     [] {
         Sheet sheet{.name = u"Sheet1", .rows = {{u"a", u"", u"c"}, {}, {u"", u"", u"", u"d"}, {u""}}};
         return oneSheet(sheet);
     }},
    {"NoCellsAtAll", [] { return oneSheet(Sheet{.name = u"Sheet1"}); }},
    {"Latin1CyrillicNumero",
     [] {
         Sheet sheet{.name = u"Лист №1",
                     .rows = {{u"café", u"ÿÀ×", u"Доза, мкЗв/ч"}, {u"№", u"№ 12", u"Ёж"}, {u"café", u"№", u"ÿÀ×"}}};
         return oneSheet(sheet);
     }},
    {"CompressedAcrossAContinue", [] { return oneSheet(column({patterned(u"abcdefghij", 12000)})); }},
    {"Utf16AcrossAContinue", [] { return oneSheet(column({u"first", patterned(u"АБВГДЕЖЗ№", 6000)})); }},
    {"CompressedAcrossTwoContinues", [] { return oneSheet(column({patterned(u"abcdefghij", 20000)})); }, 1, true},
    {"Utf16AcrossTwoContinues", [] { return oneSheet(column({u"first", patterned(u"АБВГДЕЖЗ№", 12000)})); }, 1,
     true},
    {"FirstRecordFilledExactly", [] { return oneSheet(boundary(0, u"next")); }},
    {"TwoBytesLeftForAHeader", [] { return oneSheet(boundary(2, u"next")); }},
    {"HeaderExactlyAtTheEnd", [] { return oneSheet(boundary(3, u"next")); }},
    {"HeaderAndOneCharacterAtTheEnd", [] { return oneSheet(boundary(4, u"next")); }},
    {"HeaderAndHalfAUtf16Unit", [] { return oneSheet(boundary(4, u"Дальше")); }},
    {"SurrogatePairAtTheBoundary",
     [] { return oneSheet(column({std::u16string(kFirstSstRoom / 2 - 1, u'Я') + u"😀 end"})); }},
    {"TwoSheets",
     [] {
         return std::vector<Sheet>{column({u"shared", u"one"}),
                                   Sheet{.name = u"Second", .rows = {{u"shared", u"two"}}}};
     }},
    {"RowsAtTheLimit",
     [] {
         Sheet sheet{.name = u"Sheet1"};
         sheet.rows.resize(65536);
         for (std::size_t row = 0; row < sheet.rows.size(); ++row)
             sheet.rows[row] = {u"r" + patterned(u"0123456789", 5, row), u"same"};
         return oneSheet(sheet);
     }},
    {"NineMegabytesNeedTheDifat",
     [] {
         std::vector<std::u16string> texts;
         for (std::size_t row = 0; row < 3000; ++row)
             texts.push_back(patterned(u"abcdefghijklmnopqrstuvwxyz", 3000, row));
         return oneSheet(column(std::move(texts)));
     },
     110},
};

class XlsReadBack : public ::testing::TestWithParam<ReadBackCase> {
protected:
    TempFolder folder_;
};

TEST_P(XlsReadBack, ReadersSeeEveryCell) {
    if (GetParam().beyondFreexl)
        GTEST_SKIP() << "libfreexl joins a string across one CONTINUE record only";
    const auto sheets = GetParam().sheets();
    const auto path = folder_.path() / "book.xls";
    write(path, sheets);

    const auto read = freexlRead(path);
    ASSERT_EQ(read.size(), sheets.size());
    for (std::size_t index = 0; index < sheets.size(); ++index)
        EXPECT_EQ(firstDifference(expectedRead(sheets[index]), read[index]), "") << "sheet " << index;
    EXPECT_GE(freexlFatSectors(path), GetParam().minFatSectors);
    EXPECT_EQ(folder_.names(), std::vector<std::string>{"book.xls"});
}

TEST_P(XlsReadBack, SharedStringsKeepTheirHeadersWhole) {
    const auto sheets = GetParam().sheets();
    const auto records = recordsSplit(workbookStream(sheets));
    std::vector<std::u16string> expected;
    std::set<std::u16string_view> seen;
    for (const auto& sheet : sheets) {
        for (const auto& cells : sheet.rows) {
            for (const auto& text : cells) {
                if (!text.empty() && seen.insert(text).second)
                    expected.push_back(text);
            }
        }
    }
    EXPECT_EQ(sharedStringsStrictRead(records), expected);
    for (const auto& record : records)
        EXPECT_LE(record.data.size(), 8224u);
}

INSTANTIATE_TEST_SUITE_P(Workbooks, XlsReadBack, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A workbook of one short cell still fills 4096 bytes of stream, so that it never goes into the mini
// stream, which the container does not have.
TEST(XlsContainer, ATinyWorkbookIsPaddedToTheMiniStreamCutoff) {
    const auto stream = workbookStream(oneSheet(column({u"x"})));
    ASSERT_LT(stream.size(), 4096u);
    const auto file = compoundFile(stream);
    EXPECT_EQ(file.size(), 512u * (1 + 8 + 1 + 1)); // header, 8 stream sectors, directory, FAT
    const std::size_t workbookEntry = 512 * 9 + 128;
    const std::uint32_t streamSize = file[workbookEntry + 120] | file[workbookEntry + 121] << 8 |
                                     file[workbookEntry + 122] << 16 | file[workbookEntry + 123] << 24;
    EXPECT_EQ(streamSize, 4096u);
}

} // namespace
} // namespace xls::test
