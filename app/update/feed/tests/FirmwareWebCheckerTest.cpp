// Whole runs of the web check against a host that serves the feed from a table and writes
// down every call it gets, in order.

#include "app/update/feed/firmwareWebChecker.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/gui/OvStringI18n.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using documentTable = std::vector<std::pair<const char16_t*, const char16_t*>>;
using callLog = std::vector<std::string>;

std::string narrow(const OvString& text) {
    return OvString::toUtf8(text);
}

class recordingHost : public firmwareCheckHost {
public:
    recordingHost(const documentTable& documents, bool skipped) : skipped_(skipped) {
        for (const auto& [url, text] : documents) {
            documents_[url] = text;
        }
    }

    // As the client answers: a document past the bound fails.
    OvString httpGet(const OvString& url, std::size_t maxBytes, const feedStopQuery&) override {
        log.push_back("get " + narrow(url));
        bounds.push_back(maxBytes);
        const auto found = documents_.find(url);
        if (found == documents_.end() || OvString::toUtf8(found->second).size() > maxBytes) {
            return OvString();
        }
        return found->second;
    }
    void errorCodeShow1() override { log.push_back("error 1"); }
    void errorCodeShow2() override { log.push_back("error 2"); }
    void errorCodeShow100() override { log.push_back("error 100"); }
    void messageShow(const OvString& text) override { log.push_back("message " + narrow(text)); }
    bool isVersionSkipped(const OvString& serial, const OvString& version) override {
        log.push_back("skipped? " + narrow(serial) + " " + narrow(version));
        return skipped_;
    }
    void releaseNotesGet(const std::vector<OvString>& notes) override {
        std::string entry = "notes";
        for (const OvString& document : notes) {
            entry += " [" + narrow(document) + "]";
        }
        log.push_back(entry);
    }
    void textsUpdate(const OvString& newVersion) override {
        log.push_back("texts " + narrow(newVersion));
    }
    void offerPost() override { log.push_back("offer"); }

    callLog log;
    // The bound of every fetch, in order.
    std::vector<std::size_t> bounds;

private:
    std::map<OvString, OvString> documents_;
    bool skipped_;
};

// 1.8 has no release notes, 1.9 only English ones; the items are out of order.
const char16_t feedCast[] =
    u"<updateCast>"
    u"<item version='1.9' url='img/1.9' length='10' type='2'>"
    u"<notes lang='en' url='n/1.9/en'/></item>"
    u"<item version='1.10' url='img/1.10' length='12' type='2'>"
    u"<notes lang='ru' url='n/1.10/ru'/><notes lang='en' url='n/1.10/en'/></item>"
    u"<item version='1.8' url='img/1.8' length='8' type='2'/>"
    u"<item version='1.7' url='img/1.7' length='6' type='2'>"
    u"<notes lang='en' url='n/1.7/en'/></item>"
    u"</updateCast>";

const documentTable notesDocuments{{u"n/1.10/ru", u"ten ru"},
                                   {u"n/1.10/en", u"ten en"},
                                   {u"n/1.9/en", u"nine en"},
                                   {u"n/1.7/en", u"seven en"}};

documentTable feedWith(documentTable extra, bool withNotes = true) {
    extra.emplace_back(u"cast", feedCast);
    if (withNotes) {
        extra.insert(extra.end(), notesDocuments.begin(), notesDocuments.end());
    }
    return extra;
}

const char16_t latestText[] = u"Прошивка последняя";

// Waits until the condition holds, for a minute at most; true when it held.
bool minuteWait(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        OvThread::sleep(1);
    }
    return condition();
}

// Waits for the check to end by itself (a stop request would end it early), then joins it.
void checkEnd(firmwareWebChecker& checker) {
    EXPECT_TRUE(minuteWait([&checker] { return checker.stateGet() == OvThread::idle; }))
        << "the check did not end";
    checker.stop();
}

struct checkCase {
    const char* name;
    documentTable documents;
    const char16_t* installed;
    bool silent;
    // The host's answer to the question whether the version was skipped.
    bool skipped;
    callLog expected;
    const char16_t* offered = u"";
    const char16_t* uiLanguage = u"ru";
    // Without them the check has no ban list and no forced-update list.
    bool listUrls = true;
};

void PrintTo(const checkCase& check, std::ostream* os) {
    *os << check.name;
}

