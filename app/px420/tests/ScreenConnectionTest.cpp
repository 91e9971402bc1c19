// The connect button: without a link it asks the main window for the one PX420 plugged in and
// starts polling on it; with anything else plugged in nothing changes and nothing is said;
// while polling it stops polling.

#include "app/devices/testing/DeviceTestSupport.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "app/shell/testing/SimulatedInstruments.h"
#include "platform/ui/Action.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <QLabel>

namespace {

using px420test::ScreenFixture;
using shelltest::family;

// Not of the region 0643, which would switch the interface to Russian.
void regionSet(shelltest::SimulatedInstrument& instrument) {
    instrument.px420->stateChange([](simulator::Px420State& state) {
        simulator::DeviceIdentity identity = simulator::identityOf(simulator::px420TypeId);
        identity.regionNumber = 49;
        state.identity = simulator::identityEncode(identity);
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
    regionSet(plugged.plugIn(family::px420));
    plugged.environmentPublish();
    ScreenFixture fixture;
    TFramePX420& screen = fixture.make(nullptr, screenMode::dataFile);
    screen.actBtnConnection_->execute();
    EXPECT_TRUE(screen.workerGet().linkedGet());
    EXPECT_TRUE(screen.pollingGet());
    ASSERT_TRUE(until([&] { return fixture.control<QLabel>("txtDvcConnected_")->text() == QStringLiteral("Connected"); }));
    EXPECT_TRUE(fixture.control<ui::SpeedButton>("btnStartConnection_")->isHidden());
}

TEST(ScreenConnect, StopsPollingASilentInstrument) {
    devicetest::SimulatedPort port;
    port.activate();
    port.silence();
    ScreenFixture fixture;
    TFramePX420& screen = fixture.make(&port.master, screenMode::device);
    ASSERT_TRUE(screen.pollingGet());
    screen.actBtnConnection_->execute();
    EXPECT_FALSE(screen.pollingGet());
    EXPECT_FALSE(fixture.control<ui::SpeedButton>("btnStartConnection_")->isHidden());
}

TEST(ScreenConnect, WhilePollingWithoutALinkOnlyRefreshesTheButton) {
    ScreenFixture fixture;
    TFramePX420& screen = fixture.make(nullptr, screenMode::device);
    ASSERT_TRUE(screen.pollingGet());
    screen.actBtnConnection_->execute();
    EXPECT_TRUE(screen.pollingGet());
    EXPECT_FALSE(screen.workerGet().linkedGet());
    EXPECT_FALSE(fixture.control<ui::SpeedButton>("btnStartConnection_")->isHidden());
}

} // namespace
