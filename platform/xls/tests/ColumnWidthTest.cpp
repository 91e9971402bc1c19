// Column widths from the screens' pixels to the sheet's units, and where they land in the sheet.

#include "XlsTestSupport.h"

#include "framework/core/tests/OvCoreTestSupport.h"
#include "platform/xls/BiffRecords.h"
#include "platform/xls/ColumnWidth.h"
#include "platform/xls/WorkbookStream.h"

#include <gtest/gtest.h>

namespace xls::test {
namespace {

struct WidthCase {
    int pixels;
    std::uint16_t units;
};

class ColumnWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(ColumnWidth, PixelsBecomeUnitsOfAZero) {
    EXPECT_EQ(columnWidthUnits(GetParam().pixels), GetParam().units);
}

// The export sizes a column at 3× its longest text below 4 characters, else 2×, an empty one 0.
INSTANTIATE_TEST_SUITE_P(
    Widths, ColumnWidth,
    ::testing::Values(WidthCase{3 * 13, 1243}, // round(34 / 7 × 256) = round(1243.4)
                      WidthCase{2 * 40, 2743}, // round(2742.9)
                      WidthCase{0, 0}, WidthCase{5, 0}, WidthCase{-3, 0},
                      WidthCase{12, 256},            // one '0'
                      WidthCase{5 + 7 * 255, 65280}, // Excel's widest
                      WidthCase{100000, 65280}),
    [](const auto& info) { return "Pixels" + ovTestNumberName(info.param.pixels); });

// Each sized column gets its width and the cells' format; cells of an unsized column are written too.
TEST(ColumnInfo, SizedColumnsCarryWidthAndFormat) {
    for (const bool centred : {true, false}) {
        Sheet sheet{.name = u"Sheet1", .rows = {{u"a", u"b", u"", u"d"}}, .columnWidthsPx = {39, 80, 0},
                    .centred = centred};
        const std::uint16_t xf = centred ? kXfCentred : kXfDefault;
        std::vector<std::vector<std::uint16_t>> colInfos;
        std::vector<std::uint16_t> cellFormats;
        for (const auto& record : recordsSplit(workbookStream({sheet}))) {
            const auto field = [&](std::size_t at) {
                return static_cast<std::uint16_t>(record.data[at] | record.data[at + 1] << 8);
            };
            if (record.type == static_cast<std::uint16_t>(RecordType::ColInfo))
                colInfos.push_back({field(0), field(2), field(4), field(6)});
            if (record.type == static_cast<std::uint16_t>(RecordType::LabelSst))
                cellFormats.push_back(field(4));
        }
        EXPECT_EQ(colInfos, (std::vector<std::vector<std::uint16_t>>{
                                {0, 0, 1243, xf}, {1, 1, 2743, xf}, {2, 2, 0, xf}}));
        EXPECT_EQ(cellFormats, std::vector<std::uint16_t>(3, xf));
    }
}

} // namespace
} // namespace xls::test