class FirmwareWebCheckerTest : public ::testing::Test {
protected:
    // The message's text comes from the catalogue.
    static void SetUpTestSuite() {
        OvStringI18n::instanceGet().entryAdd(u"You have the latest firmware version", latestText,
                                             {}, OvString());
    }
};

class FirmwareWebCheckerRunTest : public FirmwareWebCheckerTest,
                                  public ::testing::WithParamInterface<checkCase> {};

TEST_P(FirmwareWebCheckerRunTest, CallsTheHostInOrder) {
    const checkCase& check = GetParam();
    recordingHost host(check.documents, check.skipped);
    firmwareWebChecker checker(host);
    const OvString listUrl = check.listUrls ? u"ban" : u"";
    const OvString forcedUrl = check.listUrls ? u"forced" : u"";
    checker.checkStart(u"PX420", u"cast", listUrl, forcedUrl, u"S1", check.installed,
                       check.uiLanguage, u"en", check.silent);
    checkEnd(checker);

    EXPECT_EQ(host.log, check.expected);
    EXPECT_EQ(checker.offeredVersion, check.offered);
    if (!checker.offeredVersion.empty()) {
        EXPECT_FALSE(checker.cast.url(checker.offeredVersion).empty());
    }
    EXPECT_EQ(checker.resultGet(), 0);
    EXPECT_TRUE(checker.errorsGet().empty());
}

std::string latestMessage(const char* version) {
    return "message " + narrow(latestText) + " (" + version + ").";
}

std::string withoutNotesMessage(const char* version) {
    return std::string("message A newer firmware version has no release notes yet and is not "
                       "offered (") +
           version + ").";
}

