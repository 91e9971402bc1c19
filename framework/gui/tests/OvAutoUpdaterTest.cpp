// The update binding against call-logging stand-ins for the library: the order and arguments of
// its calls, and the silent inactive binding when the library or one entry point is missing.

#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/gui/OvAutoUpdater.h"
#include "FakeUpdateLibrary.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

const OvString feedA = u"https://updates.example/dl/telmolab/x32/updcast-en_GB.xml";
const OvString feedB = u"https://updates.example/dl/telmolab/x32/updcast-ru_RU.xml";
const std::string details = "set_app_details Vardo-Instruments|Telmovia|1.3";
const std::string setFeedA = "set_appcast_url " + OvString::toUtf8(feedA);
const std::string setFeedB = "set_appcast_url " + OvString::toUtf8(feedB);

// Stands for the main window: the binding hands the address on and never reads it.
char ownerWindowStandIn;
QWidget* const ownerWindow = reinterpret_cast<QWidget*>(&ownerWindowStandIn);

std::string ownerSetLine() {
    std::ostringstream line;
    line << "owner_set 0x" << std::hex << reinterpret_cast<std::uintptr_t>(ownerWindow);
    return line.str();
}

std::unique_ptr<OvAutoUpdater> updaterMake() {
    return std::make_unique<OvAutoUpdater>(u"Vardo-Instruments", u"Telmovia", u"1.3");
}

// Every test starts without the library in the process, so each loads its own stand-in afresh.
class UpdateLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(updateLibraryResident()); }
};

// Steps on an active binding, and every call the library sees up to the binding's destruction.
struct CallCase {
    const char* name;
    std::function<void(OvAutoUpdater&)> steps;
    Calls calls;
};

void PrintTo(const CallCase& each, std::ostream* out) {
    *out << each.name;
}

class ActiveBinding : public UpdateLibraryTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(ActiveBinding, CallsTheLibraryInOrder) {
    const FakeUpdateLibrary library("complete");
    auto updater = updaterMake();
    GetParam().steps(*updater);
    updater.reset();
    EXPECT_EQ(library.calls(), GetParam().calls);
}

const CallCase callCases[] = {
    {"ConstructionHandsOverTheIdentityOnly", [](OvAutoUpdater&) {}, {details}},
    {"UrlBeforeAnyCheckNeedsNoCleanup",
     [](OvAutoUpdater& updater) {
         updater.appcastUrlSet(feedA);
         updater.appcastUrlSet(feedB);
     },
     {details, setFeedA, setFeedB}},
    {"TwoChecksInitialiseOnceBeforeTheFirst",
     [](OvAutoUpdater& updater) {
         updater.appcastUrlSet(feedA);
         updater.updateCheck(false);
         updater.updateCheck(true);
     },
     {details, setFeedA, "init", "check_update_without_ui", "check_update_with_ui", "cleanup"}},
    {"UrlChangeAfterCheckCleansUpAndTheNextCheckInitialisesAgain",
     [](OvAutoUpdater& updater) {
         updater.appcastUrlSet(feedA);
         updater.updateCheck(true);
         updater.appcastUrlSet(feedB);
         updater.updateCheck(false);
     },
     {details, setFeedA, "init", "check_update_with_ui", "cleanup", setFeedB, "init",
      "check_update_without_ui", "cleanup"}},
    {"DestructionAfterUrlChangeHasNothingToCleanUp",
     [](OvAutoUpdater& updater) {
         updater.appcastUrlSet(feedA);
         updater.updateCheck(false);
         updater.appcastUrlSet(feedB);
     },
     {details, setFeedA, "init", "check_update_without_ui", "cleanup", setFeedB}},
    {"SwitchOnInitialisedLibraryKeepsItRunning",
     [](OvAutoUpdater& updater) {
         updater.appcastUrlSet(feedA);
         updater.updateCheck(false);
         updater.automaticCheckSet(false);
         updater.automaticCheckSet(true);
         EXPECT_TRUE(updater.automaticCheckGet());
     },
     {details, setFeedA, "init", "check_update_without_ui", "set_automatic_check_for_updates 0",
      "set_automatic_check_for_updates 1", "get_automatic_check_for_updates", "cleanup"}},
    {"OwnerReachesTheLibraryAndStaysThroughALanguageChange",
     [](OvAutoUpdater& updater) {
         updater.ownerSet(ownerWindow);
         updater.appcastUrlSet(feedA);
         updater.updateCheck(false);
         updater.appcastUrlSet(feedB);
     },
     {details, ownerSetLine(), setFeedA, "init", "check_update_without_ui", "cleanup", setFeedB}},
    {"UrlReachesTheLibraryAsUtf8",
     [](OvAutoUpdater& updater) {
         updater.appcastUrlSet(u"https://обновления.example/dl/x32/updcast-日本語-\U0001F600.xml");
     },
     {details, "set_appcast_url https://обновления.example/dl/x32/updcast-日本語-😀.xml"}},
};

