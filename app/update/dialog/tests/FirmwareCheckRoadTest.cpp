// The whole road of a feed check through the real dialog, against a local https server that
// serves a feed folder the test writes: what a check shows, silent or not; the offer with its
// notes and texts; the skipped versions; the ban, the forced version and a cast that fails; a
// check asked for while another runs or while the offer is open; and a dialog that goes while
// its check waits for a slow answer.

#include "app/shell/testing/MainWindowTestSupport.h"
#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "app/update/dialog/firmwareSkipRecords.h"
#include "app/update/dialog/tests/FirmwareDialogTestSupport.h"

#include "framework/events/OvEventSubscriber.h"
#include "platform/net/HttpOptions.h"
#include "platform/net/testing/HttpTestServer.h"
#include "platform/net/testing/RequestsBegun.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

constexpr const char16_t* roadSerial = u"0643-00117";

// What the offer showed when it came up.
struct RoadOfferSeen {
    QString headline;
    QString sentence;
    QString notes;
};

// The feed folder, a server on it for the whole suite, and the dialog made on the feed.
class FirmwareCheckRoad : public ::testing::Test {
public:
    static void fileWrite(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = *folder_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static void fileRemove(const std::string& relative) {
        std::filesystem::remove(*folder_ / relative);
    }

protected:
    static void SetUpTestSuite() {
        folder_ = new std::filesystem::path(testing::TempDir() + "telmolab-feed-" +
                                            std::to_string(::getpid()));
        std::filesystem::create_directories(*folder_);
        server_ = new net::test::HttpTestServer(folder_->string());
    }
    static void TearDownTestSuite() {
        delete server_;
        std::filesystem::remove_all(*folder_);
        delete folder_;
    }

    FirmwareCheckRoad() {
        for (const auto& entry : std::filesystem::directory_iterator(*folder_)) {
            std::filesystem::remove_all(entry.path());
        }
        castWrite();
    }

    // The feed's address, every answer delayed by the milliseconds given.
    static std::string base(int delayMs = 0) {
        return server_->url(delayMs > 0 ? "{https}/slow/" + std::to_string(delayMs) + "/files"
                                        : "{https}/files");
    }

    // 1.8 and 1.9 with notes in both languages, 1.10 in English only: an offer of 1.10 shows
    // the fallback for it. The addresses are the server's without a delay, but for the notes'
    // when one is given.
    static void castWrite(int notesDelayMs = 0) {
        const std::string notes = base(notesDelayMs) + "/px420/notes-";
        fileWrite("px420/updtcast.xml", "<updateCast>"
                                        "<item version='1.8' url='" +
                                            base() +
                                            "/px420/1.8.hex' length='4' type='2'>"
                                            "<notes lang='en' url='" +
                                            notes + "1.8-en.txt'/><notes lang='ru' url='" + notes +
                                            "1.8-ru.txt'/></item>"
                                            "<item version='1.10' url='" +
                                            base() +
                                            "/px420/1.10.hex' length='4' type='2'>"
                                            "<notes lang='en' url='" +
                                            notes +
                                            "1.10-en.txt'/></item>"
                                            "<item version='1.9' url='" +
                                            base() +
                                            "/px420/1.9.hex' length='4' type='2'>"
                                            "<notes lang='en' url='" +
                                            notes + "1.9-en.txt'/><notes lang='ru' url='" + notes +
                                            "1.9-ru.txt'/></item>"
                                            "</updateCast>");
        for (const char* name : {"1.8-en", "1.8-ru", "1.9-en", "1.9-ru", "1.10-en"}) {
            fileWrite(std::string("px420/notes-") + name + ".txt", std::string("Notes ") + name);
        }
    }

    // The dialog as the PX420 screen makes it on the feed, trusting the server's certificate.
    // Every check here expects the server's answers, which a loaded machine gives late: the
    // waits only bound a server that hangs.
    std::unique_ptr<TFrmFirmwareUpdt> dialogMake(int delayMs = 0) {
        fixture_.module().feedBaseUrlSet(OvString::fromUtf8(base(delayMs)));
        std::unique_ptr<TFrmFirmwareUpdt> dialog = fixture_.dialogMake();
        serverTrust(*dialog);
        return dialog;
    }

    static void serverTrust(TFrmFirmwareUpdt& dialog) {
        net::HttpOptions options;
        options.caFile = server_->caFile();
        options.connectTimeout = std::chrono::seconds(30);
        options.totalTimeout = std::chrono::seconds(60);
        dialog.httpOptionsSet(options);
    }

    // A check run to its end, its offer shown.
    static void checkRun(TFrmFirmwareUpdt& dialog, const char16_t* installed, bool silent,
                         const char16_t* languageCode = u"en") {
        dialog.checkStart(roadSerial, installed, languageCode, silent);
        fwtest::checkEnd(dialog);
    }

    // A form step that keeps what the offer shows, then does the step given.
    static fwtest::ScriptedForms::Step
    offerKept(std::optional<RoadOfferSeen>& seen,
              fwtest::ScriptedForms::Step then = fwtest::click("btnLater_")) {
        return [&seen, then](ui::Form& form) {
            const auto label = [&form](const char* name) {
                return ui::find<QLabel>(&form, QString::fromLatin1(name))->text();
            };
            seen = RoadOfferSeen{
                label("txtNewVersionAvailable_"), label("txtAboutVersions_"),
                ui::find<ui::Memo>(&form, QStringLiteral("txtReleaseNotes_"))->toPlainText()};
            then(form);
        };
    }

    static std::filesystem::path* folder_;
    static net::test::HttpTestServer* server_;
    fwtest::DialogFixture fixture_;
};

std::filesystem::path* FirmwareCheckRoad::folder_ = nullptr;
net::test::HttpTestServer* FirmwareCheckRoad::server_ = nullptr;

TEST_F(FirmwareCheckRoad, NothingNewerIsToldOnlyToTheUserWhoAsked) {
    const auto dialog = dialogMake();
    {
        const uitest::ScriptedBoxes none{};
        checkRun(*dialog, u"1.10", true);
    }
    const uitest::ScriptedBoxes boxes{ui::idOk};
    checkRun(*dialog, u"1.10", false);
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().text,
              QStringLiteral("You have the latest firmware version (1.10)."));
    EXPECT_EQ(boxes.asked().front().icon, ui::BoxIcon::information);
    EXPECT_FALSE(dialog->isVisible());
}