const checkCase runs[] = {
    {"banned",
     feedWith({{u"ban", u"<banList><banned device='PX420' serial='S1'/></banList>"}}),
     u"1.7",
     false,
     false,
     {"get ban", "error 100"}},
    {"banned in the other family only",
     feedWith({{u"ban", u"<banList><banned device='TELMO ONE' serial='S1'/></banList>"}}),
     u"1.10",
     false,
     false,
     {"get ban", "get cast", "get forced", latestMessage("1.10")}},
    {"ban list malformed",
     feedWith({{u"ban", u"<banList><banned device='PX420' serial='S1'>"}}),
     u"1.10",
     true,
     false,
     {"get ban", "get cast", "get forced", "skipped? S1 1.10"}},
    {"no cast", {}, u"1.7", false, false, {"get ban", "get cast", "error 1"}},
    {"malformed cast",
     {{u"cast", u"<updateCast><item version='1.9'/></updateCast>"}},
     u"1.7",
     false,
     false,
     {"get ban", "get cast", "error 2"}},
    {"nothing newer, silent",
     feedWith({}),
     u"1.10",
     true,
     false,
     {"get ban", "get cast", "get forced", "skipped? S1 1.10"}},
    {"nothing newer",
     feedWith({}),
     u"1.10",
     false,
     false,
     {"get ban", "get cast", "get forced", latestMessage("1.10")}},
    {"installed above the cast",
     feedWith({}),
     u"2.0",
     false,
     false,
     {"get ban", "get cast", "get forced", latestMessage("2.0")}},
    {"newer offered in the user's language, else the fallback",
     feedWith({}),
     u"1.7",
     false,
     false,
     {"get ban", "get cast", "get forced", "get n/1.10/ru", "get n/1.9/en",
      "notes [ten ru] [nine en]", "texts 1.10", "offer"},
     u"1.10"},
    {"newer offered in the fallback language",
     feedWith({}),
     u"1.8",
     false,
     false,
     {"get ban", "get cast", "get forced", "get n/1.10/en", "get n/1.9/en",
      "notes [ten en] [nine en]", "texts 1.10", "offer"},
     u"1.10",
     u"de"},
    {"newer offered without lists",
     feedWith({}),
     u"1.9",
     false,
     false,
     {"get cast", "get n/1.10/ru", "notes [ten ru]", "texts 1.10", "offer"},
     u"1.10",
     u"ru",
     false},
    {"a notes document that fails stays empty",
     feedWith({{u"n/1.9/en", u""}}, false),
     u"1.8",
     false,
     false,
     {"get ban", "get cast", "get forced", "get n/1.10/ru", "get n/1.9/en", "notes [] []",
      "texts 1.10", "offer"},
     u"1.10"},
    {"no notes in the range offers nothing, and says so",
     {{u"cast", u"<updateCast><item version='1.0' url='a' length='1' type='2'><notes lang='en' "
                u"url='n'/></item>"
                u"<item version='1.1' url='b' length='1' type='2'/></updateCast>"},
      {u"n", u"one"}},
     u"1.0",
     false,
     false,
     {"get ban", "get cast", "get forced", withoutNotesMessage("1.1")}},
    {"no notes in the range, silent",
     {{u"cast", u"<updateCast><item version='1.1' url='b' length='1' type='2'/></updateCast>"}},
     u"1.0",
     true,
     false,
     {"get ban", "get cast", "get forced", "skipped? S1 1.1"}},

    {"skipped on a silent check",
     feedWith({}),
     u"1.8",
     true,
     true,
     {"get ban", "get cast", "get forced", "skipped? S1 1.10"}},
    {"not skipped on a silent check",
     feedWith({}),
     u"1.9",
     true,
     false,
     {"get ban", "get cast", "get forced", "skipped? S1 1.10", "get n/1.10/ru", "notes [ten ru]",
      "texts 1.10", "offer"},
     u"1.10"},
    {"skips do not count when not silent",
     feedWith({}),
     u"1.9",
     false,
     true,
     {"get ban", "get cast", "get forced", "get n/1.10/ru", "notes [ten ru]", "texts 1.10",
      "offer"},
     u"1.10"},
    {"forced above the installed",
     feedWith(
         {{u"forced", u"<forcedUpdates><forced device='PX420' version='1.9'/></forcedUpdates>"}}),
     u"1.7",
     true,
     true,
     {"get ban", "get cast", "get forced", "get n/1.9/en", "notes [nine en]", "texts 1.9", "offer"},
     u"1.9"},
    {"forced below the installed: its notes alone",
     feedWith(
         {{u"forced",
           u"<forcedUpdates><forced device='PX420' serial='S1' version='1.7'/></forcedUpdates>"}}),
     u"1.10",
     false,
     false,
     {"get ban", "get cast", "get forced", "get n/1.7/en", "notes [seven en]", "texts 1.7",
      "offer"},
     u"1.7"},
    {"forced below the installed without notes",
     feedWith(
         {{u"forced", u"<forcedUpdates><forced device='PX420' version='1.8'/></forcedUpdates>"}}),
     u"1.9",
     false,
     false,
     {"get ban", "get cast", "get forced", "get n/1.10/ru", "notes [ten ru]", "texts 1.10",
      "offer"},
     u"1.10"},
    {"forced and installed already",
     feedWith(
         {{u"forced", u"<forcedUpdates><forced device='PX420' version='1.10'/></forcedUpdates>"}}),
     u"1.10",
     false,
     false,
     {"get ban", "get cast", "get forced", latestMessage("1.10")}},
    {"forced on another serial",
     feedWith(
         {{u"forced",
           u"<forcedUpdates><forced device='PX420' serial='S2' version='1.7'/></forcedUpdates>"}}),
     u"1.10",
     false,
     false,
     {"get ban", "get cast", "get forced", latestMessage("1.10")}},
};

INSTANTIATE_TEST_SUITE_P(Runs, FirmwareWebCheckerRunTest, ::testing::ValuesIn(runs),
                         ovCaseName<checkCase>);

struct startArguments {
    OvString deviceName = u"PX420";
    OvString castUrl = u"cast";
    OvString serial = u"S1";
    OvString version = u"1.0";
    OvString uiLanguage = u"ru";
    OvString fallbackLanguage = u"en";
};

struct emptiedArgument {
    const char* name;
    OvString startArguments::*text;
};

class FirmwareWebCheckerRefusalTest : public ::testing::TestWithParam<emptiedArgument> {};

