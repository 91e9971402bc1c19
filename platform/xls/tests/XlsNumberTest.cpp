// Number cells: in a sheet that asks for them, a text that is a plain number is written as a
// number whose format shows the same digits; every other text, dates and times among them,
// stays a text. Read back by libfreexl and record by record for the formats.

#include "XlsTestSupport.h"

#include "platform/xls/BiffRecords.h"
#include "platform/xls/WorkbookStream.h"
#include "platform/xls/XlsWrite.h"

#include <freexl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace xls::test {
namespace {

struct NumberCase {
    const char* name;
    std::u16string text;
    // For a number cell, its value and the format code its cell format shows it with.
    bool number;
    double value;
    std::u16string format;
};

void PrintTo(const NumberCase& numberCase, std::ostream* out) {
    *out << numberCase.name;
}

const NumberCase numberCases[] = {
    {"Whole", u"1", true, 1, u"0"},
    {"Zero", u"0", true, 0, u"0"},
    {"NegativeWithTrailingZero", u"-5.30", true, -5.3, u"0.00"},
    {"OneDecimal", u"21.5", true, 21.5, u"0.0"},
    {"ZeroWithDecimals", u"0.00", true, 0, u"0.00"},
    {"FifteenDigits", u"123456789012345", true, 123456789012345.0, u"0"},
    {"ManyDecimals", u"0.1234567890123", true, 0.1234567890123, u"0.0000000000000"},
    {"SixteenDigits", u"1234567890123456", false, 0, u""},
    {"LeadingZero", u"007", false, 0, u""},
    {"MinusZero", u"-0", false, 0, u""},
    {"MinusZeroDecimals", u"-0.00", false, 0, u""},
    {"PointLast", u"1.", false, 0, u""},
    {"PointFirst", u".5", false, 0, u""},
    {"Date", u"17.05.2024", false, 0, u""},
    {"Time", u"12:30", false, 0, u""},
    {"Exponent", u"1e5", false, 0, u""},
    {"Dash", u"-", false, 0, u""},
    {"Plus", u"+1", false, 0, u""},
    {"Comma", u"1,5", false, 0, u""},
    {"Blank", u" 1", false, 0, u""},
    {"AboveLimit", u"> 9999", false, 0, u""},
};

class XlsNumberCell : public ::testing::TestWithParam<NumberCase> {
protected:
    static Sheet sheetOf(std::u16string text) {
        return Sheet{.name = u"Sheet1", .rows = {{u"head"}, {std::move(text)}}, .centred = true, .numbers = true};
    }
};

std::uint16_t u16Of(const std::vector<std::uint8_t>& data, std::size_t position) {
    return static_cast<std::uint16_t>(data.at(position) | data.at(position + 1) << 8);
}

// The format code of the cell format of the only NUMBER record, and whether it is centred.
std::pair<std::u16string, bool> numberFormatOf(const std::vector<Record>& records) {
    std::vector<const Record*> xfs;
    std::map<std::uint16_t, std::u16string> formats{{1, u"0"}};
    const Record* number = nullptr;
    for (const Record& record : records) {
        if (record.type == static_cast<std::uint16_t>(RecordType::Xf))
            xfs.push_back(&record);
        if (record.type == static_cast<std::uint16_t>(RecordType::Format)) {
            std::u16string code;
            const std::size_t length = u16Of(record.data, 2);
            const bool wide = record.data.at(4) != 0;
            for (std::size_t unit = 0; unit < length; ++unit)
                code += wide ? char16_t{u16Of(record.data, 5 + 2 * unit)} : char16_t{record.data.at(5 + unit)};
            formats[u16Of(record.data, 0)] = code;
        }
        if (record.type == static_cast<std::uint16_t>(RecordType::Number)) {
            EXPECT_EQ(number, nullptr) << "one number cell";
            number = &record;
        }
    }
    if (number == nullptr)
        return {};
    const Record& xf = *xfs.at(u16Of(number->data, 4));
    return {formats[u16Of(xf.data, 2)], (xf.data.at(6) & 0x07) == 0x02};
}

TEST_P(XlsNumberCell, ANumberAsShownIsANumberShowingTheSameDigits) {
    const NumberCase& c = GetParam();
    TempFolder folder;
    const auto path = folder.path() / "numbers.xls";
    write(path, {sheetOf(c.text)});
    FreexlHandle book(path);
    FreeXL_CellValue value{};
    ASSERT_EQ(freexl_get_cell_value(book.handle, 1, 0, &value), FREEXL_OK);
    const auto [format, centred] = numberFormatOf(recordsSplit(workbookStream({sheetOf(c.text)})));
    if (c.number) {
        ASSERT_TRUE(value.type == FREEXL_CELL_DOUBLE || value.type == FREEXL_CELL_INT) << value.type;
        EXPECT_EQ(value.type == FREEXL_CELL_DOUBLE ? value.value.double_value : value.value.int_value, c.value);
        EXPECT_EQ(format, c.format);
        EXPECT_TRUE(centred);
    } else {
        ASSERT_EQ(value.type, FREEXL_CELL_SST_TEXT);
        EXPECT_EQ(value.value.text_value, utf8(c.text));
        EXPECT_EQ(format, u"");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, XlsNumberCell, ::testing::ValuesIn(numberCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without the sheet asking for numbers every text stays a text.
TEST(XlsNumberCells, ASheetThatAsksForNoneKeepsTexts) {
    const Sheet sheet{.name = u"Sheet1", .rows = {{u"1", u"-5.30"}}};
    const auto records = recordsSplit(workbookStream({sheet}));
    EXPECT_EQ(sharedStringsStrictRead(records), (std::vector<std::u16string>{u"1", u"-5.30"}));
    EXPECT_EQ(numberFormatOf(records).first, u"");
}

// Cells of the same decimals share one format; the formats of text cells stay where they were.
TEST(XlsNumberCells, FormatsAreSharedAndTextFormatsKeepTheirPlaces) {
    const Sheet sheet{.name = u"Sheet1",
                      .rows = {{u"1.5", u"2.5", u"3", u"x"}, {u"4", u"0.25", u"y", u"-1.5"}},
                      .centred = false,
                      .numbers = true};
    const auto records = recordsSplit(workbookStream({sheet}));
    std::map<std::uint16_t, int> xfUses;
    for (const Record& record : records) {
        if (record.type == static_cast<std::uint16_t>(RecordType::Number)) {
            ++xfUses[u16Of(record.data, 4)];
        }
        if (record.type == static_cast<std::uint16_t>(RecordType::LabelSst)) {
            EXPECT_EQ(u16Of(record.data, 4), kXfDefault);
        }
    }
    EXPECT_EQ(xfUses, (std::map<std::uint16_t, int>{{kXfFirstNumber, 3}, {kXfFirstNumber + 1, 2}, {kXfFirstNumber + 2, 1}}));
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [](const Record& record) { return record.type == static_cast<std::uint16_t>(RecordType::Format); }),
              2);
}

} // namespace
} // namespace xls::test