// Newer versions whose notes the cast does not give are not offered, and the user who asked is
// told so, not that the installed version is the latest.
TEST_F(FirmwareCheckRoad, NewerVersionsWithoutNotesAreToldNotOffered) {
    fileWrite("px420/updtcast.xml", "<updateCast>"
                                    "<item version='9.1' url='" + base() + "/px420/1.8.hex' length='4' type='2'/>"
                                    "<item version='9.2' url='" + base() + "/px420/1.8.hex' length='4' type='2'/>"
                                    "</updateCast>");
    const auto dialog = dialogMake();
    const fwtest::ScriptedForms noOffer{};
    const uitest::ScriptedBoxes boxes{ui::idOk};
    checkRun(*dialog, u"1.0", false);
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().text,
              QStringLiteral("A newer firmware version has no release notes yet and is not offered (9.2)."));
    EXPECT_EQ(boxes.asked().front().icon, ui::BoxIcon::information);
    EXPECT_FALSE(dialog->isVisible());
}

struct RoadNotesCase {
    std::string name;
    const char16_t* locale;
    const char16_t* languageCode;
    // The notes of 1.10, then those of 1.9.
    const char* newest;
    const char* next;
};

class FirmwareCheckNotes : public FirmwareCheckRoad,
                           public ::testing::WithParamInterface<RoadNotesCase> {};

