// The buttons that command the instrument queue the worker's commands: the start/stop value
// follows the state, the destructive ones ask first and queue only on Yes, and the data-mode
// switch swaps table and chart.

#include "app/devices/px420WorkerCommand.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "framework/gui/widgets/OvBusyMessage.h"
#include "platform/ui/Action.h"
#include "platform/ui/Button.h"
#include "platform/ui/Chart.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/testing/UiTestSupport.h"

namespace {

using px420test::ScreenFixture;

std::int32_t commandId(px420WorkerCommand command) {
    return static_cast<std::int32_t>(command);
}

std::vector<std::int32_t> idsOf(const std::vector<ScreenFixture::command>& commands) {
    std::vector<std::int32_t> ids;
    for (const ScreenFixture::command& command : commands) {
        ids.push_back(command.id);
    }
    return ids;
}

class ScreenCommands : public ::testing::Test {
protected:
    ScreenCommands() { fixture_.make(nullptr, screenMode::dataFile); }

    TFramePX420& screen() { return fixture_.screen(); }

    ScreenFixture fixture_;
};

struct StartStopCase {
    const char* name;
    std::vector<std::uint32_t> states;
    std::uint32_t control;
};

void PrintTo(const StartStopCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenStartStop : public ScreenCommands, public ::testing::WithParamInterface<StartStopCase> {};

TEST_P(ScreenStartStop, SendsTheControlValueOfTheState) {
    const StartStopCase& c = GetParam();
    for (const std::uint32_t state : c.states) {
        ScreenFixture::post(px420Event::measurementState, OvVariant(state));
    }
    fixture_.commandsTake();
    ASSERT_TRUE(screen().actBtnStartStop_->execute());
    EXPECT_FALSE(screen().actBtnStartStop_->enabledGet());
    const std::vector<ScreenFixture::command> queued = fixture_.commandsTake();
    ASSERT_EQ(queued.size(), 1U);
    EXPECT_EQ(queued[0].id, commandId(px420WorkerCommand::measurementControl));
    EXPECT_EQ(queued[0].payload.asULong(), c.control);
}

INSTANTIATE_TEST_SUITE_P(States, ScreenStartStop,
                         ::testing::Values(StartStopCase{"NoStateYetStops", {}, 1},
                                           StartStopCase{"StoppedStarts", {1}, 2},
                                           StartStopCase{"RunningStops", {2}, 1},
                                           StartStopCase{"FailedReadAfterStoppedStarts", {1, 0}, 2}),
                         uitest::caseName<StartStopCase>);

// A click disables the button until the worker answers; a command the worker drops unrun (the
// line lost, polling stopped) never answers, and the next connection state brings it back.
struct DroppedCase {
    const char* name;
    px420Event state;
    OvVariant payload;
    std::vector<int> boxes;
};

class ScreenStartStopDropped : public ScreenCommands, public ::testing::WithParamInterface<DroppedCase> {};

TEST_P(ScreenStartStopDropped, TheNextConnectionStateEnablesTheButton) {
    const DroppedCase& c = GetParam();
    ASSERT_TRUE(screen().actBtnStartStop_->execute());
    ASSERT_EQ(fixture_.commandsTake().size(), 1U);
    ASSERT_FALSE(screen().actBtnStartStop_->enabledGet());
    const uitest::ScriptedBoxes boxes(c.boxes);
    ScreenFixture::post(c.state, c.payload);
    EXPECT_TRUE(screen().actBtnStartStop_->enabledGet());
}

INSTANTIATE_TEST_SUITE_P(States, ScreenStartStopDropped,
                         ::testing::Values(DroppedCase{"LineLost", px420Event::disconnected, OvVariant(), {ui::idOk}},
                                           DroppedCase{"Reconnected", px420Event::connected, OvVariant(true), {}}),
                         uitest::caseName<DroppedCase>);

struct ConfirmCase {
    const char* name;
    ui::Action* TFramePX420::*action;
    bool pollWaiting;
    int answer;
    const char* text;
    const char* caption;
    std::vector<std::int32_t> queued;
};

void PrintTo(const ConfirmCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenConfirmations : public ScreenCommands, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(ScreenConfirmations, QueueOnlyOnYes) {
    const ConfirmCase& c = GetParam();
    if (c.pollWaiting) {
        screen().workerGet().queue().post(commandId(px420WorkerCommand::poll));
    }
    uitest::ScriptedBoxes boxes{c.answer};
    (screen().*c.action)->execute();
    ASSERT_EQ(boxes.asked().size(), 1);
    const ui::BoxRequest& asked = boxes.asked().front();
    EXPECT_EQ(asked.text, QString::fromLatin1(c.text));
    EXPECT_EQ(asked.caption, QString::fromLatin1(c.caption));
    EXPECT_EQ(asked.buttons, ui::BoxButtons::yesNo);
    EXPECT_EQ(asked.icon, ui::BoxIcon::warning);
    EXPECT_EQ(asked.defaultResult, ui::idNo);
    EXPECT_EQ(idsOf(fixture_.commandsTake()), c.queued);
}

constexpr const char* eraseText = "All saved data will be lost. Are you sure?";
constexpr const char* clockText = "Current measurement will be lost. Are you sure?";
const std::int32_t poll = commandId(px420WorkerCommand::poll);
const std::int32_t clockSet = commandId(px420WorkerCommand::clockSet);
const std::int32_t erase = commandId(px420WorkerCommand::storageErase);

INSTANTIATE_TEST_SUITE_P(
    Answers, ScreenConfirmations,
    ::testing::Values(
        ConfirmCase{"DeleteYes", &TFramePX420::actBtnDelete_, false, ui::idYes, eraseText, "Delete", {erase}},
        ConfirmCase{"DeleteNo", &TFramePX420::actBtnDelete_, false, ui::idNo, eraseText, "Delete", {}},
        ConfirmCase{"ClockYes", &TFramePX420::actBtnClockSync_, false, ui::idYes, clockText, "Clock Synchronization",
                    {clockSet, poll}},
        ConfirmCase{"ClockNo", &TFramePX420::actBtnClockSync_, false, ui::idNo, clockText, "Clock Synchronization", {}},
        ConfirmCase{"ClockYesWhileAPollWaits", &TFramePX420::actBtnClockSync_, true, ui::idYes, clockText,
                    "Clock Synchronization", {poll, clockSet}}),
    uitest::caseName<ConfirmCase>);

// Mended: the worker drops a command queued without a connection, so the overlay of a
// download queued then would never have been hidden.
TEST_F(ScreenCommands, DownloadWithoutAConnectionShowsNoOverlayAndQueuesNothing) {
    fixture_.control<ui::Layout>("layLiveDataBtns_")->setEnabled(true);
    fixture_.control<ui::Button>("btnDataDownload_")->click();
    EXPECT_FALSE(screen().busyMessageGet()->isVisible());
    EXPECT_TRUE(fixture_.commandsTake().empty());
}

TEST_F(ScreenCommands, TheDataModeSwitchSwapsTableAndChartAndBack) {
    const ui::LiveGrid* grid = fixture_.control<ui::LiveGrid>("dataGrid_");
    const ui::Chart* chart = fixture_.control<ui::Chart>("chart_");
    screen().actBtnDataMode_->execute();
    EXPECT_TRUE(grid->isHidden());
    EXPECT_FALSE(chart->isHidden());
    screen().actBtnDataMode_->execute();
    EXPECT_FALSE(grid->isHidden());
    EXPECT_TRUE(chart->isHidden());
}

} // namespace
