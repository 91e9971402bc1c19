// The firmware dialog's answer to the offer: "Update" with its failures before and after the
// screen is paused (and the screen resumed on every one after the pause), the flashing on the
// updater thread with a client double, the bar, and "Skip this version".

#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "app/update/dialog/tests/FirmwareFlashTestSupport.h"
#include "app/update/dialog/tests/FirmwareDialogTestSupport.h"
#include "app/update/firmwareKeys.h"
#include "app/update/tests/ScriptedBootloader.h"
#include "app/shell/testing/MainWindowTestSupport.h"

#include "app/devices/testing/DeviceTestSupport.h"
#include "framework/comm/OvChannelIoFactory.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using fwflashtest::ScreenEvents;
using posted = ScreenEvents::posted;

constexpr const char16_t* screenCategory = u"flashTestScreen";
constexpr std::uint32_t pauseId = 14;
constexpr std::uint32_t resumeId = 15;
constexpr std::uint32_t imageLength = 48;
const OvString offered = u"1.10";

const QString noInstrumentText = QStringLiteral("The device is not connected. The firmware cannot be updated.");
const QString updatedText = QStringLiteral("Device has been updated successfully.");

class FirmwareFlash : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        devicetest::classesRegister();
        server_ = std::make_unique<fwflashtest::ImageServer>();
    }
    static void TearDownTestSuite() { server_.reset(); }

    FirmwareFlash() {
        dialog_->screenEventsSet(screenCategory, pauseId, resumeId);
        fwtest::checkFails(*dialog_, u"0643-00117", u"1.9", u"en", false);
        dialog_->offer = imageOffer(offered);
    }

    // The offer of a PX420 image of the version that deciphers.
    static firmwareOffer imageOffer(const OvString& version) {
        return fwflashtest::imageOffer(*server_, firmwareKeys::get().modelWordPx420, version, 2);
    }

    // The search on a channel of its own with the clients given, in order; none left: no client.
    void clientsSet(std::vector<std::unique_ptr<bootloader>> clients) {
        clients_ = std::move(clients);
        clientsMade_ = 0;
        dialog_->flashSetupSet(
            {.channel = [this] { return channelOffered(); },
             .clientCreate = [this](const OvString& name, const OvReflectedClassIntfPtr&) -> std::unique_ptr<bootloader> {
                 EXPECT_EQ(name, OvString(u"PX420"));
                 ++clientsMade_;
                 if (clientsMade_ > clients_.size()) {
                     return nullptr;
                 }
                 return std::move(clients_[clientsMade_ - 1]);
             },
             .pause = [this](ovU32 ms) { pauseRecord(ms); }});
    }
    // Client doubles: their handshakes (the search's first) and their flash outcomes.
    struct clientScript {
        std::deque<bool> handshakes;
        std::deque<std::int32_t> flashes = {};
    };
    void scriptsSet(const std::vector<clientScript>& scripts) {
        std::vector<std::unique_ptr<bootloader>> clients;
        for (const clientScript& script : scripts) {
            clients.push_back(std::make_unique<scriptedBootloader>(log_, script.handshakes, script.flashes));
        }
        clientsSet(std::move(clients));
    }

    OvReflectedClassIntfPtr channelOffered() {
        pausedBeforeSearch_ = std::find(events_.seen.begin(), events_.seen.end(), posted{pauseId, -1}) != events_.seen.end();
        return OvChannelIoFactory::channelCreate(u"OvChannelIoUart");
    }
    void pauseRecord(ovU32 ms) {
        const std::lock_guard<std::mutex> hold(pausesLock_);
        pauses_.push_back(ms);
    }
    std::vector<ovU32> pauses() {
        const std::lock_guard<std::mutex> hold(pausesLock_);
        return pauses_;
    }
    std::size_t logCount(const std::string& entry) const { return std::count(log_.begin(), log_.end(), entry); }

    // Shows the offer; the forms and boxes are the test's to script.
    bool offerRun() {
        const bool result = dialog_->offerShow();
        fwflashtest::eventsDeliver();
        return result;
    }
    template <class Control> Control* control(const char* name) const {
        return ui::find<Control>(dialog_.get(), QString::fromLatin1(name));
    }

    static inline std::unique_ptr<fwflashtest::ImageServer> server_;
    fwtest::DialogFixture fixture_;
    ScreenEvents events_{screenCategory, pauseId, resumeId};
    std::vector<std::string> log_;
    std::vector<std::unique_ptr<bootloader>> clients_;
    std::size_t clientsMade_ = 0;
    bool pausedBeforeSearch_ = false;
    std::mutex pausesLock_;
    std::vector<ovU32> pauses_;
    // Last: it goes first, its updater thread with it, before what the doubles use.
    std::unique_ptr<TFrmFirmwareUpdt> dialog_ = fixture_.dialogMake();
};

