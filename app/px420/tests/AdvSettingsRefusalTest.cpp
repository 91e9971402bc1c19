// What the instrument cannot take is refused with a message and never returned for sending: a
// threshold that is not a number as a whole ("5,4") or lies outside its unit's range, a time-out
// above 255, a unit list without a chosen item. Apply then leaves the dialog open, and reading
// the record raises the same message. Numbers at the limits, with blanks around, pass.

#include "app/px420/tests/AdvSettingsTestSupport.h"

#include "framework/core/Exception.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <ostream>
#include <string>

namespace {

const QString bqRange =
    QString::fromUtf8("Enter the threshold as a number from 37 to 9990 Bq/m\u00B3.");
const QString pciRange = QStringLiteral("Enter the threshold as a number from 1 to 270 pCi/L.");
const QString timeouts = QStringLiteral("Enter each timeout in seconds, from 0 to 255.");
const QString units = QStringLiteral("Choose a radon unit and a temperature unit.");

struct InputCase {
    std::string name;
    bool isRegion0643;
    bool bqUnit;
    bool celsius;
    // The field typed into, and its keys; none leaves the loaded record as it is.
    const char* field;
    const char* keys;
    QString refusal;
};

void PrintTo(const InputCase& c, std::ostream* os) {
    *os << c.name;
}

class AdvSettingsInput : public ::testing::TestWithParam<InputCase> {
protected:
    AdvSettingsInput() : view_(GetParam().isRegion0643) {
        const InputCase& c = GetParam();
        px420DeviceSettings settings = advtest::factorySettings();
        settings.bqUnit = c.bqUnit;
        settings.celsius = c.celsius;
        view_.dialog().settingsLoad(settings);
        if (c.field != nullptr) {
            view_.type(c.field, c.keys);
        }
    }

    advtest::AdvSettingsDialog view_;
};

using AdvSettingsRefusal = AdvSettingsInput;

TEST_P(AdvSettingsRefusal, ApplySaysWhyAndKeepsTheDialogOpen) {
    uitest::ScriptedBoxes boxes{ui::idOk};
    view_.click("btnApply_");
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().text, GetParam().refusal);
    EXPECT_EQ(boxes.asked().front().caption, QStringLiteral("Advanced Settings"));
    EXPECT_EQ(view_.dialog().modalResultGet(), ui::mrNone);
}

TEST_P(AdvSettingsRefusal, NoRecordIsReadFromTheControls) {
    try {
        view_.dialog().settingsSave();
        ADD_FAILURE() << "a record was returned";
    } catch (const Exception& refused) {
        EXPECT_EQ(ui::qt(refused.Message()), GetParam().refusal);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, AdvSettingsRefusal,
    ::testing::Values(
        InputCase{"DecimalComma", false, true, true, "txtThldAirVal_", "5,4", bqRange},
        InputCase{"Letters", false, true, true, "txtThldAirVal_", "abc", bqRange},
        InputCase{"Blanks", false, true, true, "txtThldAirVal_", "   ", bqRange},
        InputCase{"Negative", false, true, true, "txtThldAirVal_", "-50", bqRange},
        InputCase{"Exponent", false, true, true, "txtThldAirVal_", "1e3", bqRange},
        InputCase{"PointAlone", false, true, true, "txtThldAirVal_", ".", bqRange},
        InputCase{"TwoPoints", false, true, true, "txtThldAirVal_", "2.0.0", bqRange},
        InputCase{"BelowTheBecquerelRange", false, true, true, "txtThldAirVal_", "36.9", bqRange},
        InputCase{"AboveTheBecquerelRange", false, true, true, "txtThldAirVal_", "9990.5", bqRange},
        InputCase{"BelowThePicocurieRange", false, false, true, "txtThldAirVal_", "0.99", pciRange},
        InputCase{"AboveThePicocurieRange", false, false, true, "txtThldAirVal_", "271", pciRange},
        InputCase{"PicocurieComma", false, false, true, "txtThldAirVal_", "5,4", pciRange},
        InputCase{"BacklightAbove255", false, true, true, "txtStngsLcdTmoVal_", "256", timeouts},
        InputCase{"ScreenChangeAbove255", false, true, true, "txtScreensTmo_", "999", timeouts},
        InputCase{"NoRadonUnitOffered", true, false, true, nullptr, nullptr, units},
        InputCase{"NoTemperatureUnitOffered", true, true, false, nullptr, nullptr, units}),
    uitest::caseName<InputCase>);

using AdvSettingsAccepted = AdvSettingsInput;

TEST_P(AdvSettingsAccepted, ApplyClosesWithoutAMessage) {
    view_.click("btnApply_");
    EXPECT_EQ(view_.dialog().modalResultGet(), ui::mrOk);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, AdvSettingsAccepted,
    ::testing::Values(
        InputCase{"LowestBecquerel", false, true, true, "txtThldAirVal_", "37", {}},
        InputCase{"HighestBecquerel", false, true, true, "txtThldAirVal_", "9990", {}},
        InputCase{"LowestPicocurie", false, false, true, "txtThldAirVal_", "1", {}},
        InputCase{"HighestPicocurie", false, false, true, "txtThldAirVal_", "270.0", {}},
        InputCase{"BlanksAround", false, true, true, "txtThldAirVal_", " 150 ", {}},
        InputCase{"Backlight255", false, true, true, "txtStngsLcdTmoVal_", "255", {}},
        InputCase{"Region0643InBecquerel", true, true, true, nullptr, nullptr, {}}),
    uitest::caseName<InputCase>);

TEST(AdvSettingsApply, EmptyFieldsAreFilledAndTakenInTheChosenUnit) {
    for (const bool bqUnit : {true, false}) {
        advtest::AdvSettingsDialog view;
        px420DeviceSettings settings = advtest::factorySettings();
        settings.bqUnit = bqUnit;
        view.dialog().settingsLoad(settings);
        for (const char* field : {"txtThldAirVal_", "txtStngsLcdTmoVal_", "txtScreensTmo_"}) {
            view.type(field, "");
        }
        const px420DeviceSettings read = view.dialog().settingsSave();
        EXPECT_FLOAT_EQ(read.threshold1, bqUnit ? 100.0f : 3700.0f);
        EXPECT_EQ(read.backlightTimeout, 1u);
        EXPECT_EQ(read.screenTimeout, 1u);
    }
}

// The user's road through the modal loop: a refused Apply, the number corrected, Apply again.
TEST(AdvSettingsApply, ARefusedApplyLeavesTheDialogUpUntilTheInputIsCorrected) {
    uitest::ScriptedBoxes boxes{ui::idOk};
    advtest::AdvSettingsDialog view;
    view.dialog().settingsLoad(advtest::factorySettings());
    view.type("txtThldAirVal_", "5,4");
    QTimer::singleShot(0, &view.dialog(), [&view] {
        view.click("btnApply_");
        EXPECT_TRUE(view.dialog().isVisible());
        view.type("txtThldAirVal_", "540");
        view.click("btnApply_");
    });
    ASSERT_EQ(view.dialog().showModal(), ui::mrOk);
    EXPECT_EQ(boxes.asked().size(), 1);
    EXPECT_FLOAT_EQ(view.dialog().settingsSave().threshold1, 540.0f);
}

} // namespace
