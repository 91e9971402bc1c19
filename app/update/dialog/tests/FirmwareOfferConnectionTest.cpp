// "Update" follows what the screen tells of its instrument: off while the screen has lost it,
// on again once the screen has it back, in the open offer as in a later one; never for an
// offer made for another instrument than the one the screen has now.

#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "app/update/dialog/tests/FirmwareDialogTestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// What the screen tells the dialog, or a check the screen starts (silent, as the automatic
// one is).
enum class told { loss, sameBack, anotherBack, check };

struct ConnectionCase {
    std::string name;
    // Before the offer comes up, and while it is open.
    std::vector<told> before;
    std::vector<told> whileOpen;
    bool updateWhenShown;
    bool updateAtTheEnd;
};

void PrintTo(const ConnectionCase& c, std::ostream* os) {
    *os << c.name;
}

class FirmwareOfferRoadEnd : public ::testing::Test {
protected:
    void tell(const std::vector<told>& steps) {
        for (const told step : steps) {
            switch (step) {
            case told::loss:
                dialog_->instrumentMissingTold();
                break;
            case told::sameBack:
                dialog_->instrumentConnectedTold(true);
                break;
            case told::anotherBack:
                dialog_->instrumentConnectedTold(false);
                break;
            case told::check:
                fwtest::checkFails(*dialog_, u"0643-00117", u"1.0", u"en", true);
                break;
            }
        }
    }
    bool updateOn() const { return ui::find<ui::Button>(dialog_.get(), QStringLiteral("btnUpdate_"))->isEnabled(); }

    fwtest::DialogFixture fixture_;
    std::unique_ptr<TFrmFirmwareUpdt> dialog_ = fixture_.dialogMake();
};

class FirmwareOfferConnection : public FirmwareOfferRoadEnd, public ::testing::WithParamInterface<ConnectionCase> {};

TEST_P(FirmwareOfferConnection, UpdateFollowsTheScreensInstrument) {
    const ConnectionCase& c = GetParam();
    tell({told::check});
    tell(c.before);
    bool whenShown = !c.updateWhenShown;
    bool atTheEnd = !c.updateAtTheEnd;
    const fwtest::ScriptedForms forms{[&](ui::Form& form) {
        whenShown = updateOn();
        tell(c.whileOpen);
        atTheEnd = updateOn();
        fwtest::click("btnLater_")(form);
    }};
    EXPECT_FALSE(dialog_->offerShow());
    EXPECT_EQ(whenShown, c.updateWhenShown) << "when the offer came up";
    EXPECT_EQ(atTheEnd, c.updateAtTheEnd) << "after what the screen told meanwhile";
}

using enum told;

INSTANTIATE_TEST_SUITE_P(
    Told, FirmwareOfferConnection,
    ::testing::Values(ConnectionCase{"Online", {}, {}, true, true},
                      ConnectionCase{"LostInTheOpenOffer", {}, {loss}, true, false},
                      // Mended: Update stayed off until the next check, which a reconnect does not start.
                      ConnectionCase{"BackInTheOpenOffer", {}, {loss, sameBack}, true, true},
                      ConnectionCase{"LaterOfferAfterTheReconnect", {loss, sameBack}, {}, true, true},
                      ConnectionCase{"LaterOfferStillOffline", {loss}, {}, false, false},
                      // Mended: a check started offline (from the menu) turned Update on.
                      ConnectionCase{"LaterCheckStillOffline", {loss, check}, {}, false, false},
                      ConnectionCase{"LaterCheckOfflineThenBack", {loss, check}, {sameBack}, false, true},
                      // The open offer is for the instrument that was lost, not for this one.
                      ConnectionCase{"AnotherInstrumentInTheOpenOffer", {}, {loss, anotherBack}, true, false},
                      ConnectionCase{"AnotherInstrumentBeforeTheOffer", {loss, anotherBack}, {}, false, false},
                      ConnectionCase{"AnotherInstrumentsOwnCheck", {loss, anotherBack, check}, {}, true, true},
                      ConnectionCase{"AnotherInstrumentLostAndBack", {loss, anotherBack, loss, sameBack}, {}, false,
                                     false}),
    uitest::caseName<ConnectionCase>);

// The screen has the instrument back while Update's road tells that it is gone: once the road
// has returned, Update follows the screen.
TEST_F(FirmwareOfferRoadEnd, UpdateFollowsTheScreenOnceItsRoadHasReturned) {
    tell({told::check, told::loss});
    const ui::BoxScript previous = ui::messageBoxScriptSet([this](const ui::BoxRequest&) {
        tell({told::sameBack});
        return ui::idOk;
    });
    bool atTheEnd = false;
    const fwtest::ScriptedForms forms{[&](ui::Form& form) {
        // The click that came just as the button went off.
        dialog_->btnUpdate_Click();
        atTheEnd = updateOn();
        fwtest::click("btnLater_")(form);
    }};
    dialog_->offerShow();
    ui::messageBoxScriptSet(previous);
    EXPECT_TRUE(atTheEnd);
}

} // namespace