// Failures before the pause: the screen is left undisturbed, and the error shows even after a
// silent check opened the dialog, as the user is looking at it.
struct BeforePauseCase {
    std::string name;
    // The offered version's item: its image address (a server pattern) and length; none when
    // the cast lacks the version.
    std::optional<std::string> url;
    std::uint32_t length;
    bool silentCheck;
    int code;
};

class FirmwareFlashBeforePause : public FirmwareFlash, public ::testing::WithParamInterface<BeforePauseCase> {};

TEST_P(FirmwareFlashBeforePause, ShowsItsErrorPostsNothingAndStaysOpen) {
    const BeforePauseCase& c = GetParam();
    fwtest::checkFails(*dialog_, u"0643-00117", u"1.9", u"en", c.silentCheck);
    const OvString url = c.url ? server_->url(*c.url) : OvString();
    dialog_->offer = fwflashtest::offerOf(offered, c.url ? std::vector<fwflashtest::castItem>{{offered, url, c.length}}
                                                         : std::vector<fwflashtest::castItem>{{u"1.9", server_->imageUrl(c.length), c.length}});
    scriptsSet({});
    const fwtest::ScriptedForms forms{fwflashtest::updateClick(*dialog_)};
    const uitest::ScriptedBoxes boxes{ui::idOk};
    EXPECT_FALSE(offerRun());
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().text, shelltest::firmwareErrorText(c.code));
    EXPECT_TRUE(events_.seen.empty()) << "the screen was paused";
    EXPECT_EQ(clientsMade_, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FirmwareFlashBeforePause,
    ::testing::Values(BeforePauseCase{"NoAddressForTheVersion", std::nullopt, imageLength, false, 3},
                      BeforePauseCase{"WrongLength", "{http}/hex-digits/47", imageLength, false, 4},
                      BeforePauseCase{"FailedDownload", "{http}/status/404", imageLength, false, 4},
                      // Mended: the empty text of a failed download passed a length of 0.
                      BeforePauseCase{"CastLengthZero", "{http}/status/404", 0, false, 4},
                      BeforePauseCase{"CastLengthZeroImageThere", "{http}/hex-digits/48", 0, false, 4},
                      // Mended: found out only after the warning, with the instrument in its bootloader.
                      BeforePauseCase{"ImageThatDoesNotDecipher", "{http}/hex-digits/48", imageLength, false, 6},
                      BeforePauseCase{"NoAddressAfterASilentCheck", std::nullopt, imageLength, true, 3},
                      BeforePauseCase{"WrongLengthAfterASilentCheck", "{http}/hex-digits/47", imageLength, true, 4}),
    uitest::caseName<BeforePauseCase>);

// Failures of the search, after the warning: the screen is resumed with failure, nothing is
// flashed and the dialog stays open.
struct SearchCase {
    std::string name;
    // The dialog's own channel source, the main window's instrument: there is none here.
    bool noInstrument;
    // Clients made in turn; fewer than tries: the rest have no client for the name.
    std::vector<std::deque<bool>> clients;
    QString box;
    std::size_t clientsMade;
};

