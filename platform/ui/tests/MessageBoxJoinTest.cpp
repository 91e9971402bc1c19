// A worker's box while the main thread waits for the worker: stopping the worker gives the box
// up (its default answer, its text in the log, nothing shown), whereas a wait that only serves
// the worker shows it.

#include "platform/ui/MessageBox.h"

#include "framework/core/OvThread.h"
#include "framework/events/tests/EventsTestSupport.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/uicore/OvMainThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>

namespace {

using eventstest::drain;
using eventstest::EventsTest;
using eventstest::Recorder;

const QString boxText = QStringLiteral("Firmware update failed");

// A thread whose run asks the user a question and keeps the answer.
class AskingThread : public OvThread {
public:
    ~AskingThread() override { stop(); }

    std::atomic<int> answer{0};

protected:
    std::int32_t worker() override {
        answer = ui::messageBox(boxText, QStringLiteral("TelmoLab"), ui::BoxButtons::yesNo, ui::BoxIcon::warning,
                                ui::idNo);
        return 0;
    }
};

struct WaitCase {
    const char* name;
    // How the main thread waits for the asking thread to end.
    void (*wait)(AskingThread& thread);
    bool shown;
    int answer;
};

void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.name;
}

class MessageBoxWaitTest : public EventsTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(MessageBoxWaitTest, AStoppedWorkersBoxIsGivenUpAndLogged) {
    const WaitCase& c = GetParam();
    Recorder log(u"applog");
    int shown = 0;
    const ui::BoxScript previous = ui::messageBoxScriptSet([&](const ui::BoxRequest&) {
        ++shown;
        return ui::idYes;
    });
    AskingThread thread;
    thread.start(50, false);
    c.wait(thread);
    ui::messageBoxScriptSet(previous);
    EXPECT_EQ(thread.stateGet(), OvThread::idle);
    EXPECT_EQ(shown, c.shown ? 1 : 0);
    EXPECT_EQ(thread.answer, c.answer);
    drain();
    std::size_t logged = 0;
    for (const OvEventIntfPtr& line : log.received) {
        if (line->payloadGet().collectionItemsGet().at(0).asString() == ui::ov(boxText)) {
            ++logged;
        }
    }
    EXPECT_EQ(logged, c.shown ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, MessageBoxWaitTest,
    ::testing::Values(WaitCase{"StopOnTheMainThread", [](AskingThread& thread) { thread.stop(); }, false, ui::idNo},
                      WaitCase{"ServingWait",
                               [](AskingThread& thread) {
                                   OvMainThread::waitServing(
                                       [&] { return thread.stateGet() == OvThread::idle; });
                               },
                               true, ui::idYes}),
    uitest::caseName<WaitCase>);

} // namespace
