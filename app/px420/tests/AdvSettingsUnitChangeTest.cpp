// The threshold follows a change of radon unit: the number in the field, taken in the unit chosen
// before, is written in the new one, and the label names the new unit. A field that holds no
// number refuses the change with a message and the list goes back; picking the unit already
// chosen converts nothing.

#include "app/px420/tests/AdvSettingsTestSupport.h"

#include "app/data/valuetexts/activityValue.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

constexpr int becquerel = 0;
constexpr int picocurie = 1;

QString unitLabel(bool curie) {
    return ui::qt(activityUnitText(curie, activityValue::airSample));
}

struct ConversionCase {
    std::string name;
    int from;
    const char* typed;
    int to;
    const char* shown;
};

void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.name;
}

class AdvSettingsUnitChange : public ::testing::TestWithParam<ConversionCase> {
protected:
    AdvSettingsUnitChange() {
        px420DeviceSettings settings = advtest::factorySettings();
        settings.bqUnit = GetParam().from == becquerel;
        view_.dialog().settingsLoad(settings);
    }

    QString thresholdText() const { return view_.edit("txtThldAirVal_")->textGet(); }
    QString labelText() const { return view_.control<ui::HtmlText>("txtThldUnitsAir_")->textGet(); }

    advtest::AdvSettingsDialog view_;
};

TEST_P(AdvSettingsUnitChange, TheThresholdIsWrittenInTheNewUnit) {
    const ConversionCase& c = GetParam();
    view_.type("txtThldAirVal_", c.typed);
    view_.pick("lstUnitsRad_", c.to);
    EXPECT_EQ(thresholdText(), QString::fromLatin1(c.shown));
    EXPECT_EQ(labelText(), unitLabel(c.to == picocurie));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, AdvSettingsUnitChange,
    ::testing::Values(ConversionCase{"BecquerelToPicocurie", becquerel, "200", picocurie, "5.4054"},
                      ConversionCase{"PicocurieToBecquerel", picocurie, "5.4054", becquerel, "200"},
                      ConversionCase{"WholePicocuries", becquerel, "148", picocurie, "4.00"},
                      // An empty field counts as 100 in the unit it stood in.
                      ConversionCase{"EmptyBecquerelField", becquerel, "", picocurie, "2.7027"},
                      ConversionCase{"EmptyPicocurieField", picocurie, "", becquerel, "3700"},
                      // A number outside the range still converts: Apply judges it.
                      ConversionCase{"OutOfRangeStillConverts", becquerel, "10", picocurie,
                                     "0.27027"}),
    uitest::caseName<ConversionCase>);

class AdvSettingsUnitPick : public ::testing::Test {
protected:
    AdvSettingsUnitPick() { view_.dialog().settingsLoad(advtest::factorySettings()); }

    advtest::AdvSettingsDialog view_;
};

TEST_F(AdvSettingsUnitPick, ThereAndBackGivesTheNumberAgain) {
    view_.pick("lstUnitsRad_", picocurie);
    view_.pick("lstUnitsRad_", becquerel);
    EXPECT_EQ(view_.edit("txtThldAirVal_")->textGet(), QStringLiteral("200"));
}

TEST_F(AdvSettingsUnitPick, TheUnitAlreadyChosenConvertsNothing) {
    view_.type("txtThldAirVal_", "200.0");
    view_.pick("lstUnitsRad_", becquerel);
    EXPECT_EQ(view_.edit("txtThldAirVal_")->textGet(), QStringLiteral("200.0"));
}

TEST_F(AdvSettingsUnitPick, AFieldWithoutANumberRefusesTheChange) {
    uitest::ScriptedBoxes boxes{ui::idOk};
    view_.type("txtThldAirVal_", "5,4");
    view_.pick("lstUnitsRad_", picocurie);
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().text,
              QString::fromUtf8("Enter the threshold as a number from 37 to 9990 Bq/m\u00B3."));
    EXPECT_EQ(view_.list("lstUnitsRad_")->itemIndexGet(), becquerel);
    EXPECT_EQ(view_.list("lstUnitsRad_")->currentIndex(), becquerel);
    EXPECT_EQ(view_.edit("txtThldAirVal_")->textGet(), QStringLiteral("5,4"));
    EXPECT_EQ(view_.control<ui::HtmlText>("txtThldUnitsAir_")->textGet(), unitLabel(false));
}

TEST_F(AdvSettingsUnitPick, LoadingARecordShowsItsUnitWithoutConvertingItsNumber) {
    px420DeviceSettings curie = advtest::factorySettings();
    curie.bqUnit = false;
    view_.dialog().settingsLoad(curie);
    EXPECT_EQ(view_.edit("txtThldAirVal_")->textGet(), QStringLiteral("5.4054"));
    EXPECT_EQ(view_.control<ui::HtmlText>("txtThldUnitsAir_")->textGet(), unitLabel(true));
}

} // namespace
