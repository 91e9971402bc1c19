// Whole runs of the web check against a host that serves the feed from a table and writes
// down every call it gets, in order.

#include "app/update/feed/firmwareWebChecker.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/gui/OvStringI18n.h"

#include <gtest/gtest.h>

#include <condition_variable>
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

    OvString httpGet(const OvString& url) override {
        log.push_back("get " + narrow(url));
        const auto found = documents_.find(url);
        return found != documents_.end() ? found->second : OvString();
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
    checker.stop();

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
    {"no notes in the range offers nothing",
     {{u"cast", u"<updateCast><item version='1.0' url='a' length='1' type='2'><notes lang='en' "
                u"url='n'/></item>"
                u"<item version='1.1' url='b' length='1' type='2'/></updateCast>"},
      {u"n", u"one"}},
     u"1.0",
     false,
     false,
     {"get ban", "get cast", "get forced", latestMessage("1.0")}},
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

    OvString httpGet(const OvString& url) override {
        std::unique_lock<std::mutex> lock(mutex_);
        entered_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_; });
        return recordingHost::httpGet(url);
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
    checker.stop();
    EXPECT_EQ(host.log, (callLog{"get cast", latestMessage("1.10")}));
}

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
    EXPECT_EQ(host.log,
              (callLog{"get cast", "get n/1.10/ru", "notes [ten ru]", "texts 1.10", "offer"}));
}

TEST_F(FirmwareWebCheckerTest, ANewCheckAfterTheLastOneEnded) {
    recordingHost host(feedWith({}), false);
    firmwareWebChecker checker(host);
    checker.checkStart(u"PX420", u"cast", u"", u"", u"S1", u"1.10", u"ru", u"en", true);
    checker.stop();
    checker.checkStart(u"PX420", u"cast", u"", u"", u"S1", u"1.9", u"ru", u"en", false);
    checker.stop();
    EXPECT_EQ(host.log, (callLog{"get cast", "skipped? S1 1.10", "get cast", "get n/1.10/ru",
                                 "notes [ten ru]", "texts 1.10", "offer"}));
    EXPECT_EQ(checker.offeredVersion, u"1.10");
}

} // namespace