class FirmwareFlashSearch : public FirmwareFlash, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(FirmwareFlashSearch, ShowsItsErrorAndResumesTheScreenWithFailure) {
    const SearchCase& c = GetParam();
    if (!c.noInstrument) {
        std::vector<clientScript> scripts;
        for (const std::deque<bool>& handshakes : c.clients) {
            scripts.push_back({handshakes});
        }
        scriptsSet(scripts);
    }
    // Silent until the warning: the search's errors are shown all the same.
    fwtest::checkFails(*dialog_, u"0643-00117", u"1.9", u"en", true);
    const fwtest::ScriptedForms forms{fwflashtest::updateClick(*dialog_), fwtest::click("btn_")};
    const uitest::ScriptedBoxes boxes{ui::idOk};
    EXPECT_FALSE(offerRun());
    ASSERT_EQ(forms.seen().size(), 2);
    EXPECT_EQ(forms.seen()[1].objectName, QStringLiteral("FrmUpdtWrngMsg"));
    EXPECT_EQ(forms.seen()[1].caption, QStringLiteral("Warning"));
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().text, c.box);
    EXPECT_EQ(boxes.asked().front().icon, ui::BoxIcon::error);
    EXPECT_EQ(events_.seen, (std::vector<posted>{{pauseId, -1}, {resumeId, 2}}));
    EXPECT_EQ(clientsMade_, c.clientsMade);
    EXPECT_EQ(logCount("flash"), 0u);
    EXPECT_EQ(logCount("deleted"), c.clients.size()) << "every client made is released";
    EXPECT_TRUE(control<ui::Layout>("layBtns_")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, FirmwareFlashSearch,
    ::testing::Values(SearchCase{"NoInstrument", true, {}, noInstrumentText, 0},
                      SearchCase{"NoClientForTheName", false, {}, shelltest::firmwareErrorText(5), 1},
                      SearchCase{"FourSilentHandshakes", false, {{false}, {false}, {false}, {false}}, shelltest::firmwareErrorText(7), 4}),
    uitest::caseName<SearchCase>);

TEST_F(FirmwareFlash, TheScreenIsPausedBeforeTheSearchAndTheBootloaderGetsItsMoment) {
    scriptsSet({{{false}}, {{false}}, {{false}}, {{false}}});
    const fwtest::ScriptedForms forms{fwflashtest::updateClick(*dialog_), fwtest::click("btn_")};
    const uitest::ScriptedBoxes boxes{ui::idOk};
    offerRun();
    EXPECT_TRUE(pausedBeforeSearch_) << "the pause was still queued when the search began";
    EXPECT_EQ(pauses(), (std::vector<ovU32>{250, 250, 250, 250}));
}

TEST_F(FirmwareFlash, AChannelThatFailsDuringTheSearchIsShownAndResumesTheScreen) {
    bootloaderSearchSetup failing;
    failing.channel = []() -> OvReflectedClassIntfPtr { throw std::runtime_error("the port went away"); };
    dialog_->flashSetupSet(std::move(failing));
    const fwtest::ScriptedForms forms{fwflashtest::updateClick(*dialog_), fwtest::click("btn_")};
    const uitest::ScriptedBoxes boxes{ui::idOk};
    EXPECT_FALSE(offerRun());
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_TRUE(boxes.asked().front().text.contains(QStringLiteral("the port went away")));
    EXPECT_EQ(events_.seen, (std::vector<posted>{{pauseId, -1}, {resumeId, 2}}));
}

// A flashing with a client double, from the search's handshake to the dialog's closing.
struct FlashCase {
    std::string name;
    // The client's handshakes, the search's first, and its flash outcomes; past them a flash
    // throws.
    std::deque<bool> handshakes;
    std::deque<std::int32_t> flashes;
    QString box;
    ui::BoxIcon icon;
    std::int64_t payload;
    std::size_t pings;
};

