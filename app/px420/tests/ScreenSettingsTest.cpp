// The settings panel against the simulated radon monitor: each switch writes the whole record,
// changed only in its two flags, and the panel shows the instrument's read-back; the advanced
// settings dialog's Apply writes its fields with the four it does not show kept as the
// instrument reported them; a write, a clock setting or an erase the instrument refuses is told
// to the user and leaves the panel usable, showing the instrument's settings.

#include "app/devices/testing/DeviceTestSupport.h"
#include "app/px420/TFrmPX420AdvStngs.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "app/shell/testing/SimulatedInstruments.h"
#include "platform/ui/Action.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "tools/simulator/RpcSignatures.h"
#include "tools/simulator/WireReader.h"
#include "tools/simulator/families/Px420Family.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

using px420test::ScreenFixture;
using simulator::Px420Settings;
using simulator::Px420State;
namespace settingsFlag = simulator::px420SettingsFlag;

constexpr std::uint16_t otherRegion = 49;
constexpr std::uint16_t region0643 = 643;

Px420Settings decoded(const std::vector<std::uint8_t>& bytes) {
    simulator::WireReader reader(bytes);
    Px420Settings settings;
    settings.flags = reader.u16();
    settings.screens = reader.u16();
    settings.screenTimeout = reader.u8();
    settings.backlightTimeout = reader.u8();
    settings.reserved = reader.u16();
    settings.threshold1 = reader.f32();
    settings.threshold2 = reader.f32();
    return settings;
}

// Sound off, both thresholds on, threshold 2 apart from the factory's, screen 5 hidden.
Px420Settings instrumentStart() {
    Px420Settings settings;
    settings.flags = settingsFlag::threshold1On | settingsFlag::threshold2On | settingsFlag::bqUnit |
                     settingsFlag::celsius;
    settings.screens = 0x1FFF & ~(1u << 5);
    settings.screenTimeout = 7;
    settings.backlightTimeout = 120;
    settings.threshold2 = 350;
    return settings;
}

class ScreenSettings : public ::testing::Test {
protected:
    void SetUp() override { instrumentPrepare(otherRegion); }

    void instrumentPrepare(std::uint16_t region) {
        instrument_.stateChange([region](Px420State& state) {
            simulator::DeviceIdentity identity = simulator::identityOf(simulator::px420TypeId);
            identity.regionNumber = region;
            state.identity = simulator::identityEncode(identity);
            state.settings = simulator::px420SettingsEncode(instrumentStart());
        });
        port_.activate();
    }

    // Makes the screen on the instrument and waits until its settings panel shows them.
    void connect() {
        fixture_.make(&port_.master, screenMode::device);
        // The serial line comes last of the connection's reports.
        ASSERT_TRUE(until([&] { return fixture_.control<QLabel>("txtSerialNum_")->text().startsWith(QStringLiteral("S/N ")); }));
        ASSERT_TRUE(until([&] { return screen().workerGet().connectedGet() && panel()->isEnabled(); }));
        // Threshold 2 tells the instrument's settings from the factory's the screen starts with.
        ASSERT_TRUE(until([&] { return screen().deviceSettingsGet().threshold2 == instrumentStart().threshold2; }));
    }

    // Generous: on a loaded machine the worker's cycles come late.
    static bool until(const std::function<bool()>& condition) {
        return ScreenFixture::deliveredUntil(condition, uicoretest::milliseconds(20000));
    }

    TFramePX420& screen() { return fixture_.screen(); }
    ui::Layout* panel() const { return fixture_.control<ui::Layout>("laySettings_"); }
    ui::Slider* slider(const char* name) const { return fixture_.control<ui::Slider>(name); }
    Px420Settings instrumentSettings() const { return decoded(instrument_.stateGet().settings); }
    std::size_t writes() const { return devicetest::rpcRequestCount(port_.instrument, simulator::px420Rpc::settingsWrite); }

    shelltest::PatientPort port_;
    simulator::Px420Family instrument_{port_.instrument};
    ScreenFixture fixture_;
};

TEST_F(ScreenSettings, TheSwitchesShowTheInstrumentsFlagsWithoutWritingThem) {
    connect();
    EXPECT_FALSE(slider("sliderSound_")->stateGet());
    EXPECT_TRUE(slider("sliderAirThld_")->stateGet());
    EXPECT_EQ(writes(), 0U);
}