TEST_P(FirmwareWebCheckerRefusalTest, EmptyRequiredTextStartsNothing) {
    startArguments arguments;
    arguments.*GetParam().text = OvString();
    recordingHost host({}, false);
    firmwareWebChecker checker(host);
    checker.checkStart(arguments.deviceName, arguments.castUrl, u"ban", u"forced", arguments.serial,
                       arguments.version, arguments.uiLanguage, arguments.fallbackLanguage, false);
    EXPECT_EQ(checker.stateGet(), OvThread::idle);
    checker.stop();
    EXPECT_TRUE(host.log.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, FirmwareWebCheckerRefusalTest,
    ::testing::Values(emptiedArgument{"DeviceName", &startArguments::deviceName},
                      emptiedArgument{"CastUrl", &startArguments::castUrl},
                      emptiedArgument{"Serial", &startArguments::serial},
                      emptiedArgument{"Version", &startArguments::version},
                      emptiedArgument{"UiLanguage", &startArguments::uiLanguage},
                      emptiedArgument{"FallbackLanguage", &startArguments::fallbackLanguage}),
    ovCaseName<emptiedArgument>);

// Holds every check in its first request until the test lets it go.
class gatedHost : public recordingHost {
public:
    gatedHost() : recordingHost(feedWith({}), false) {}

    OvString httpGet(const OvString& url, std::size_t maxBytes, const feedStopQuery& stopped) override {
        std::unique_lock<std::mutex> lock(mutex_);
        entered_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_; });
        return recordingHost::httpGet(url, maxBytes, stopped);
    }
    void enteredWait() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return entered_; });
    }
    void release() {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool entered_ = false;
    bool released_ = false;
};

TEST_F(FirmwareWebCheckerTest, StartWhileRunningIsIgnored) {
    gatedHost host;
    firmwareWebChecker checker(host);
    checker.checkStart(u"PX420", u"cast", u"", u"", u"S1", u"1.10", u"ru", u"en", false);
    host.enteredWait();
    checker.checkStart(u"PX420", u"other", u"", u"", u"S2", u"1.0", u"ru", u"en", false);
    host.release();
    checkEnd(checker);
    EXPECT_EQ(host.log, (callLog{"get cast", latestMessage("1.10")}));
}

// The check ends at its next step, showing nothing: the dialog it would show in is going.
TEST_F(FirmwareWebCheckerTest, DestructionWaitsForTheRunningCheck) {
    gatedHost host;
    std::thread releaser;
    {
        firmwareWebChecker checker(host);
        checker.checkStart(u"PX420", u"cast", u"", u"", u"S1", u"1.9", u"ru", u"en", false);
        host.enteredWait();
        releaser = std::thread([&host] {
            OvThread::sleep(50);
            host.release();
        });
    }
    releaser.join();
    EXPECT_EQ(host.log, (callLog{"get cast"}));
}

// The fetch of one document waits for its answer until the stop query ends it, as the dialog's
// client ends a fetch from a slow server, or a minute has passed.
class stalledHost : public recordingHost {
public:
    explicit stalledHost(const char16_t* stalledUrl)
        : recordingHost(feedWith({}), false), stalledUrl_(stalledUrl) {}

    OvString httpGet(const OvString& url, std::size_t maxBytes, const feedStopQuery& stopped) override {
        const OvString text = recordingHost::httpGet(url, maxBytes, stopped);
        if (url != stalledUrl_) {
            return text;
        }
        stalled = true;
        minuteWait(stopped);
        return OvString();
    }

    std::atomic<bool> stalled{false};

private:
    OvString stalledUrl_;
};

struct stalledCase {
    std::string name;
    const char16_t* stalledUrl;
    // The calls up to the stop, none after it: a fetch the stop ended is no failure to tell.
    callLog expected;
};

void PrintTo(const stalledCase& c, std::ostream* os) {
    *os << c.name;
}

class FirmwareWebCheckerStalledFetch : public FirmwareWebCheckerTest,
                                       public ::testing::WithParamInterface<stalledCase> {};

