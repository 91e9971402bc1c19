// The measurement state word: 0 only gives the start/stop button back, 1 means stopped (tiles
// emptied, no live reading), any other word means measuring (one poll queued).

#include "app/devices/px420WorkerCommand.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "platform/ui/Action.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <algorithm>

namespace {

using px420test::ScreenFixture;

constexpr const char* startHint = "Start new series of measurements";
constexpr const char* stopHint = "Stop current series of measurements";

struct StateCase {
    const char* name;
    // Words delivered before the one under test; their commands are dropped.
    std::vector<std::uint32_t> before;
    std::uint32_t state;
    std::int32_t measurementState;
    const char* caption;
    // The hint follows the caption: what a press will do.
    const char* hint;
    bool measuring;
    std::size_t polls;
    bool tilesEmptied;
};

void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenStateWord : public ::testing::TestWithParam<StateCase> {
protected:
    ScreenStateWord() { fixture_.make(nullptr, screenMode::dataFile); }

    void word(std::uint32_t state) { ScreenFixture::post(px420Event::measurementState, OvVariant(state)); }

    ScreenFixture fixture_;
};

TEST_P(ScreenStateWord, SetsCaptionLiveReadingAndPolls) {
    const StateCase& c = GetParam();
    TFramePX420& screen = fixture_.screen();
    for (const std::uint32_t state : c.before) {
        word(state);
    }
    fixture_.commandsTake();
    screen.actBtnStartStop_->enabledSet(false);
    fixture_.control<ui::HtmlText>("txtLiveRadVal_")->textSet(QStringLiteral("412"));
    word(c.state);
    // Only a failed read gives the button back; otherwise the worker does, when its command ends.
    EXPECT_EQ(screen.actBtnStartStop_->enabledGet(), c.state == 0);
    EXPECT_EQ(screen.measurementStateGet(), c.measurementState);
    EXPECT_EQ(screen.actBtnStartStop_->textGet(), QString::fromLatin1(c.caption));
    EXPECT_EQ(screen.actBtnStartStop_->hintGet().toStdString(), c.hint);
    EXPECT_EQ(screen.workerGet().measuringGet(), c.measuring);
    const std::vector<ScreenFixture::command> queued = fixture_.commandsTake();
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(queued.begin(), queued.end(), [](const auto& command) {
                  return command.id == static_cast<std::int32_t>(px420WorkerCommand::poll);
              })),
              c.polls);
    EXPECT_EQ(fixture_.control<ui::HtmlText>("txtLiveRadVal_")->textGet().isEmpty(), c.tilesEmptied);
}

INSTANTIATE_TEST_SUITE_P(
    Words, ScreenStateWord,
    ::testing::Values(StateCase{"FailedReadKeepsTheState", {2}, 0, 2, "Stop", stopHint, true, 0, false},
                      StateCase{"FailedReadBeforeAnyState", {}, 0, 0, "Stop", stopHint, false, 0, false},
                      StateCase{"Stopped", {}, 1, 1, "Start", startHint, false, 0, true},
                      StateCase{"StoppedAfterRunning", {2}, 1, 1, "Start", startHint, false, 0, true},
                      StateCase{"Running", {}, 2, 2, "Stop", stopHint, true, 1, false},
                      StateCase{"RunningAfterStopped", {1}, 2, 2, "Stop", stopHint, true, 1, false},
                      StateCase{"OtherRunningWord", {1}, 3, 3, "Stop", stopHint, true, 1, false},
                      StateCase{"AllBitsRunning", {}, 0xFFFF, 0xFFFF, "Stop", stopHint, true, 1, false}),
    uitest::caseName<StateCase>);

// The queue keeps each command once: a poll already waiting is not queued again.
TEST(ScreenStateWords, TwoRunningWordsQueueOnePoll) {
    ScreenFixture fixture;
    fixture.make(nullptr, screenMode::dataFile);
    ScreenFixture::post(px420Event::measurementState, OvVariant(2U));
    ScreenFixture::post(px420Event::measurementState, OvVariant(2U));
    EXPECT_EQ(fixture.commandsTake().size(), 1U);
}

} // namespace