class FirmwareFlashRun : public FirmwareFlash, public ::testing::WithParamInterface<FlashCase> {};

TEST_P(FirmwareFlashRun, ReportsTheOutcomeResumesTheScreenAndCloses) {
    const FlashCase& c = GetParam();
    scriptsSet({{c.handshakes, c.flashes}});
    const fwtest::ScriptedForms forms{fwflashtest::updateClick(*dialog_), fwtest::click("btn_")};
    const uitest::ScriptedBoxes boxes{ui::idOk};
    EXPECT_EQ(offerRun(), c.payload == 1);
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().text, c.box);
    EXPECT_EQ(boxes.asked().front().icon, c.icon);
    EXPECT_EQ(events_.seen, (std::vector<posted>{{pauseId, -1}, {resumeId, c.payload}}));
    EXPECT_EQ(logCount("ping"), c.pings);
    EXPECT_EQ(log_.back(), "deleted") << "the client goes before the outcome is told";
    EXPECT_EQ(pauses(), (std::vector<ovU32>{250, 1000, 500}));
    EXPECT_TRUE(control<ui::Layout>("layBtns_")->isEnabled());
    EXPECT_FALSE(dialog_->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, FirmwareFlashRun,
    ::testing::Values(FlashCase{"Success", {true, true}, {1}, updatedText, ui::BoxIcon::information, 1, 0},
                      FlashCase{"TransferFailedThenSuccess", {true, true, true}, {6, 1}, updatedText,
                                ui::BoxIcon::information, 1, 0},
                      FlashCase{"OtherFamily", {true, true}, {4}, shelltest::firmwareErrorText(8), ui::BoxIcon::error, 2, 1},
                      FlashCase{"NotProvided", {true, true, true, true}, {7, 7, 7}, shelltest::firmwareErrorText(10), ui::BoxIcon::error, 2, 0},
                      FlashCase{"NoHandshakeInThreeAttempts", {true}, {}, shelltest::firmwareErrorText(11), ui::BoxIcon::error, 2, 0},
                      FlashCase{"ClientThrows", {true, true}, {}, shelltest::firmwareErrorText(11), ui::BoxIcon::error, 2, 0}),
    uitest::caseName<FlashCase>);

// This program does not write firmware: its box says so each time, and a later offer of the same
// image still has "Update", as the instrument is there; trying again tells the same.
TEST_F(FirmwareFlash, AnImageThisProgramDidNotFlashIsOfferedAgainAndToldAgain) {
    scriptsSet({{{true, true, true, true}, {7, 7, 7}}, {{true, true, true, true}, {7, 7, 7}}});
    bool updateOffered = false;
    const auto offerSeenThenUpdate = [&](ui::Form& form) {
        updateOffered = control<ui::Button>("btnUpdate_")->isEnabled();
        fwflashtest::updateClick(*dialog_)(form);
    };
    const fwtest::ScriptedForms forms{fwflashtest::updateClick(*dialog_), fwtest::click("btn_"),
                                      offerSeenThenUpdate, fwtest::click("btn_")};
    const uitest::ScriptedBoxes boxes{ui::idOk, ui::idOk};
    offerRun();
    offerRun();
    EXPECT_TRUE(updateOffered);
    ASSERT_EQ(boxes.asked().size(), 2);
    for (const auto& box : boxes.asked()) {
        EXPECT_EQ(box.text, shelltest::firmwareErrorText(10));
    }
}

// What the client was given when it flashed.
struct handedOver {
    OvString image;
    OvString version;
    std::uint32_t imageType = 0;
};

class recordingBootloader : public scriptedBootloader {
public:
    recordingBootloader(std::vector<std::string>& log, handedOver& given)
        : scriptedBootloader(log, {true, true}, {flashOutcome::written}), given_(given) {}
    std::int32_t flash(const OvString& image) override {
        given_ = {image, version, imageType};
        return scriptedBootloader::flash(image);
    }

private:
    handedOver& given_;
};

