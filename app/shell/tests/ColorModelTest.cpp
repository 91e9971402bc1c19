// The colour record of the chart colour editor: the RGB/HSV conversions in their designed
// extended precision (double would give other channels), and what each setter leaves behind.

#include "app/shell/colorModel.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One colour in both forms; the conversion runs in one direction only, as truncation makes
// the way back differ.
struct ConversionCase {
    const char* name;
    bool toHsv;
    colorModel::rgb rgb;
    colorModel::hsv hsv;
};

class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, Converts) {
    const ConversionCase& c = GetParam();
    if (c.toHsv) {
        const colorModel::hsv hsv = colorModel::rgbToHsv(c.rgb.r, c.rgb.g, c.rgb.b);
        EXPECT_EQ(hsv.h, c.hsv.h);
        EXPECT_EQ(hsv.s, c.hsv.s);
        EXPECT_EQ(hsv.v, c.hsv.v);
    } else {
        const colorModel::rgb rgb = colorModel::hsvToRgb(c.hsv.h, c.hsv.s, c.hsv.v);
        EXPECT_EQ(rgb.r, c.rgb.r);
        EXPECT_EQ(rgb.g, c.rgb.g);
        EXPECT_EQ(rgb.b, c.rgb.b);
    }
}

const ConversionCase rgbToHsvCases[] = {
    {"Black", true, {0, 0, 0}, {0, 0, 0}},
    {"White", true, {255, 255, 255}, {0, 0, 100}},
    {"GreyHasNoHue", true, {128, 128, 128}, {0, 0, 50}},
    {"Red", true, {255, 0, 0}, {0, 100, 100}},
    {"Green", true, {0, 255, 0}, {120, 100, 100}},
    {"Blue", true, {0, 0, 255}, {240, 100, 100}},
    {"TieOfRedAndGreenGoesToRed", true, {255, 255, 0}, {60, 100, 100}},
    {"TieOfGreenAndBlueGoesToGreen", true, {0, 255, 255}, {180, 100, 100}},
    {"TieOfRedAndBlueGoesToRed", true, {255, 0, 255}, {300, 100, 100}},
    {"NegativeHueWrapsBelow360", true, {255, 0, 1}, {359, 100, 100}},
    {"HueTruncates", true, {255, 127, 0}, {29, 100, 100}},
    {"DarkValueTruncates", true, {0, 0, 18}, {240, 100, 7}},
    {"SaturationTruncates", true, {200, 100, 100}, {0, 50, 78}},
};

INSTANTIATE_TEST_SUITE_P(RgbToHsv, ConversionTest, ::testing::ValuesIn(rgbToHsvCases), uitest::caseName<ConversionCase>);

const ConversionCase hsvToRgbCases[] = {
    {"Red", false, {255, 0, 0}, {0, 100, 100}},
    {"Hue360IsRed", false, {255, 0, 0}, {360, 100, 100}},
    {"HueAbove360IsRed", false, {255, 0, 0}, {500, 100, 100}},
    {"Green", false, {0, 255, 0}, {120, 100, 100}},
    {"Blue", false, {0, 0, 255}, {240, 100, 100}},
    {"LastSector", false, {255, 127, 191}, {330, 50, 100}},
    {"HalfChannelTruncates", false, {255, 127, 0}, {30, 100, 100}},
    {"ExtendedPrecisionGives85", false, {255, 85, 0}, {20, 100, 100}},
    {"GreyTruncates", false, {127, 127, 127}, {0, 0, 50}},
    {"White", false, {255, 255, 255}, {0, 0, 100}},
    {"BlackWhateverTheHue", false, {0, 0, 0}, {200, 100, 0}},
    {"SaturationAbove100CountsAs100", false, {255, 0, 0}, {0, 200, 100}},
    {"ValueAbove100CountsAs100", false, {255, 255, 255}, {0, 0, 255}},
};

INSTANTIATE_TEST_SUITE_P(HsvToRgb, ConversionTest, ::testing::ValuesIn(hsvToRgbCases), uitest::caseName<ConversionCase>);

