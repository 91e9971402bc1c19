// The connect button: without a link it asks the main window for the one PX420 plugged in and
// starts polling on it; with anything else plugged in nothing changes and nothing is said;
// shown while the screen asks an instrument that does not answer, it looks again and goes on
// asking. After a data file was opened over a connection, one click brings back the instrument
// still plugged in, or plugged in again.

#include "app/data/px420table/px420SessionTable.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "app/px420/tests/Px420RoadTestSupport.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "app/shell/testing/SimulatedInstruments.h"
#include "platform/ui/Action.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "tools/simulator/families/Px420Family.h"

#include <QLabel>

namespace {

using px420test::ScreenFixture;
using shelltest::family;

// Not of the region 0643, which would switch the interface to Russian.
void regionSet(simulator::Px420Family& px420) {
    px420.stateChange([](simulator::Px420State& state) {
        simulator::DeviceIdentity identity = simulator::identityOf(simulator::px420TypeId);
        identity.regionNumber = 49;
        state.identity = simulator::identityEncode(identity);
    });
}

// Measuring, its live block showing the activity.
void measuringSet(shelltest::SimulatedInstrument& instrument, float activity) {
    regionSet(*instrument.px420);
    instrument.px420->stateChange([activity](simulator::Px420State& state) {
        state.measurementState = simulator::px420Measurement::running;
        state.liveBlock = px420test::liveBlockOf(activity);
    });
}

bool until(const std::function<bool()>& condition) {
    return ScreenFixture::deliveredUntil(condition);
}

struct PluggedCase {
    const char* name;
    std::vector<family> plugged;
};

void PrintTo(const PluggedCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenConnectNothingToTake : public ::testing::TestWithParam<PluggedCase> {};

TEST_P(ScreenConnectNothingToTake, ChangesNothingAndSaysNothing) {
    shelltest::PluggedInstruments plugged;
    for (const family kind : GetParam().plugged) {
        plugged.plugIn(kind);
    }
    plugged.environmentPublish();
    ScreenFixture fixture;
    TFramePX420& screen = fixture.make(nullptr, screenMode::dataFile);
    screen.actBtnConnection_->execute();
    EXPECT_FALSE(screen.workerGet().linkedGet());
    EXPECT_FALSE(screen.pollingGet());
    EXPECT_FALSE(fixture.control<ui::SpeedButton>("btnStartConnection_")->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Plugged, ScreenConnectNothingToTake,
                         ::testing::Values(PluggedCase{"None", {}}, PluggedCase{"TelmoOneOnly", {family::telmoOne}},
                                           PluggedCase{"TwoInstruments", {family::px420, family::px420}}),
                         uitest::caseName<PluggedCase>);

TEST(ScreenConnect, TakesTheOnePx420AndConnects) {
    shelltest::PluggedInstruments plugged;
    regionSet(*plugged.plugIn(family::px420).px420);
    plugged.environmentPublish();
    ScreenFixture fixture;
    TFramePX420& screen = fixture.make(nullptr, screenMode::dataFile);
    screen.actBtnConnection_->execute();
    EXPECT_TRUE(screen.workerGet().linkedGet());
    EXPECT_TRUE(screen.pollingGet());
    ASSERT_TRUE(until([&] { return fixture.control<QLabel>("txtDvcConnected_")->text() == QStringLiteral("Connected"); }));
    EXPECT_TRUE(fixture.control<ui::SpeedButton>("btnStartConnection_")->isHidden());
}

struct AskingCase {
    const char* name;
    // Another PX420 plugged in meanwhile, which the press finds.
    bool anotherPlugged;
};

void PrintTo(const AskingCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenConnectWhileAsking : public ::testing::TestWithParam<AskingCase> {};

// Mended: shown while the screen asked an instrument that did not answer, the button stopped the
// asking, and only a second press looked for the instrument.
TEST_P(ScreenConnectWhileAsking, LooksAgainAndNeverEndsTheAsking) {
    shelltest::PluggedInstruments plugged;
    if (GetParam().anotherPlugged) {
        regionSet(*plugged.plugIn(family::px420).px420);
    }
    plugged.environmentPublish();
    devicetest::SimulatedPort port;
    simulator::Px420Family silent(port.instrument);
    regionSet(silent);
    port.activate();
    port.silence();
    ScreenFixture fixture;
    TFramePX420& screen = fixture.make(&port.master, screenMode::device);
    ASSERT_TRUE(screen.pollingGet());
    ASSERT_FALSE(fixture.control<ui::SpeedButton>("btnStartConnection_")->isHidden());

    screen.actBtnConnection_->execute();
    EXPECT_TRUE(screen.pollingGet());
    EXPECT_EQ(screen.workerGet().linkGet() == &port.master, !GetParam().anotherPlugged);
    if (!GetParam().anotherPlugged) {
        port.instrument.faultClear();
    }
    EXPECT_TRUE(until([&] { return fixture.control<QLabel>("txtDvcConnected_")->text() == QStringLiteral("Connected"); }));
}

INSTANTIATE_TEST_SUITE_P(Instrument, ScreenConnectWhileAsking,
                         ::testing::Values(AskingCase{"AnsweringAtLast", false}, AskingCase{"PluggedInElsewhere", true}),
                         uitest::caseName<AskingCase>);

TEST(ScreenConnect, WhilePollingWithoutALinkOnlyRefreshesTheButton) {
    ScreenFixture fixture;
    TFramePX420& screen = fixture.make(nullptr, screenMode::device);
    ASSERT_TRUE(screen.pollingGet());
    screen.actBtnConnection_->execute();
    EXPECT_TRUE(screen.pollingGet());
    EXPECT_FALSE(screen.workerGet().linkedGet());
    EXPECT_FALSE(fixture.control<ui::SpeedButton>("btnStartConnection_")->isHidden());
}

struct ComeBackCase {
    const char* name;
    bool pluggedInAgain;
};

class ScreenConnectAfterOpen : public ::testing::TestWithParam<ComeBackCase> {};

// Connected, the user opens a data file, which ends the connection; the instrument stays
// plugged in, or is pulled and plugged in again (on another port), and one click on the
// connect button shows its live values again.
TEST_P(ScreenConnectAfterOpen, OneClickBringsTheInstrumentBack) {
    shelltest::PluggedInstruments plugged;
    shelltest::SimulatedInstrument* instrument = &plugged.plugIn(family::px420);
    measuringSet(*instrument, 412);
    plugged.environmentPublish();
    ScreenFixture fixture;
    TFramePX420& screen = fixture.make(nullptr, screenMode::dataFile);
    const auto connected = [&] { return fixture.control<QLabel>("txtDvcConnected_")->text() == QStringLiteral("Connected"); };
    const auto liveShown = [&](const char* value) {
        return fixture.control<ui::HtmlText>("txtLiveRadVal_")->textGet() == QString::fromLatin1(value);
    };
    screen.actBtnConnection_->execute();
    ASSERT_TRUE(until([&] { return connected() && liveShown("412"); }));

    const shelltest::Px420DataFile file(
        px420TableBuild(px420roadtest::sessionOf(px420roadtest::seriesPoints(1, 5)), px420NativeFileKind), u"010203-0049-001234");
    {
        const uitest::ScriptedFileDialogs dialogs{{true, ui::qt(file.pathGet()), 1}};
        screen.actFileLoad_->execute();
    }
    ASSERT_EQ(screen.sessionGet().series.size(), 1U);
    EXPECT_FALSE(screen.pollingGet());
    EXPECT_FALSE(fixture.control<ui::SpeedButton>("btnStartConnection_")->isHidden());
    EXPECT_TRUE(screen.actBtnConnection_->hintGet().contains(QStringLiteral("plugging it in again")))
        << "the button says what it does";
    if (GetParam().pluggedInAgain) {
        plugged.unplug({instrument});
        instrument = &plugged.plugIn(family::px420);
        plugged.environmentPublish();
    }
    measuringSet(*instrument, 515);

    screen.actBtnConnection_->execute();
    EXPECT_TRUE(until([&] { return connected() && liveShown("515"); }));
    EXPECT_TRUE(screen.pollingGet());
    EXPECT_TRUE(fixture.control<ui::SpeedButton>("btnStartConnection_")->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Instrument, ScreenConnectAfterOpen,
                         ::testing::Values(ComeBackCase{"StillPluggedIn", false}, ComeBackCase{"PluggedInAgain", true}),
                         uitest::caseName<ComeBackCase>);

} // namespace