TEST_F(FirmwareFlash, ASuccessHandsTheOfferOverFillsTheBarAndStopsTheTimer) {
    handedOver given;
    std::vector<std::unique_ptr<bootloader>> clients;
    clients.push_back(std::make_unique<recordingBootloader>(log_, given));
    clientsSet(std::move(clients));
    const fwtest::ScriptedForms forms{fwflashtest::updateClick(*dialog_), fwtest::click("btn_")};
    const uitest::ScriptedBoxes boxes{ui::idOk};
    EXPECT_TRUE(offerRun());
    EXPECT_EQ(given.image.length(), dialog_->offer.cast.length(offered));
    EXPECT_EQ(given.version, offered);
    EXPECT_EQ(given.imageType, 2u);
    auto* const bar = control<QProgressBar>("pb_");
    EXPECT_EQ(bar->maximum(), 80) << "the client's maximum";
    EXPECT_EQ(bar->value(), 80);
    // The timer is off: later progress no longer reaches the bar.
    dialog_->progressGet().maximum = 200;
    dialog_->progressGet().value = 150;
    QTest::qWait(50);
    EXPECT_EQ(bar->value(), 80);
}

// The image comes aside while the offer stays open; leaving the dialog meanwhile abandons it at
// once, and nothing of the update follows: no pause, no warning, no box, no search.
TEST_F(FirmwareFlash, RemindMeLaterDuringTheDownloadAbandonsIt) {
    dialog_->offer = fwflashtest::offerOf(offered, {{offered, server_->url("{http}/slow/600000/hex-digits/48"), imageLength}});
    scriptsSet({{{true}, {1}}});
    bool updateOffMeanwhile = false;
    QElapsedTimer sinceLeft;
    const fwtest::ScriptedForms forms{[&](ui::Form& form) {
        QTimer::singleShot(0, &form, [&] {
            updateOffMeanwhile = !control<ui::Button>("btnUpdate_")->isEnabled();
            sinceLeft.start();
            control<ui::Button>("btnLater_")->click();
        });
        control<ui::Button>("btnUpdate_")->click();
    }};
    const uitest::ScriptedBoxes boxes{};
    EXPECT_FALSE(offerRun());
    // Far below the 30 s the client waits on an answer that has gone quiet.
    EXPECT_LT(sinceLeft.elapsed(), 10000);
    EXPECT_TRUE(updateOffMeanwhile);
    EXPECT_TRUE(boxes.asked().empty());
    EXPECT_EQ(forms.seen().size(), 1);
    EXPECT_TRUE(events_.seen.empty()) << "the screen was paused";
    EXPECT_EQ(clientsMade_, 0u);
    EXPECT_TRUE(control<ui::Button>("btnUpdate_")->isEnabled());
}

// Mended: an exception in a later run reported the earlier run's success to the screen.
TEST_F(FirmwareFlash, AClientThatThrowsAfterAnEarlierSuccessResumesTheScreenWithFailure) {
    scriptsSet({{{true, true}, {1}}});
    {
        const fwtest::ScriptedForms forms{fwflashtest::updateClick(*dialog_), fwtest::click("btn_")};
        const uitest::ScriptedBoxes boxes{ui::idOk};
        ASSERT_TRUE(offerRun());
    }
    scriptsSet({{{true, true}}});
    const fwtest::ScriptedForms forms{fwflashtest::updateClick(*dialog_), fwtest::click("btn_")};
    const uitest::ScriptedBoxes boxes{ui::idOk};
    EXPECT_FALSE(offerRun());
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().text, shelltest::firmwareErrorText(11));
    EXPECT_EQ(events_.seen,
              (std::vector<posted>{{pauseId, -1}, {resumeId, 1}, {pauseId, -1}, {resumeId, 2}}));
}