TEST_P(FirmwareWebCheckerStalledFetch, TheStopEndsTheFetchAndTheCheckSilently) {
    const stalledCase& c = GetParam();
    stalledHost host(c.stalledUrl);
    firmwareWebChecker checker(host);
    checker.checkStart(u"PX420", u"cast", u"ban", u"forced", u"S1", u"1.8", u"ru", u"en", false);
    ASSERT_TRUE(minuteWait([&host] { return host.stalled.load(); }));
    const auto before = std::chrono::steady_clock::now();
    checker.stop();
    // Far below the minute the fetch would wait.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));
    EXPECT_EQ(host.log, c.expected);
    EXPECT_TRUE(checker.offeredVersion.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Documents, FirmwareWebCheckerStalledFetch,
    ::testing::Values(stalledCase{"BanList", u"ban", {"get ban"}},
                      stalledCase{"Cast", u"cast", {"get ban", "get cast"}},
                      stalledCase{"ForcedList", u"forced", {"get ban", "get cast", "get forced"}},
                      stalledCase{"ReleaseNotes",
                                  u"n/1.10/ru",
                                  {"get ban", "get cast", "get forced", "get n/1.10/ru"}}),
    ovCaseName<stalledCase>);

// A cast of twelve versions, each with notes of the size given: which of them are fetched, with
// which bounds, and what the offer shows.
struct notesBoundCase {
    std::string name;
    std::size_t documentBytes;
    // The bound of each notes fetch, newest first.
    std::vector<std::size_t> bounds;
    // How many documents the offer shows, and how many of them are empty.
    std::size_t shown;
    std::size_t empty;
};

class FirmwareWebCheckerNotesBound : public FirmwareWebCheckerTest,
                                     public ::testing::WithParamInterface<notesBoundCase> {};

TEST_P(FirmwareWebCheckerNotesBound, FetchesTheNewestFewWithinTheirBounds) {
    const notesBoundCase& c = GetParam();
    std::u16string cast = u"<updateCast>";
    documentTable documents;
    std::vector<OvString> urls;
    const OvString document(std::u16string(c.documentBytes, u'n'));
    for (int minor = 1; minor <= 12; ++minor) {
        const std::u16string number = OvString::fromUtf8(std::to_string(minor)).units();
        cast += u"<item version='1." + number + u"' url='i' length='1' type='2'><notes lang='en' url='n" +
                number + u"'/></item>";
        urls.emplace_back(u"n" + number);
    }
    cast += u"</updateCast>";
    const OvString castText(cast);
    documents.emplace_back(u"cast", castText.c_str());
    for (const OvString& url : urls) {
        documents.emplace_back(url.c_str(), document.c_str());
    }
    recordingHost host(documents, false);
    firmwareWebChecker checker(host);
    checker.checkStart(u"PX420", u"cast", u"", u"", u"S1", u"1.0", u"en", u"en", false);
    checkEnd(checker);

    ASSERT_EQ(checker.offeredVersion, u"1.12");
    ASSERT_EQ(host.bounds.size(), c.bounds.size() + 1);
    EXPECT_EQ(std::vector<std::size_t>(host.bounds.begin() + 1, host.bounds.end()), c.bounds);
    EXPECT_EQ(host.log[1], "get n12") << "the newest version's notes first";
    const std::string& notes = host.log[host.log.size() - 3];
    std::size_t shown = 0;
    std::size_t empty = 0;
    for (std::size_t at = notes.find('['); at != std::string::npos; at = notes.find('[', at + 1)) {
        ++shown;
        empty += notes[at + 1] == ']' ? 1 : 0;
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(empty, c.empty);
}

constexpr std::size_t mebibyte = 1024 * 1024;

INSTANTIATE_TEST_SUITE_P(
    Sizes, FirmwareWebCheckerNotesBound,
    ::testing::Values(
        // Eight of the twelve versions, each with its document.
        notesBoundCase{"Short", 10, std::vector<std::size_t>(8, mebibyte), 8, 0},
        // A document past the bound of one stays empty; it spends nothing of the total.
        notesBoundCase{"PastTheBoundOfOne", mebibyte + 1, std::vector<std::size_t>(8, mebibyte), 8, 8},
        // Four whole documents spend the total: the rest stay empty, unfetched.
        notesBoundCase{"SpendingTheTotal", mebibyte, std::vector<std::size_t>(4, mebibyte), 8, 4},
        // What is left of the total bounds the next document.
        notesBoundCase{"TheTotalLeftBoundsTheNext", 3 * mebibyte / 4,
                       {mebibyte, mebibyte, mebibyte, mebibyte, mebibyte, mebibyte / 4, mebibyte / 4,
                        mebibyte / 4},
                       8, 3}),
    [](const ::testing::TestParamInfo<notesBoundCase>& info) { return info.param.name; });

TEST_F(FirmwareWebCheckerTest, ANewCheckAfterTheLastOneEnded) {
    recordingHost host(feedWith({}), false);
    firmwareWebChecker checker(host);
    checker.checkStart(u"PX420", u"cast", u"", u"", u"S1", u"1.10", u"ru", u"en", true);
    checkEnd(checker);
    checker.checkStart(u"PX420", u"cast", u"", u"", u"S1", u"1.9", u"ru", u"en", false);
    checkEnd(checker);
    EXPECT_EQ(host.log, (callLog{"get cast", "skipped? S1 1.10", "get cast", "get n/1.10/ru",
                                 "notes [ten ru]", "texts 1.10", "offer"}));
    EXPECT_EQ(checker.offeredVersion, u"1.10");
}

} // namespace
