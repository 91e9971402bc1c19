// The screen tells its firmware dialog what became of the instrument: "Update" goes off with
// the loss and comes back with the same instrument, not with another one.

#include "app/telmoone/tests/TelmoOneScreenTestSupport.h"
#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "platform/ui/Button.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

using telmoonetest::ScreenFixture;

struct ReportCase {
    std::string name;
    // After the loss: the connection events' same-device flags.
    std::vector<bool> connections;
    bool updateOn;
};

void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenFirmwareOffer : public ::testing::TestWithParam<ReportCase> {
protected:
    ScreenFirmwareOffer() { fixture_.make(nullptr, screenMode::dataFile); }

    ScreenFixture fixture_;
};

TEST_P(ScreenFirmwareOffer, UpdateFollowsTheInstrument) {
    const ReportCase& c = GetParam();
    {
        const uitest::ScriptedBoxes boxes{ui::idOk};
        ScreenFixture::post(static_cast<std::uint32_t>(telmoOneEvent::disconnected));
    }
    for (const bool same : c.connections) {
        ScreenFixture::connectedPost(same);
    }
    TFrmFirmwareUpdt* dialog = fixture_.screen().firmwareDialogGet();
    EXPECT_EQ(ui::find<ui::Button>(dialog, QStringLiteral("btnUpdate_"))->isEnabled(), c.updateOn);
}

INSTANTIATE_TEST_SUITE_P(Reports, ScreenFirmwareOffer,
                         ::testing::Values(ReportCase{"Lost", {}, false},
                                           // Mended: Update stayed off until the next check.
                                           ReportCase{"SameInstrumentBack", {true}, true},
                                           ReportCase{"AnotherInstrument", {false}, false}),
                         uitest::caseName<ReportCase>);

} // namespace
