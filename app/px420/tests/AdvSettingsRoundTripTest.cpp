// A record as the instrument sends it, loaded into the advanced settings and read back unchanged
// by Apply: every unit, the backlight and screen time-outs up to 255, each screen alone, all and
// none. The check box that keeps the backlight on disables the time-out but keeps its number.

#include "app/px420/tests/AdvSettingsTestSupport.h"

#include "platform/ui/Layout.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr ovU16 allScreens = 0x1FFF;

struct RoundTripCase {
    std::string name;
    bool bqUnit;
    bool celsius;
    float threshold1;
    // How far the threshold may move: a value that is not whole in pCi/L is shown rounded.
    float thresholdTolerance;
    bool backlightAlwaysOn;
    ovU32 backlightTimeout;
    ovU32 screenTimeout;
    ovU16 screenBits;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

// Through the wire form, so that the screens arrive as the instrument's integers.
px420DeviceSettings fromInstrument(const RoundTripCase& c) {
    px420DeviceSettings settings = advtest::factorySettings();
    settings.bqUnit = c.bqUnit;
    settings.celsius = c.celsius;
    settings.threshold1 = c.threshold1;
    settings.backlightAlwaysOn = c.backlightAlwaysOn;
    settings.backlightTimeout = c.backlightTimeout;
    settings.screenTimeout = c.screenTimeout;
    for (std::size_t index = 0; index < px420DeviceSettings::screenCount; ++index) {
        settings.screens[index] = OvVariant((c.screenBits & (1u << index)) != 0);
    }
    px420DeviceSettings sent;
    EXPECT_TRUE(sent.unpack(settings.pack()));
    return sent;
}

std::vector<RoundTripCase> roundTripCases() {
    std::vector<RoundTripCase> cases = {
        {"BecquerelCelsius", true, true, 200.0f, 0.0f, false, 60, 3, allScreens},
        {"PicocurieCelsius", false, true, 148.0f, 0.0f, false, 60, 3, allScreens},
        {"BecquerelFahrenheit", true, false, 350.0f, 0.0f, false, 60, 3, allScreens},
        {"PicocurieFahrenheit", false, false, 9990.0f, 0.0f, false, 60, 3, allScreens},
        {"PicocurieOfABecquerelNumber", false, true, 200.0f, 0.001f, false, 60, 3, allScreens},
        {"ThresholdAtTheLowestLimit", true, true, 37.0f, 0.0f, false, 60, 3, allScreens},
        {"ThreeDigitTimeouts", true, true, 200.0f, 0.0f, false, 120, 150, allScreens},
        {"HighestTimeouts", true, true, 200.0f, 0.0f, false, 255, 255, allScreens},
        {"ZeroTimeouts", true, true, 200.0f, 0.0f, false, 0, 0, allScreens},
        {"BacklightAlwaysOnKeepsItsTimeout", true, true, 200.0f, 0.0f, true, 120, 3, allScreens},
        {"NoScreen", true, true, 200.0f, 0.0f, false, 60, 3, 0},
        {"EveryOtherScreen", false, false, 148.0f, 0.0f, false, 60, 3, 0x1555},
    };
    for (std::size_t index = 0; index < px420DeviceSettings::screenCount; ++index) {
        cases.push_back({"OnlyScreen" + std::to_string(index), true, true, 200.0f, 0.0f, false, 60,
                         3, static_cast<ovU16>(1u << index)});
    }
    return cases;
}

class AdvSettingsRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(AdvSettingsRoundTrip, ApplyGivesBackWhatWasLoaded) {
    const RoundTripCase& c = GetParam();
    advtest::AdvSettingsDialog view;
    view.dialog().settingsLoad(fromInstrument(c));
    view.click("btnApply_");
    ASSERT_EQ(view.dialog().modalResultGet(), ui::mrOk);

    const px420DeviceSettings read = view.dialog().settingsSave();
    EXPECT_EQ(read.bqUnit, c.bqUnit);
    EXPECT_EQ(read.celsius, c.celsius);
    EXPECT_NEAR(read.threshold1, c.threshold1, c.thresholdTolerance);
    EXPECT_EQ(read.backlightAlwaysOn, c.backlightAlwaysOn);
    EXPECT_EQ(read.backlightTimeout, c.backlightTimeout);
    EXPECT_EQ(read.screenTimeout, c.screenTimeout);
    for (std::size_t index = 0; index < px420DeviceSettings::screenCount; ++index) {
        EXPECT_EQ(read.screens[index].typeGet(), OvVariant::VAR_BOOL) << "screen " << index;
        EXPECT_EQ(read.screens[index].asBool(), (c.screenBits & (1u << index)) != 0)
            << "screen " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Records, AdvSettingsRoundTrip, ::testing::ValuesIn(roundTripCases()),
                         uitest::caseName<RoundTripCase>);

TEST(AdvSettingsBacklight, TheAlwaysOnBoxDisablesTheTimeoutRowAndKeepsItsNumber) {
    advtest::AdvSettingsDialog view;
    view.dialog().settingsLoad(advtest::factorySettings());
    auto* alwaysOn = view.control<QCheckBox>("cbStngsLcdTmoIsZero_");
    auto* timeoutRow = view.control<ui::Layout>("layStngsLcdTmoVal_");
    EXPECT_TRUE(timeoutRow->isEnabled());
    alwaysOn->click();
    EXPECT_FALSE(timeoutRow->isEnabled());
    EXPECT_EQ(view.edit("txtStngsLcdTmoVal_")->textGet(), QStringLiteral("60"));
    alwaysOn->click();
    EXPECT_TRUE(timeoutRow->isEnabled());
}

TEST(AdvSettingsBacklight, TheTimeoutFieldsTakeThreeDigitsAndNothingElse) {
    advtest::AdvSettingsDialog view;
    for (const char* field : {"txtStngsLcdTmoVal_", "txtScreensTmo_"}) {
        view.type(field, "1a2-0,57");
        EXPECT_EQ(view.edit(field)->textGet(), QStringLiteral("120")) << field;
    }
}

} // namespace