struct SwitchCase {
    const char* name;
    const char* slider;
    std::uint16_t flagsAfter;
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenSettingsSwitch : public ScreenSettings, public ::testing::WithParamInterface<SwitchCase> {};

// Both flags come from the switches, every other field as the instrument holds it.
TEST_P(ScreenSettingsSwitch, WritesTheWholeRecordAndShowsTheReadBack) {
    const SwitchCase& c = GetParam();
    connect();
    QTest::mouseClick(slider(c.slider), Qt::LeftButton);
    EXPECT_FALSE(panel()->isEnabled());
    ASSERT_TRUE(until([&] { return writes() == 1 && panel()->isEnabled(); }));
    Px420Settings expected = instrumentStart();
    expected.flags = c.flagsAfter;
    EXPECT_EQ(instrument_.stateGet().settings, simulator::px420SettingsEncode(expected));
    EXPECT_EQ(slider("sliderSound_")->stateGet(), (c.flagsAfter & settingsFlag::soundOn) != 0);
    EXPECT_EQ(slider("sliderAirThld_")->stateGet(), (c.flagsAfter & settingsFlag::threshold1On) != 0);
    EXPECT_EQ(screen().deviceSettingsGet().soundOn, (c.flagsAfter & settingsFlag::soundOn) != 0);
}

constexpr std::uint16_t keptFlags = settingsFlag::threshold2On | settingsFlag::bqUnit | settingsFlag::celsius;

INSTANTIATE_TEST_SUITE_P(
    Switches, ScreenSettingsSwitch,
    ::testing::Values(SwitchCase{"SoundOnBesideTheThreshold", "sliderSound_",
                                 keptFlags | settingsFlag::soundOn | settingsFlag::threshold1On},
                      SwitchCase{"ThresholdOff", "sliderAirThld_", keptFlags}),
    uitest::caseName<SwitchCase>);

TEST(ScreenSettingsOffline, ASwitchWithoutAConnectionDisablesThePanelAndQueuesNothing) {
    ScreenFixture fixture;
    fixture.make(nullptr, screenMode::dataFile);
    auto* panel = fixture.control<ui::Layout>("laySettings_");
    panel->setEnabled(true);
    QTest::mouseClick(fixture.control<ui::Slider>("sliderSound_"), Qt::LeftButton);
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_TRUE(fixture.commandsTake().empty());
}

struct RefusalCase {
    const char* name;
    std::uint16_t rpcId;
    std::uint16_t signature;
    std::function<void(ScreenFixture&)> act;
    // A destructive command asks first.
    bool confirmed;
    const char* told;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenSettingsRefusal : public ScreenSettings, public ::testing::WithParamInterface<RefusalCase> {};

// Mended: the worker said nothing of these, so the panel stayed disabled, the switch showed a
// state the instrument never took, and the user was not told.
TEST_P(ScreenSettingsRefusal, IsToldAndLeavesThePanelUsableOnTheInstrumentsSettings) {
    const RefusalCase& c = GetParam();
    port_.instrument.procedureSet(c.rpcId, c.signature, [](const simulator::RpcCall&) {
        return simulator::RpcAnswer::failure(simulator::rpcStatus::notReady);
    });
    connect();
    const std::vector<std::uint8_t> held = instrument_.stateGet().settings;
    std::optional<uitest::ScriptedBoxes> boxes;
    if (c.confirmed) {
        boxes.emplace(std::initializer_list<int>{ui::idYes, ui::idOk});
    } else {
        boxes.emplace(std::initializer_list<int>{ui::idOk});
    }
    c.act(fixture_);
    ASSERT_TRUE(until([&] { return boxes->asked().size() == (c.confirmed ? 2 : 1); }));
    EXPECT_EQ(boxes->asked().back().text, QString::fromLatin1(c.told));
    EXPECT_EQ(boxes->asked().back().icon, ui::BoxIcon::error);
    EXPECT_TRUE(panel()->isEnabled());
    EXPECT_FALSE(slider("sliderSound_")->stateGet());
    EXPECT_TRUE(slider("sliderAirThld_")->stateGet());
    EXPECT_EQ(instrument_.stateGet().settings, held);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ScreenSettingsRefusal,
    ::testing::Values(
        RefusalCase{"SettingsWrite", simulator::px420Rpc::settingsWrite, simulator::rpcSignature::VOID_RpcSig_ovBA,
                    [](ScreenFixture& f) { QTest::mouseClick(f.control<ui::Slider>("sliderSound_"), Qt::LeftButton); },
                    false, "Failure to upload settings."},
        RefusalCase{"ClockWrite", simulator::px420Rpc::clockWrite, simulator::rpcSignature::ovBL_RpcSig_ovDT,
                    [](ScreenFixture& f) { f.screen().actBtnClockSync_->execute(); }, true,
                    "Failure to set the device clock."},
        RefusalCase{"Erase", simulator::px420Rpc::erase, simulator::rpcSignature::ovBL_RpcSig,
                    [](ScreenFixture& f) { f.screen().actBtnDelete_->execute(); }, true,
                    "Failure to delete saved data."}),
    uitest::caseName<RefusalCase>);

// The dialog as the user works it once it is up: the step, then Apply, or a close without one.
class AdvancedSettingsAnswer {
public:
    using Step = std::function<void(TFrmPX420AdvStngs& dialog)>;

