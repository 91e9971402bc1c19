// "Update" follows what the screen tells of its instrument: off while the screen has lost it,
// on again once the screen has it back, in the open offer as in a later one; never for an
// offer made for another instrument than the one the screen has now. While the screen is
// without an instrument, the offer says so where it asks its question.

#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "app/update/dialog/tests/FirmwareDialogTestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <ostream>
#include <string>
#include <vector>

namespace {

// What the screen tells the dialog, or a check the screen starts (silent, as the automatic
// one is).
enum class told { loss, sameBack, anotherBack, check };

// What the offer answers: Update on and its question; Update off under its question (the offer
// is for another instrument); Update off, the sentence saying that the screen is offline.
enum class offerAnswer { update, noUpdate, offline };

std::ostream& operator<<(std::ostream& os, offerAnswer a) {
    constexpr const char* names[] = {"update", "noUpdate", "offline"};
    return os << names[static_cast<int>(a)];
}

struct ConnectionCase {
    std::string name;
    // Before the offer comes up, and while it is open.
    std::vector<told> before;
    std::vector<told> whileOpen;
    offerAnswer whenShown;
    offerAnswer atTheEnd;
};

const QString askingSentence = QStringLiteral("PX420 1.1 is now available (you have 1.0).\nWould you like to update it now?");
const QString offlineSentence =
    QStringLiteral("PX420 1.1 is now available (you have 1.0).\nThe device is not connected. The firmware cannot be updated.");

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
                // As a check that offers sets them.
                dialog_->textsUpdate(u"1.1");
                break;
            }
        }
    }
    bool updateOn() const { return ui::find<ui::Button>(dialog_.get(), QStringLiteral("btnUpdate_"))->isEnabled(); }
    QString sentence() const { return ui::find<QLabel>(dialog_.get(), QStringLiteral("txtAboutVersions_"))->text(); }
    offerAnswer answered() const {
        const QString shown = sentence();
        if (shown == offlineSentence && !updateOn()) {
            return offerAnswer::offline;
        }
        if (shown != askingSentence) {
            ADD_FAILURE() << "the sentence reads: " << shown.toStdString();
        }
        return updateOn() ? offerAnswer::update : offerAnswer::noUpdate;
    }

    fwtest::DialogFixture fixture_;
    std::unique_ptr<TFrmFirmwareUpdt> dialog_ = fixture_.dialogMake();
};

class FirmwareOfferConnection : public FirmwareOfferRoadEnd, public ::testing::WithParamInterface<ConnectionCase> {};

TEST_P(FirmwareOfferConnection, UpdateFollowsTheScreensInstrument) {
    const ConnectionCase& c = GetParam();
    tell({told::check});
    tell(c.before);
    offerAnswer whenShown = offerAnswer::update;
    offerAnswer atTheEnd = offerAnswer::update;
    const fwtest::ScriptedForms forms{[&](ui::Form& form) {
        whenShown = answered();
        tell(c.whileOpen);
        atTheEnd = answered();
        fwtest::click("btnLater_")(form);
    }};
    EXPECT_FALSE(dialog_->offerShow());
    EXPECT_EQ(whenShown, c.whenShown) << "when the offer came up";
    EXPECT_EQ(atTheEnd, c.atTheEnd) << "after what the screen told meanwhile";
}

using enum told;
using enum offerAnswer;

INSTANTIATE_TEST_SUITE_P(
    Told, FirmwareOfferConnection,
    ::testing::Values(ConnectionCase{"Online", {}, {}, update, update},
                      // Mended: the offer went on asking its question, Update grey, with no word why.
                      ConnectionCase{"LostInTheOpenOffer", {}, {loss}, update, offline},
                      // Mended: Update stayed off until the next check, which a reconnect does not start.
                      ConnectionCase{"BackInTheOpenOffer", {}, {loss, sameBack}, update, update},
                      ConnectionCase{"LaterOfferAfterTheReconnect", {loss, sameBack}, {}, update, update},
                      ConnectionCase{"LaterOfferStillOffline", {loss}, {}, offline, offline},
                      // Mended: a check started offline (from the menu) turned Update on.
                      ConnectionCase{"LaterCheckStillOffline", {loss, check}, {}, offline, offline},
                      ConnectionCase{"LaterCheckOfflineThenBack", {loss, check}, {sameBack}, offline, update},
                      // The open offer is for the instrument that was lost, not for this one.
                      ConnectionCase{"AnotherInstrumentInTheOpenOffer", {}, {loss, anotherBack}, update, noUpdate},
                      ConnectionCase{"AnotherInstrumentBeforeTheOffer", {loss, anotherBack}, {}, noUpdate, noUpdate},
                      ConnectionCase{"AnotherInstrumentsOwnCheck", {loss, anotherBack, check}, {}, update, update},
                      ConnectionCase{"AnotherInstrumentLostAndBack", {loss, anotherBack, loss, sameBack}, {}, noUpdate,
                                     noUpdate}),
    uitest::caseName<ConnectionCase>);

// The screen has the instrument back while Update's road tells that it is gone: once the road
// has returned, Update follows the screen.
TEST_F(FirmwareOfferRoadEnd, UpdateFollowsTheScreenOnceItsRoadHasReturned) {
    tell({told::check, told::loss});
    const ui::BoxScript previous = ui::messageBoxScriptSet([this](const ui::BoxRequest&) {
        tell({told::sameBack});
        return ui::idOk;
    });
    offerAnswer atTheEnd = offerAnswer::offline;
    const fwtest::ScriptedForms forms{[&](ui::Form& form) {
        // The click that came just as the button went off.
        dialog_->btnUpdate_Click();
        atTheEnd = answered();
        fwtest::click("btnLater_")(form);
    }};
    dialog_->offerShow();
    ui::messageBoxScriptSet(previous);
    EXPECT_EQ(atTheEnd, offerAnswer::update);
}

} // namespace