// Every field of the record after one setter.
struct Fields {
    ovU8 r, g, b;
    ovU16 h;
    ovU8 s, v;
    ovU32 argb;
    const char16_t* hex;
};

void fieldsExpect(const colorModel& color, const Fields& expected) {
    EXPECT_EQ(color.r, expected.r);
    EXPECT_EQ(color.g, expected.g);
    EXPECT_EQ(color.b, expected.b);
    EXPECT_EQ(color.h, expected.h);
    EXPECT_EQ(color.s, expected.s);
    EXPECT_EQ(color.v, expected.v);
    EXPECT_EQ(color.argb, expected.argb);
    EXPECT_EQ(OvString::toUtf8(color.hex), OvString::toUtf8(expected.hex));
}

struct SetterCase {
    const char* name;
    void (*set)(colorModel&);
    Fields fields;
};

class ColorModelSetterTest : public ::testing::TestWithParam<SetterCase> {};

TEST_P(ColorModelSetterTest, LeavesEveryFieldConsistent) {
    const SetterCase& c = GetParam();
    colorModel color;
    c.set(color);
    fieldsExpect(color, c.fields);
}

const SetterCase setterCases[] = {
    {"RgbIsOpaque", [](colorModel& c) { c.rgbSet(0x30, 0x60, 0xC0); }, {0x30, 0x60, 0xC0, 220, 75, 75, 0xFF3060C0, u"3060C0"}},
    {"ArgbKeepsItsAlpha", [](colorModel& c) { c.argbSet(0x80102030); }, {0x10, 0x20, 0x30, 210, 66, 18, 0x80102030, u"102030"}},
    {"ArgbTransparentBlack", [](colorModel& c) { c.argbSet(0); }, {0, 0, 0, 0, 0, 0, 0, u"000000"}},
    {"HsvKeepsTheEnteredNumbers", [](colorModel& c) { c.hsvSet(30, 100, 100); }, {255, 127, 0, 30, 100, 100, 0xFFFF7F00, u"FF7F00"}},
    {"HsvKeeps360", [](colorModel& c) { c.hsvSet(360, 100, 100); }, {255, 0, 0, 360, 100, 100, 0xFFFF0000, u"FF0000"}},
    {"HexKeepsTheTextAsTyped", [](colorModel& c) { c.hexSet(u"12"); }, {0, 0, 18, 240, 100, 7, 0xFF000012, u"12"}},
    {"HexOfSixFsIsWhite", [](colorModel& c) { c.hexSet(u"FFFFFF"); }, {255, 255, 255, 0, 0, 100, 0xFFFFFFFF, u"FFFFFF"}},
    {"HexWithAlphaDigitsIsOpaque", [](colorModel& c) { c.hexSet(u"00123456"); }, {0x12, 0x34, 0x56, 210, 79, 33, 0xFF123456, u"00123456"}},
};

INSTANTIATE_TEST_SUITE_P(Table, ColorModelSetterTest, ::testing::ValuesIn(setterCases), uitest::caseName<SetterCase>);

struct RefusedCase {
    const char* name;
    const char16_t* text;
};

class ColorModelHexRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ColorModelHexRefusedTest, ChangesNothing) {
    colorModel color;
    color.rgbSet(0x30, 0x60, 0xC0);
    EXPECT_FALSE(color.hexSet(GetParam().text));
    fieldsExpect(color, {0x30, 0x60, 0xC0, 220, 75, 75, 0xFF3060C0, u"3060C0"});
}

// The cleared field first: the only one the editor's filter lets through.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorModelHexRefusedTest,
    ::testing::Values(RefusedCase{"Cleared", u""}, RefusedCase{"NotAHexDigit", u"12G4"},
                      RefusedCase{"LeadingBlank", u" 12"}, RefusedCase{"Minus", u"-1"},
                      RefusedCase{"NineDigits", u"123456789"}, RefusedCase{"Prefix0x", u"0x12"}),
    uitest::caseName<RefusedCase>);

} // namespace
