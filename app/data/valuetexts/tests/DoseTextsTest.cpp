#include "app/data/valuetexts/doseTexts.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct doseCase {
    double value;
    const char16_t* number;
    const char16_t* withUnit;
};

class DoseTextTest : public ::testing::TestWithParam<doseCase> {};

TEST_P(DoseTextTest, WritesTheNumberAndTheScaledValue) {
    const doseCase& c = GetParam();
    EXPECT_EQ(doseNumberText(doseValue{c.value}), c.number);
    EXPECT_EQ(doseTextWithUnit(doseValue{c.value}), c.withUnit);
    EXPECT_EQ(doseRateTextWithUnit(doseValue{c.value}), OvString(c.withUnit) + u"/h");
}

INSTANTIATE_TEST_SUITE_P(
    Doses, DoseTextTest,
    ::testing::Values(doseCase{0.0, u"0.00", u"0.00 uSv"}, doseCase{0.005, u"0.00", u"0.00 uSv"},
                      doseCase{0.01, u"0.01", u"0.01 uSv"}, doseCase{1.5, u"1.50", u"1.50 uSv"},
                      doseCase{9.99, u"9.99", u"9.99 uSv"},
                      // Close to 10 and 100 the number takes the decimals of the next size.
                      doseCase{9.996, u"10.0", u"10.0 uSv"}, doseCase{12.345, u"12.3", u"12.3 uSv"},
                      doseCase{99.96, u"100", u"100 uSv"}, doseCase{123.45, u"123", u"123 uSv"},
                      doseCase{1500.0, u"1500", u"1.50 mSv"},
                      doseCase{42949672.95, u"42949673", u"42.9 Sv"}),
    [](const auto& info) { return "Dose" + ovTestNumberName(info.param.value); });

TEST(DoseUnitTextTest, NamesTheUnscaledUnits) {
    EXPECT_EQ(doseUnitText(), u"uSv");
    EXPECT_EQ(doseRateUnitText(), u"uSv/h");
}

TEST(CpmTextTest, WritesTheCountAndThePerMinuteUnit) {
    EXPECT_EQ(cpmText(0), u"0");
    EXPECT_EQ(cpmText(4294967295u), u"4294967295");
    EXPECT_EQ(perMinuteUnitText(), u"min<sup><font size=\"2\">-1</font></sup>");
    EXPECT_EQ(cpmTextWithUnit(18), u"18 min<sup><font size=\"2\">-1</font></sup>");
}

OvString russianUnits(const OvString& source) {
    if (source == u"u") {
        return u"\u043C\u043A";
    }
    if (source == u"Sv") {
        return u"\u0417\u0432";
    }
    if (source == u"h") {
        return u"\u0447";
    }
    return source;
}

class TranslatedUnitsTest : public ::testing::Test {
protected:
    void SetUp() override { OvCoreHooks::translatorSet(&russianUnits); }
    void TearDown() override { OvCoreHooks::translatorSet(nullptr); }
};

TEST_F(TranslatedUnitsTest, UnitPiecesFollowTheCatalogue) {
    EXPECT_EQ(doseRateUnitText(), u"\u043C\u043A\u0417\u0432/\u0447");
    EXPECT_EQ(doseTextWithUnit(doseValue{2.0}), u"2.00 \u043C\u043A\u0417\u0432");
    // The unit without prefix asks the catalogue for no empty text.
    EXPECT_EQ(doseTextWithUnit(doseValue{2000000.0}), u"2.00 \u0417\u0432");
}

} // namespace
