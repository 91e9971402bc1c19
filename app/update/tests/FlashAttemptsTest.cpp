// The updater thread's flash attempts with a scripted client: which outcomes are tried again,
// when the bootloader is pinged, what the hooks see, and what a run leaves when the client
// throws.

#include "app/update/flashAttempts.h"
#include "app/update/tests/ScriptedBootloader.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using stepLog = std::vector<std::string>;

struct attemptsCase {
    const char* label;
    std::deque<bool> handshakes;
    std::deque<std::int32_t> flashes;
    std::int32_t outcome;
    std::uint32_t result;
    // What the client and the hooks saw, in order.
    stepLog steps;
};

class FlashAttemptsTest : public ::testing::TestWithParam<attemptsCase> {
protected:
    flashAttempts attemptsLogged() {
        return flashAttempts({.attemptBegins = [this] { steps.push_back("begins"); },
                              .barFull = [this] { steps.push_back("barFull"); }});
    }
    stepLog steps;
};

TEST_P(FlashAttemptsTest, RunsTheAttemptsTheOutcomesAskFor) {
    const attemptsCase& c = GetParam();
    flashAttempts attempts = attemptsLogged();
    scriptedBootloader client(steps, c.handshakes, c.flashes);
    const flashAttemptsResult done = attempts.run(client, u"IMAGE");
    EXPECT_EQ(done.outcome, c.outcome);
    EXPECT_EQ(done.result, c.result);
    EXPECT_EQ(steps, c.steps);
    for (const OvString& image : client.images) {
        EXPECT_EQ(image, OvString(u"IMAGE"));
    }
}

const stepLog attempt = {"handshake", "begins", "flash"};

stepLog joined(std::initializer_list<stepLog> parts) {
    stepLog all;
    for (const stepLog& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, FlashAttemptsTest,
    ::testing::Values(
        attemptsCase{"WrittenAtOnce", {true}, {1}, 1, 1, joined({attempt, {"barFull"}})},
        attemptsCase{"TransferFailedThenWritten",
                     {true, true},
                     {6, 1},
                     1,
                     1,
                     joined({attempt, attempt, {"barFull"}})},
        attemptsCase{"SilentThenWritten",
                     {false, true},
                     {1},
                     1,
                     1,
                     joined({{"handshake"}, attempt, {"barFull"}})},
        attemptsCase{"OtherFamilyStopsWithOnePing", {true}, {4}, 4, 2, joined({attempt, {"ping"}})},
        attemptsCase{"EmptyImageStopsWithOnePing", {true}, {3}, 3, 2, joined({attempt, {"ping"}})},
        attemptsCase{
            "RefusedBootloaderStopsWithOnePing", {true}, {5}, 5, 2, joined({attempt, {"ping"}})},
        attemptsCase{"ThreeSilentHandshakesLeaveNoOutcome",
                     {false, false, false},
                     {},
                     0,
                     2,
                     {"handshake", "handshake", "handshake"}},
        attemptsCase{"NotProvidedIsTriedThrice",
                     {true, true, true},
                     {7, 7, 7},
                     7,
                     2,
                     joined({attempt, attempt, attempt})},
        attemptsCase{"NoHandshakeInFlashThenSilence",
                     {true, false, false},
                     {2},
                     2,
                     2,
                     joined({attempt, {"handshake", "handshake"}})}),
    [](const ::testing::TestParamInfo<attemptsCase>& info) { return info.param.label; });

TEST(FlashAttemptsRunTest, AClientThatThrowsLeavesTheOutcomeAsItStoodAndFailure) {
    stepLog steps;
    flashAttempts attempts({});
    scriptedBootloader succeeding(steps, {true}, {1});
    EXPECT_EQ(attempts.run(succeeding, u"IMAGE").result, flashResult::success);

    // Outcome 6, then the second flash throws: the earlier run's success is not reported.
    scriptedBootloader throwing(steps, {true, true}, {6});
    EXPECT_THROW(attempts.run(throwing, u"IMAGE"), std::runtime_error);
    EXPECT_EQ(attempts.lastGet().outcome, 6);
    EXPECT_EQ(attempts.lastGet().result, flashResult::failure);
}

TEST(FlashAttemptsRunTest, AClientThatThrowsInItsFirstAttemptLeavesNoOutcome) {
    stepLog steps;
    flashAttempts attempts({});
    scriptedBootloader succeeding(steps, {true}, {1});
    attempts.run(succeeding, u"IMAGE");
    scriptedBootloader throwing(steps, {true}, {});
    EXPECT_THROW(attempts.run(throwing, u"IMAGE"), std::runtime_error);
    EXPECT_EQ(attempts.lastGet().outcome, flashOutcome::none);
    EXPECT_EQ(attempts.lastGet().result, flashResult::failure);
}

TEST(FirmwareProgressTest, AClientDrivesTheBarItWasGivenAndNoneWithoutOne) {
    stepLog steps;
    scriptedBootloader client(steps, {}, {1, 1});
    EXPECT_EQ(client.flash(OvString()), 1) << "no bar: nothing to drive";
    firmwareProgress bar;
    bar.minimum = 10;
    client.progressBarSet(&bar);
    client.flash(OvString());
    EXPECT_EQ(bar.minimum, 0);
    EXPECT_EQ(bar.maximum, 80);
    EXPECT_EQ(bar.value, 80);
}

} // namespace