INSTANTIATE_TEST_SUITE_P(OvAutoUpdater, ActiveBinding, ::testing::ValuesIn(callCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The library's answer and what the binding makes of it: only exactly 1 is on.
struct SwitchCase {
    std::int32_t libraryAnswer;
    bool on;
};

void PrintTo(const SwitchCase& each, std::ostream* out) {
    *out << "answer " << each.libraryAnswer;
}

class AutomaticCheckAnswer : public UpdateLibraryTest,
                             public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AutomaticCheckAnswer, OnlyOneReadsAsOn) {
    const FakeUpdateLibrary library("complete");
    library.automaticCheckStore(GetParam().libraryAnswer);
    const auto updater = updaterMake();
    EXPECT_EQ(updater->automaticCheckGet(), GetParam().on);
    EXPECT_EQ(library.calls(), (Calls{details, "get_automatic_check_for_updates"}));
}

INSTANTIATE_TEST_SUITE_P(OvAutoUpdater, AutomaticCheckAnswer,
                         ::testing::Values(SwitchCase{1, true}, SwitchCase{0, false},
                                           SwitchCase{2, false}, SwitchCase{-1, false}),
                         [](const auto& info) {
                             return "Answer" + ovTestNumberName(info.param.libraryAnswer);
                         });

TEST_F(UpdateLibraryTest, IdentityReachesTheLibraryAsUtf16) {
    const FakeUpdateLibrary library("complete");
    OvAutoUpdater(u"Вардо-Инструменты", u"Телмовия \U0001F600", u"1.3");
    EXPECT_EQ(library.calls(), (Calls{"set_app_details Вардо-Инструменты|Телмовия 😀|1.3"}));
}

// A URL with no UTF-8 form raises before the library is touched: still initialised, it is
// cleaned up once, at destruction.
TEST_F(UpdateLibraryTest, UnconvertibleUrlLeavesTheLibraryAsItWas) {
    const FakeUpdateLibrary library("complete");
    auto updater = updaterMake();
    updater->appcastUrlSet(feedA);
    updater->updateCheck(false);
    const char16_t loneSurrogate[] = {u'h', 0xD800, u'x', 0};
    EXPECT_ANY_THROW(updater->appcastUrlSet(loneSurrogate));
    updater->updateCheck(false);
    updater.reset();
    EXPECT_EQ(library.calls(), (Calls{details, setFeedA, "init", "check_update_without_ui",
                                      "check_update_without_ui", "cleanup"}));
}

TEST_F(UpdateLibraryTest, DestructionReleasesTheLibrary) {
    FakeUpdateLibrary library("complete");
    auto updater = updaterMake();
    library.release();
    EXPECT_TRUE(updateLibraryResident());
    updater.reset();
    EXPECT_FALSE(updateLibraryResident());
}

// Every operation on an inactive binding, with the library's switch on so that a read of it
// would show.
void inactiveBindingUse(OvAutoUpdater& updater) {
    updater.ownerSet(ownerWindow);
    updater.appcastUrlSet(feedA);
    updater.updateCheck(true);
    updater.updateCheck(false);
    updater.automaticCheckSet(true);
    updater.appcastUrlSet(feedB);
    EXPECT_FALSE(updater.automaticCheckGet());
}

// Any one entry point missing, even one the binding never calls, leaves it inactive for good.
class MissingEntryPoint : public UpdateLibraryTest,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(MissingEntryPoint, LeavesTheBindingInactive) {
    const FakeUpdateLibrary library(std::string("without-") + GetParam());
    library.automaticCheckStore(1);
    auto updater = updaterMake();
    inactiveBindingUse(*updater);
    updater.reset();
    EXPECT_EQ(library.calls(), Calls{});
}

INSTANTIATE_TEST_SUITE_P(
    OvAutoUpdater, MissingEntryPoint,
    ::testing::Values("win_sparkle_init", "win_sparkle_cleanup", "win_sparkle_set_appcast_url",
                      "win_sparkle_set_app_details", "win_sparkle_get_last_check_time",
                      "win_sparkle_set_automatic_check_for_updates",
                      "win_sparkle_get_automatic_check_for_updates",
                      "win_sparkle_set_update_check_interval",
                      "win_sparkle_get_update_check_interval", "win_sparkle_check_update_with_ui",
                      "win_sparkle_check_update_without_ui"),
    [](const auto& info) { return std::string(info.param); });

// The owner hand-over is the program's own: a library without it serves on, its notices owned
// by nobody.
TEST_F(UpdateLibraryTest, ALibraryThatCannotTakeTheOwnerStaysActive) {
    const FakeUpdateLibrary library("without-telmolab_update_owner_set");
    auto updater = updaterMake();
    updater->ownerSet(ownerWindow);
    updater->appcastUrlSet(feedA);
    updater->updateCheck(true);
    updater.reset();
    EXPECT_EQ(library.calls(), (Calls{details, setFeedA, "init", "check_update_with_ui", "cleanup"}));
}

TEST_F(UpdateLibraryTest, MissingLibraryLeavesTheBindingInactive) {
    void* installed =
        ::dlopen(OvString::toUtf8(OvAutoUpdater::libraryName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (installed != nullptr) {
        ::dlclose(installed);
        GTEST_SKIP() << "an update library is installed where the library search finds it";
    }
    auto updater = updaterMake();
    inactiveBindingUse(*updater);
    EXPECT_FALSE(updateLibraryResident());
}

} // namespace