TEST_F(FirmwareFlash, WithoutScreenEventsNothingIsPostedAndTheResumeWaitIsSkipped) {
    dialog_ = fixture_.dialogMake();
    dialog_->offer = imageOffer(offered);
    scriptsSet({{{true, true}, {1}}});
    const fwtest::ScriptedForms forms{fwflashtest::updateClick(*dialog_), fwtest::click("btn_")};
    const uitest::ScriptedBoxes boxes{ui::idOk};
    EXPECT_TRUE(offerRun());
    EXPECT_TRUE(events_.seen.empty());
    EXPECT_EQ(pauses(), (std::vector<ovU32>{250, 1000}));
}

TEST_F(FirmwareFlash, AChecksIsRefusedWhileTheUpdaterRuns) {
    scriptsSet({{{true, true}, {7, 7, 7}}});
    OvString serialDuringFlashing;
    // The outcome box is up while the updater thread still runs.
    const ui::BoxScript previous = ui::messageBoxScriptSet([&](const ui::BoxRequest&) {
        dialog_->checkStart(u"during", u"1.9", u"en", true);
        serialDuringFlashing = dialog_->serialNumberGet();
        return ui::idOk;
    });
    const OvString serialBefore = dialog_->serialNumberGet();
    {
        const fwtest::ScriptedForms forms{fwflashtest::updateClick(*dialog_), fwtest::click("btn_")};
        offerRun();
    }
    ui::messageBoxScriptSet(previous);
    EXPECT_EQ(serialDuringFlashing, serialBefore);
    // The dialog closes from the updater thread, which ends a moment later.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog_->isFlashing(); }, 5000));
    fwtest::checkFails(*dialog_, u"after", u"1.9", u"en", true);
    EXPECT_EQ(dialog_->serialNumberGet(), OvString(u"after")) << "a check after the flashing starts";
}

// The bar follows the client's progress upwards only, on the client's scale.
struct BarCase {
    std::string name;
    int shown;
    std::int32_t reported;
    std::int32_t maximum;
    int expected;
};

class FirmwareFlashBar : public FirmwareFlash, public ::testing::WithParamInterface<BarCase> {};

TEST_P(FirmwareFlashBar, TheTimerRaisesTheBarNeverLowersIt) {
    const BarCase& c = GetParam();
    auto* const bar = control<QProgressBar>("pb_");
    bar->setValue(c.shown);
    dialog_->progressGet().maximum = c.maximum;
    dialog_->progressGet().value = c.reported;
    dialog_->timerPb_Timer();
    EXPECT_EQ(bar->maximum(), c.maximum);
    EXPECT_EQ(bar->value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Ticks, FirmwareFlashBar,
                         ::testing::Values(BarCase{"Raised", 10, 40, 100, 40}, BarCase{"NotLowered", 60, 40, 100, 60},
                                           BarCase{"Equal", 40, 40, 100, 40},
                                           BarCase{"ClientScale", 0, 900, 1200, 900}),
                         uitest::caseName<BarCase>);

// Mended: the cast's newest version was recorded, not the one the user was offered.
TEST_F(FirmwareFlash, SkipRecordsTheOfferedVersionAndClosesWithoutSuccess) {
    dialog_->offer = fwflashtest::offerOf(u"1.10", {{u"1.10", u"http://feed.example/a", 1}, {u"2.0", u"http://feed.example/b", 1}});
    const fwtest::ScriptedForms forms{fwtest::click("btnSkip_")};
    EXPECT_FALSE(offerRun());
    dialog_.reset();
    firmwareSkipRecords records(u"PX420");
    EXPECT_TRUE(records.isVersionSkipped(u"0643-00117", u"1.10"));
    EXPECT_FALSE(records.isVersionSkipped(u"0643-00117", u"2.0"));
    EXPECT_TRUE(events_.seen.empty());
}

} // namespace