    AdvancedSettingsAnswer(Step step, bool apply) {
        QTimer::singleShot(0, [this, step = std::move(step), apply] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<TFrmPX420AdvStngs*>(window); dialog != nullptr && dialog->isVisible()) {
                    shown = true;
                    step(*dialog);
                    if (apply) {
                        ui::find<ui::Button>(dialog, QStringLiteral("btnApply_"))->click();
                    } else {
                        dialog->close();
                    }
                }
            }
        });
    }

    bool shown = false;
};

void pick(TFrmPX420AdvStngs& dialog, const char* list, int row) {
    ui::find<ui::ComboBox>(&dialog, QString::fromLatin1(list))->setCurrentIndex(row);
}

struct AdvancedCase {
    const char* name;
    AdvancedSettingsAnswer::Step step;
    std::function<void(Px420Settings&)> expectedChange;
};

void PrintTo(const AdvancedCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenAdvancedSettings : public ScreenSettings, public ::testing::WithParamInterface<AdvancedCase> {};

// Sound, the two threshold switches and threshold 2 stay as the instrument reported them.
TEST_P(ScreenAdvancedSettings, ApplyWritesTheDialogsChoiceAndKeepsWhatItDoesNotShow) {
    const AdvancedCase& c = GetParam();
    connect();
    {
        AdvancedSettingsAnswer answer(c.step, true);
        screen().actBtnAdvStngs_->execute();
        ASSERT_TRUE(answer.shown);
    }
    EXPECT_FALSE(panel()->isEnabled());
    ASSERT_TRUE(until([&] { return writes() == 1 && panel()->isEnabled(); }));
    Px420Settings expected = instrumentStart();
    c.expectedChange(expected);
    const Px420Settings written = instrumentSettings();
    EXPECT_EQ(written.flags, expected.flags);
    EXPECT_EQ(written.screens, expected.screens);
    EXPECT_EQ(written.screenTimeout, expected.screenTimeout);
    EXPECT_EQ(written.backlightTimeout, expected.backlightTimeout);
    EXPECT_NEAR(written.threshold1, expected.threshold1, 0.5);
    EXPECT_FLOAT_EQ(written.threshold2, expected.threshold2);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ScreenAdvancedSettings,
    ::testing::Values(
        AdvancedCase{"UnchangedIsWrittenWhole", [](TFrmPX420AdvStngs&) {}, [](Px420Settings&) {}},
        AdvancedCase{"CurieUnit", [](TFrmPX420AdvStngs& d) { pick(d, "lstUnitsRad_", 1); },
                     [](Px420Settings& s) { s.flags &= ~settingsFlag::bqUnit; }},
        AdvancedCase{"Fahrenheit", [](TFrmPX420AdvStngs& d) { pick(d, "lstUnitsTemp_", 1); },
                     [](Px420Settings& s) { s.flags &= ~settingsFlag::celsius; }},
        AdvancedCase{"ScreenFiveShownScreenZeroHidden",
                     [](TFrmPX420AdvStngs& d) {
                         ui::find<QCheckBox>(&d, QStringLiteral("cbShowScreen5_"))->setChecked(true);
                         ui::find<QCheckBox>(&d, QStringLiteral("cbShowScreen0_"))->setChecked(false);
                     },
                     [](Px420Settings& s) { s.screens = 0x1FFF & ~1u; }}),
    uitest::caseName<AdvancedCase>);

TEST_F(ScreenSettings, ClosingTheAdvancedSettingsWritesNothing) {
    connect();
    {
        AdvancedSettingsAnswer answer([](TFrmPX420AdvStngs& d) { pick(d, "lstUnitsRad_", 1); }, false);
        screen().actBtnAdvStngs_->execute();
        ASSERT_TRUE(answer.shown);
    }
    uicoretest::spinFor(uicoretest::milliseconds(2 * px420IoWorker::cycleMs));
    ScreenFixture::deliver();
    EXPECT_TRUE(panel()->isEnabled());
    EXPECT_EQ(writes(), 0U);
    EXPECT_EQ(instrumentSettings().flags, instrumentStart().flags);
}

class ScreenSettingsRegion0643 : public ScreenSettings {
protected:
    void SetUp() override { instrumentPrepare(region0643); }
};

TEST_F(ScreenSettingsRegion0643, TheDialogOffersOneUnitEach) {
    connect();
    int radonUnits = 0;
    int temperatureUnits = 0;
    {
        AdvancedSettingsAnswer answer(
            [&](TFrmPX420AdvStngs& d) {
                radonUnits = ui::find<ui::ComboBox>(&d, QStringLiteral("lstUnitsRad_"))->countGet();
                temperatureUnits = ui::find<ui::ComboBox>(&d, QStringLiteral("lstUnitsTemp_"))->countGet();
            },
            false);
        screen().actBtnAdvStngs_->execute();
        ASSERT_TRUE(answer.shown);
    }
    EXPECT_EQ(radonUnits, 1);
    EXPECT_EQ(temperatureUnits, 1);
}

} // namespace
