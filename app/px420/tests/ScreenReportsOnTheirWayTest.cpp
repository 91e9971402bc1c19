// A report of the worker on its way to the screen when a data file is opened over the
// connection (the poll, a settings write or a start under way as the file is chosen): delivered
// afterwards, it shows nothing over the file, changes nothing of it, and brings no connection
// back.

#include "app/data/px420table/px420SessionTable.h"
#include "app/devices/px420WorkerCommand.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "app/px420/tests/Px420RoadTestSupport.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "app/shell/testing/MainWindowTestSupport.h"
#include "app/shell/testing/SimulatedInstruments.h"
#include "platform/ui/Action.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "tools/simulator/families/Px420Family.h"

#include <QLabel>

#include <ostream>
#include <string>

namespace {

using px420test::ScreenFixture;

px420Session fileSession() {
    return px420roadtest::sessionOf(px420roadtest::seriesPoints(1, 5));
}

// Other settings than the file's.
OvVariant otherSettings() {
    px420DeviceSettings settings = fileSession().settings;
    settings.soundOn = !settings.soundOn;
    settings.bqUnit = !settings.bqUnit;
    return OvVariant(settings.pack());
}

struct reportCase {
    const char* name;
    px420Event id;
    OvVariant (*payload)();
};

void PrintTo(const reportCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenReportOnItsWay : public ::testing::TestWithParam<reportCase> {};

TEST_P(ScreenReportOnItsWay, ShowsNothingOverAnOpenedFile) {
    shelltest::PluggedInstruments plugged;
    shelltest::SimulatedInstrument& instrument = plugged.plugIn(shelltest::family::px420);
    px420test::instrumentMeasuring(*instrument.px420, 412);
    plugged.environmentPublish();
    ScreenFixture fixture;
    TFramePX420& screen = fixture.make(nullptr, screenMode::dataFile);
    const auto stateShown = [&] { return fixture.control<QLabel>("txtDvcConnected_")->text().toStdString(); };
    screen.actBtnConnection_->execute();
    ASSERT_TRUE(ScreenFixture::deliveredUntil([&] {
        return stateShown() == "Connected" && fixture.control<ui::HtmlText>("txtLiveRadVal_")->textGet() == "412";
    }));

    const shelltest::Px420DataFile file(px420TableBuild(fileSession(), px420NativeFileKind), u"010203-0049-001234");
    OvEventDispatcher::eventPost(px420EventCategory, static_cast<std::uint32_t>(GetParam().id), GetParam().payload());
    // A box over the file fails the case.
    const uitest::ScriptedBoxes boxes{};
    {
        const uitest::ScriptedFileDialogs dialogs{{true, ui::qt(file.pathGet()), 1}};
        screen.actFileLoad_->execute();
    }
    // Whatever the report started has run, and all it brought is delivered.
    ASSERT_TRUE(ScreenFixture::deliveredUntil([&] { return screen.workerGet().idleGet(); }));
    ScreenFixture::deliver();
    EXPECT_EQ(stateShown(), "Offline");
    EXPECT_FALSE(screen.workerGet().connectedGet()) << "a connection came back under the file";
    EXPECT_FALSE(fixture.control<ui::Layout>("laySettings_")->isEnabled())
        << "the instrument's settings offered over the file";
    ASSERT_EQ(screen.sessionGet().series.size(), 1U) << "the file's series went";
    EXPECT_EQ(fixture.control<QLabel>("txtDeviceDateTime_")->text().toStdString(), "")
        << "the instrument's clock over the file";
    // What a save of the file writes.
    EXPECT_EQ(devicetest::bytesOf(screen.sessionGet().settings.pack()), devicetest::bytesOf(fileSession().settings.pack()))
        << "the instrument's settings in place of the file's";
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ScreenReportOnItsWay,
    ::testing::Values(reportCase{"TheClock", px420Event::deviceTime,
                                 [] { return OvVariant(static_cast<long long>(1'700'000'000'000LL)); }},
                      reportCase{"TheSettings", px420Event::settingsRead, otherSettings},
                      reportCase{"AStartedMeasurement", px420Event::measurementState,
                                 [] { return OvVariant(static_cast<int>(simulator::px420Measurement::running)); }},
                      reportCase{"AFailedSettingsWrite", px420Event::commandFailed,
                                 [] { return OvVariant(static_cast<int>(px420WorkerCommand::settingsWrite)); }}),
    uitest::caseName<reportCase>);

} // namespace
