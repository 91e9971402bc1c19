// stop() and the main loop's wait: where the installed wait takes the caller, stop() waits
// through it, so a worker that needs the waiting thread to do something ends; where the wait
// declines (another thread), stop() joins by itself.

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace {

using std::chrono::milliseconds;

// What the waiting thread does for the worker; the worker ends only once it is done.
std::atomic<bool> servedForWorker{false};
std::atomic<int> waitsAsked{0};

bool servingWait(const std::function<bool()>& done) {
    ++waitsAsked;
    while (!done()) {
        servedForWorker = true;
        std::this_thread::sleep_for(milliseconds(1));
    }
    return true;
}

bool decliningWait(const std::function<bool()>&) {
    ++waitsAsked;
    return false;
}

// Ends once the waiting thread has served it, or, when told so, on the stop request.
class ServedThread : public OvThread {
public:
    explicit ServedThread(bool endsOnStopRequest) : endsOnStopRequest_(endsOnStopRequest) {}
    ~ServedThread() override { stop(); }

protected:
    std::int32_t worker() override {
        while (!servedForWorker) {
            if (endsOnStopRequest_ && checkForStop(1)) {
                return 3;
            }
            std::this_thread::sleep_for(milliseconds(1));
        }
        return 7;
    }

private:
    bool endsOnStopRequest_;
};

struct WaitCase {
    const char* name;
    OvCoreHooks::MainThreadWaitFn wait;
    // A thread that needs no serving, where stop() must join by itself.
    bool endsOnStopRequest;
    std::int32_t result;
};

void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.name;
}

class ThreadMainWaitTest : public ::testing::TestWithParam<WaitCase> {
protected:
    ThreadMainWaitTest() {
        servedForWorker = false;
        waitsAsked = 0;
    }
    ~ThreadMainWaitTest() override { OvCoreHooks::mainThreadWaitSet(nullptr); }
};

TEST_P(ThreadMainWaitTest, StopWaitsThroughTheWaitWhereItTakesTheCaller) {
    OvCoreHooks::mainThreadWaitSet(GetParam().wait);
    ServedThread thread(GetParam().endsOnStopRequest);
    thread.start(50, false);
    thread.stop();
    EXPECT_EQ(waitsAsked, 1);
    EXPECT_EQ(thread.stateGet(), OvThread::idle);
    EXPECT_EQ(thread.resultGet(), GetParam().result);
    // Nothing is left to wait for.
    thread.stop();
    EXPECT_EQ(waitsAsked, 1);
}

INSTANTIATE_TEST_SUITE_P(Waits, ThreadMainWaitTest,
                         ::testing::Values(WaitCase{"Serving", &servingWait, false, 7},
                                           WaitCase{"Declining", &decliningWait, true, 3}),
                         [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

} // namespace
