// The main thread waiting for workers that go away: a joining wait serves their calls but
// gives up what would ask the user, OvThread::stop on the main thread waits that way instead
// of deadlocking on a worker that waits for it, and the end of the main loop releases every
// worker's call until an event loop runs again.

#include "platform/uicore/OvMainThread.h"

#include "framework/core/OvException.h"
#include "framework/core/OvThread.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using namespace uicoretest;

// A worker thread that makes one call to the main thread and records how it ended.
class CallingWorker {
public:
    CallingWorker()
        : thread_([this] {
              asking = true;
              try {
                  givenUpInCall = OvMainThread::call([] { return OvMainThread::interactiveGivenUp(); });
                  served = true;
              } catch (const OvException&) {
                  refused = true;
              }
              done = true;
          }) {}
    // Serves the call when the test did not, so that a failing test never hangs.
    ~CallingWorker() {
        spinUntil([this] { return done.load(); });
        thread_.join();
    }

    // True once the worker ended within the time without the main thread serving anything.
    bool endsUnserved() const {
        const Clock::time_point deadline = Clock::now() + patience;
        while (!done && Clock::now() < deadline) {
            std::this_thread::sleep_for(milliseconds(2));
        }
        return done;
    }

    std::atomic<bool> asking{false};
    std::atomic<bool> done{false};
    std::atomic<bool> served{false};
    std::atomic<bool> refused{false};
    std::atomic<bool> givenUpInCall{false};

private:
    std::thread thread_;
};

TEST(MainThreadJoinTest, AJoiningWaitServesCallsWithTheUserOutOfReach) {
    EXPECT_FALSE(OvMainThread::interactiveGivenUp());
    CallingWorker worker;
    OvMainThread::waitJoining([&] { return worker.done.load(); });
    EXPECT_TRUE(worker.served);
    EXPECT_TRUE(worker.givenUpInCall);
    EXPECT_FALSE(OvMainThread::interactiveGivenUp());
}

TEST(MainThreadJoinTest, AServingWaitLeavesTheUserInReach) {
    CallingWorker worker;
    OvMainThread::waitServing([&] { return worker.done.load(); });
    EXPECT_TRUE(worker.served);
    EXPECT_FALSE(worker.givenUpInCall);
}

// A thread whose run waits for an answer of the main thread.
class AskingThread : public OvThread {
public:
    ~AskingThread() override { stop(); }

    std::atomic<bool> givenUpInCall{false};

protected:
    std::int32_t worker() override {
        givenUpInCall = OvMainThread::call([] { return OvMainThread::interactiveGivenUp(); });
        return 1;
    }
};

TEST(MainThreadJoinTest, StoppingAThreadOnTheMainThreadServesItsCall) {
    AskingThread thread;
    thread.start(50, false);
    // A bare join would wait for ever here: the worker waits for the main thread.
    thread.stop();
    EXPECT_EQ(thread.stateGet(), OvThread::idle);
    EXPECT_EQ(thread.resultGet(), 1);
    EXPECT_TRUE(thread.givenUpInCall);
}

TEST(MainThreadJoinTest, StoppingFromAnotherThreadLeavesTheCallToTheMainLoop) {
    AskingThread thread;
    thread.start(50, false);
    std::atomic<bool> stopped{false};
    std::thread controller([&] {
        thread.stop();
        stopped = true;
    });
    EXPECT_TRUE(spinUntil([&] { return stopped.load(); }));
    controller.join();
    EXPECT_EQ(thread.resultGet(), 1);
    EXPECT_FALSE(thread.givenUpInCall);
}

TEST(MainLoopEndTest, CallsAreGivenUpFromTheEndOfTheMainLoopUntilALoopRunsAgain) {
    std::unique_ptr<CallingWorker> waiting;
    QTimer::singleShot(0, QCoreApplication::instance(), [&] {
        // The last handler of the loop: the worker's wake-up arrives after it and stays queued.
        waiting = std::make_unique<CallingWorker>();
        while (!waiting->asking) {
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(milliseconds(20));
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    EXPECT_TRUE(waiting->endsUnserved());
    EXPECT_TRUE(waiting->refused);

    CallingWorker late;
    EXPECT_TRUE(late.endsUnserved());
    EXPECT_TRUE(late.refused);

    QCoreApplication::processEvents();
    CallingWorker again;
    EXPECT_TRUE(spinUntil([&] { return again.done.load(); }));
    EXPECT_TRUE(again.served);
}

} // namespace
