#include "app/data/valuetexts/numberTexts.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct padCase {
    std::uint32_t value;
    std::uint32_t width;
    const char16_t* text;
};

class NumberPadTest : public ::testing::TestWithParam<padCase> {};

TEST_P(NumberPadTest, PadsWithZerosAndNeverCuts) {
    EXPECT_EQ(numberPad(GetParam().value, GetParam().width), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, NumberPadTest,
                         ::testing::Values(padCase{7, 2, u"07"}, padCase{123, 2, u"123"},
                                           padCase{0, 4, u"0000"}, padCase{5, 0, u"5"},
                                           padCase{5, 1, u"5"},
                                           padCase{4294967295u, 12, u"004294967295"}),
                         [](const auto& info) {
                             return "Pad" + std::to_string(info.param.value) + "To" +
                                    std::to_string(info.param.width);
                         });

struct realCase {
    double value;
    std::uint32_t decimals;
    const char16_t* text;
};

class RealTextFormatTest : public ::testing::TestWithParam<realCase> {};

TEST_P(RealTextFormatTest, RoundsHalvesAwayFromZeroWithFixedDecimals) {
    EXPECT_EQ(realTextFormat(GetParam().value, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, RealTextFormatTest,
                         ::testing::Values(realCase{2.5, 0, u"3"}, realCase{-2.5, 0, u"-3"},
                                           realCase{1234.5678, 2, u"1234.57"},
                                           realCase{3.14159, 4, u"3.1416"},
                                           realCase{1.05, 2, u"1.05"}, realCase{9.996, 2, u"10.00"},
                                           realCase{7, 3, u"7.000"}, realCase{0.004, 2, u"0.00"},
                                           realCase{-0.004, 2, u"-0.00"},
                                           realCase{-0.04, 1, u"-0.0"}, realCase{0.0, 2, u"0.00"},
                                           realCase{-0.0, 2, u"0.00"},
                                           realCase{0.5, 8, u"0.50000000"}),
                         [](const auto& info) {
                             return ovTestNumberName(info.param.value) + "To" +
                                    std::to_string(info.param.decimals) + "Decimals";
                         });

} // namespace