// 1.10 has no Russian notes: the fallback stands in for them, 1.9's are the user's.
TEST_P(FirmwareCheckNotes, TheOfferShowsTheNotesHighestFirstAndBothVersions) {
    const RoadNotesCase& c = GetParam();
    const fwtest::Language language(fixture_.module(), c.locale);
    const auto dialog = dialogMake();
    std::optional<RoadOfferSeen> seen;
    const fwtest::ScriptedForms forms{offerKept(seen)};
    checkRun(*dialog, u"1.8", true, c.languageCode);
    ASSERT_TRUE(seen.has_value());
    EXPECT_TRUE(seen->headline.contains(QStringLiteral("PX420"))) << seen->headline.toStdString();
    EXPECT_TRUE(seen->sentence.contains(QStringLiteral("1.10"))) << seen->sentence.toStdString();
    EXPECT_TRUE(seen->sentence.contains(QStringLiteral("1.8"))) << seen->sentence.toStdString();
    const qsizetype newest = seen->notes.indexOf(QString::fromLatin1(c.newest));
    const qsizetype next = seen->notes.indexOf(QString::fromLatin1(c.next));
    EXPECT_GE(newest, 0) << seen->notes.toStdString();
    EXPECT_GT(next, newest) << seen->notes.toStdString();
    EXPECT_FALSE(seen->notes.contains(QStringLiteral("Notes 1.8")))
        << "the installed version's notes";
    EXPECT_FALSE(dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FirmwareCheckNotes,
    ::testing::Values(RoadNotesCase{"Russian", u"ru_RU", u"ru", "Notes 1.10-en", "Notes 1.9-ru"},
                      RoadNotesCase{"English", u"en_GB", u"en", "Notes 1.10-en", "Notes 1.9-en"}),
    uitest::caseName<RoadNotesCase>);

// "Remind me later" records nothing; while the offer is open no other check changes it.
TEST_F(FirmwareCheckRoad, RemindMeLaterOffersTheSameVersionAgainAndAnOpenOfferStaysAsItIs) {
    const auto dialog = dialogMake();
    std::optional<RoadOfferSeen> first;
    std::optional<RoadOfferSeen> second;
    bool startedWhileOpen = true;
    const fwtest::ScriptedForms forms{offerKept(first), offerKept(second, [&](ui::Form& form) {
                                          dialog->checkStart(u"other", u"1.0", u"ru", false);
                                          startedWhileOpen =
                                              dialog->checkRunningGet() ||
                                              dialog->serialNumberGet() == OvString(u"other");
                                          fwtest::click("btnLater_")(form);
                                      })};
    checkRun(*dialog, u"1.8", true);
    checkRun(*dialog, u"1.8", true);
    ASSERT_TRUE(first.has_value() && second.has_value());
    EXPECT_EQ(second->sentence, first->sentence);
    EXPECT_EQ(second->notes, first->notes);
    EXPECT_FALSE(startedWhileOpen);
}

// "Skip this version" in the offer: the next automatic check passes over it, the user's own
// check offers it again.
TEST_F(FirmwareCheckRoad, SkipThisVersionHoldsBackTheNextAutomaticCheckOnly) {
    const auto dialog = dialogMake();
    std::optional<RoadOfferSeen> skipped;
    std::optional<RoadOfferSeen> asked;
    const fwtest::ScriptedForms forms{offerKept(skipped, fwtest::click("btnSkip_")), offerKept(asked)};
    checkRun(*dialog, u"1.8", true);
    checkRun(*dialog, u"1.8", true);
    checkRun(*dialog, u"1.8", false);
    ASSERT_TRUE(skipped.has_value() && asked.has_value());
    EXPECT_EQ(asked->sentence, skipped->sentence);
}

struct RoadSkipCase {
    std::string name;
    const char* skipped;
    bool silent;
    // The version offered, or none.
    const char* offered;
};

class FirmwareCheckSkip : public FirmwareCheckRoad,
                          public ::testing::WithParamInterface<RoadSkipCase> {};

// The user's skip as "Skip this version" leaves it in the file, read by the dialog made next.
TEST_P(FirmwareCheckSkip, AnAutomaticCheckPassesOverTheSkippedVersionOnly) {
    const RoadSkipCase& c = GetParam();
    firmwareSkipRecords(u"PX420").skippedVersionAdd(roadSerial, OvString::fromUtf8(c.skipped));
    const auto dialog = dialogMake();
    std::optional<RoadOfferSeen> seen;
    const fwtest::ScriptedForms forms =
        c.offered != nullptr ? fwtest::ScriptedForms{offerKept(seen)} : fwtest::ScriptedForms{};
    checkRun(*dialog, u"1.8", c.silent);
    ASSERT_EQ(seen.has_value(), c.offered != nullptr);
    if (c.offered != nullptr) {
        EXPECT_TRUE(seen->sentence.startsWith(
            QStringLiteral("PX420 %1 ").arg(QString::fromLatin1(c.offered))))
            << seen->sentence.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Skips, FirmwareCheckSkip,
                         ::testing::Values(RoadSkipCase{"NewestSkipped", "1.10", true, nullptr},
                                           RoadSkipCase{"LowerSkipped", "1.9", true, "1.10"},
                                           RoadSkipCase{"AskedByTheUser", "1.10", false, "1.10"}),
                         uitest::caseName<RoadSkipCase>);

struct RoadRefusalCase {
    std::string name;
    std::function<void()> feedChange;
    bool silent;
    // The error code shown, or none.
    int code;
};

class FirmwareCheckRefusal : public FirmwareCheckRoad,
                             public ::testing::WithParamInterface<RoadRefusalCase> {};

TEST_P(FirmwareCheckRefusal, EndsTheCheckWithItsErrorUnlessSilent) {
    const RoadRefusalCase& c = GetParam();
    c.feedChange();
    const auto dialog = dialogMake();
    const uitest::ScriptedBoxes boxes =
        c.code != 0 ? uitest::ScriptedBoxes{ui::idOk} : uitest::ScriptedBoxes{};
    checkRun(*dialog, u"1.8", c.silent);
    if (c.code != 0) {
        ASSERT_EQ(boxes.asked().size(), 1);
        EXPECT_EQ(boxes.asked().front().text, shelltest::firmwareErrorText(c.code));
        EXPECT_EQ(boxes.asked().front().icon, ui::BoxIcon::error);
    }
    EXPECT_FALSE(dialog->isVisible());
}

void roadBanned() {
    FirmwareCheckRoad::fileWrite("banlist.xml",
                                 "<banList><banned device='PX420' serial='0643-00117'/></banList>");
}
void roadCastMissing() {
    FirmwareCheckRoad::fileRemove("px420/updtcast.xml");
}
// Not UTF-8: the cast could not be fetched as a document.
void roadCastNotUtf8() {
    FirmwareCheckRoad::fileWrite("px420/updtcast.xml", "<updateCast>\xff</updateCast>");
}
void roadCastMalformed() {
    FirmwareCheckRoad::fileWrite("px420/updtcast.xml",
                                 "<updateCast><item version='1.9'/></updateCast>");
}

INSTANTIATE_TEST_SUITE_P(
    Feeds, FirmwareCheckRefusal,
    ::testing::Values(RoadRefusalCase{"Banned", roadBanned, false, 100},
                      RoadRefusalCase{"BannedSilently", roadBanned, true, 0},
                      RoadRefusalCase{"CastMissing", roadCastMissing, false, 1},
                      RoadRefusalCase{"CastNotUtf8", roadCastNotUtf8, false, 1},
                      RoadRefusalCase{"CastMalformed", roadCastMalformed, false, 2},
                      RoadRefusalCase{"CastMalformedSilently", roadCastMalformed, true, 0}),
    uitest::caseName<RoadRefusalCase>);

// A recall: the version forced on the instrument is below the installed one, with its own notes.
TEST_F(FirmwareCheckRoad, AForcedVersionIsOfferedWithItsNotesAlone) {
    fileWrite("forcedUpdate.xml", "<forcedUpdates><forced device='PX420' serial='0643-00117' "
                                  "version='1.9'/></forcedUpdates>");
    const auto dialog = dialogMake();
    std::optional<RoadOfferSeen> seen;
    const fwtest::ScriptedForms forms{offerKept(seen)};
    checkRun(*dialog, u"1.10", true);
    ASSERT_TRUE(seen.has_value());
    EXPECT_TRUE(seen->sentence.startsWith(QStringLiteral("PX420 1.9 ")))
        << seen->sentence.toStdString();
    EXPECT_TRUE(seen->notes.contains(QStringLiteral("Notes 1.9-en")));
    EXPECT_FALSE(seen->notes.contains(QStringLiteral("Notes 1.10")));
}

TEST_F(FirmwareCheckRoad, AMenuCheckWhileTheAutomaticCheckRunsDoesNothing) {
    const auto dialog = dialogMake(150);
    const uitest::ScriptedBoxes none{};
    dialog->checkStart(roadSerial, u"1.10", u"en", true);
    ASSERT_TRUE(dialog->checkRunningGet());
    dialog->checkStart(u"other", u"1.0", u"ru", false);
    EXPECT_EQ(dialog->serialNumberGet(), roadSerial);
    EXPECT_EQ(dialog->currentVersionGet(), u"1.10");
    EXPECT_EQ(dialog->languageCodeGet(), u"en");
    EXPECT_TRUE(dialog->silentGet());
    // Still silent when it ends: nothing newer, and nothing said.
    fwtest::checkEnd(*dialog);
}

// Sees the offer events that no dialog took.
class RoadOfferEventsLeft : public OvEventSubscriber {
public:
    RoadOfferEventsLeft() : OvEventSubscriber(TFrmFirmwareUpdt::eventCategory, 2000) {}
    void notify(const OvEventIntfPtr&) override { ++reached; }
    int reached = 0;
};

// The documents of a check in the order it requests them.
enum class RoadDocument { banList, cast, forcedList, releaseNotes };

struct RoadGoneCase {
    std::string name;
    // The document whose answer comes only after slowAnswerMs.
    RoadDocument slow;
};

void PrintTo(const RoadGoneCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr int slowAnswerMs = 20000;

class FirmwareCheckDialogGone : public FirmwareCheckRoad,
                                public ::testing::WithParamInterface<RoadGoneCase> {};

// The program closing or the screen going takes the dialog down while a fetch of its check
// waits for the answer: the fetch ends with the check, which shows nothing of it.
TEST_P(FirmwareCheckDialogGone, EndsTheFetchUnderWayAndShowsNothingOfIt) {
    const RoadGoneCase& c = GetParam();
    const auto address = [&c](RoadDocument document, const char* path) {
        return OvString::fromUtf8(base(document == c.slow ? slowAnswerMs : 0) + path);
    };
    castWrite(c.slow == RoadDocument::releaseNotes ? slowAnswerMs : 0);
    const RoadOfferEventsLeft left;
    const uitest::ScriptedBoxes none{};
    const fwtest::ScriptedForms noForms{};
    const net::test::RequestsBegun begun;
    auto dialog = std::make_unique<TFrmFirmwareUpdt>(nullptr, u"PX420", address(RoadDocument::cast, "/px420/updtcast.xml"),
                                                     address(RoadDocument::banList, "/banlist.xml"),
                                                     address(RoadDocument::forcedList, "/forcedUpdate.xml"));
    serverTrust(*dialog);
    // 1.8 is offered 1.10 with the notes of 1.10 and 1.9: every document is fetched.
    dialog->checkStart(roadSerial, u"1.8", u"en", false);
    const int slowRequest = static_cast<int>(c.slow) + 1;
    ASSERT_TRUE(shelltest::deliveredUntil([&] { return begun.countGet() >= slowRequest; }));
    const auto before = uicoretest::Clock::now();
    dialog.reset();
    // Far below the answer's delay, far above what a stop takes on a loaded machine.
    EXPECT_LT(uicoretest::msBetween(before, uicoretest::Clock::now()), 5000);
    EXPECT_EQ(begun.countGet(), slowRequest) << "the check went on after its fetch ended";
    shelltest::eventsDrain();
    EXPECT_EQ(left.reached, 0) << "an offer was posted for a dialog that is gone";
}

INSTANTIATE_TEST_SUITE_P(Fetches, FirmwareCheckDialogGone,
                         ::testing::Values(RoadGoneCase{"BanList", RoadDocument::banList},
                                           RoadGoneCase{"Cast", RoadDocument::cast},
                                           RoadGoneCase{"ForcedList", RoadDocument::forcedList},
                                           RoadGoneCase{"ReleaseNotes", RoadDocument::releaseNotes}),
                         uitest::caseName<RoadGoneCase>);

} // namespace
