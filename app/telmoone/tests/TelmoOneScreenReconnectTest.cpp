// Back to the instrument after a data file: connected through the main window, the user opens
// a data file, which stops the readings; the instrument stays plugged in, or is pulled and
// plugged in again (on another port), and one click on Start shows its live values again.

#include "app/data/files/tests/DataFilesTestSupport.h"
#include "app/shell/testing/SimulatedInstruments.h"
#include "app/telmoone/tests/TelmoOneScreenTestSupport.h"
#include "platform/ui/Action.h"
#include "platform/ui/Edit.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"

namespace {

using shelltest::family;
using telmoonetest::ScreenFixture;

// Not of the region 0643, which would switch the interface to Russian; its live reading holds
// the count rate.
void readingSet(shelltest::SimulatedInstrument& instrument, std::uint32_t cpm) {
    instrument.telmoOne->stateChange([cpm](simulator::TelmoOneState& state) {
        simulator::DeviceIdentity identity = simulator::identityOf(simulator::telmoOneTypeId);
        identity.regionNumber = 49;
        state.identity = simulator::identityEncode(identity);
        state.liveRecord = simulator::telmoOneLiveRecordEncode({12, 2500, cpm});
    });
}

// A search of the ports, an identification and a first reading: generous, for a loaded machine.
constexpr uicoretest::milliseconds connectionPatience{30000};

bool until(const std::function<bool()>& condition) {
    return uicoretest::spinUntil(
        [&] {
            ScreenFixture::deliver();
            return condition();
        },
        connectionPatience);
}

struct ComeBackCase {
    const char* name;
    bool pluggedInAgain;
};

class ScreenReconnect : public ::testing::TestWithParam<ComeBackCase> {};

TEST_P(ScreenReconnect, OneClickOnStartAfterOpeningAFileShowsLiveValuesAgain) {
    shelltest::PluggedInstruments plugged;
    shelltest::SimulatedInstrument* instrument = &plugged.plugIn(family::telmoOne);
    readingSet(*instrument, 31);
    plugged.environmentPublish();
    ScreenFixture fixture;
    TFrameTelmoOne& screen = fixture.make(nullptr, screenMode::dataFile);
    screen.show();
    // The shortest period: a session long enough to save comes in seconds.
    screen.txtDataRefreshPeriod_->textSet(QStringLiteral("2"));
    screen.txtDataRefreshPeriod_->onChange();
    const auto cpmShown = [&](const char* cpm) {
        return fixture.control<ui::HtmlText>("txtCpmVal_")->textGet().startsWith(QString::fromLatin1(cpm));
    };
    ASSERT_TRUE(screen.actBtnStartStopDataFlow_->execute());
    ASSERT_TRUE(until([&] { return cpmShown("31"); }));
    // Three readings make a session that can be saved.
    ASSERT_TRUE(until([&] { return screen.actFileSaveGrid_->enabledGet(); }));

    filestest::ScratchFolder scratch;
    const QString path = ui::qt(scratch.text("session"));
    {
        const uitest::ScriptedFileDialogs dialogs{{true, path, 1}, {true, path + QStringLiteral(".telmoOne"), 1}};
        ASSERT_TRUE(screen.actFileSaveGrid_->execute());
        ASSERT_TRUE(screen.actFileImportGrid_->execute());
    }
    ASSERT_FALSE(screen.dataFlowOnGet());
    if (GetParam().pluggedInAgain) {
        plugged.unplug({instrument});
        instrument = &plugged.plugIn(family::telmoOne);
        plugged.environmentPublish();
    }
    readingSet(*instrument, 77);

    // The same instrument identified again asks whether to go on with the session shown.
    const uitest::ScriptedBoxes boxes{ui::idYes};
    ASSERT_TRUE(screen.actBtnStartStopDataFlow_->execute());
    EXPECT_TRUE(until([&] { return cpmShown("77"); }));
    EXPECT_TRUE(screen.dataFlowOnGet());
}

INSTANTIATE_TEST_SUITE_P(Instrument, ScreenReconnect,
                         ::testing::Values(ComeBackCase{"StillPluggedIn", false}, ComeBackCase{"PluggedInAgain", true}),
                         uitest::caseName<ComeBackCase>);

} // namespace
