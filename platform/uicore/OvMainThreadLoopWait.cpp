// The main thread's wait that keeps the window alive: a nested event loop that holds back the
// user's input and the dispatcher's events, which would run handlers inside the waiting one.

#include "platform/uicore/OvMainThread.h"

#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <exception>
#include <optional>
#include <thread>

namespace {

// How often the condition is asked again.
constexpr std::chrono::milliseconds conditionStep{2};

// Loop waits under way; read and written on the main thread only.
int loopingDepth = 0;

class LoopingScope {
public:
    LoopingScope() { ++loopingDepth; }
    ~LoopingScope() { --loopingDepth; }
    LoopingScope(const LoopingScope&) = delete;
    LoopingScope& operator=(const LoopingScope&) = delete;
};

using Clock = std::chrono::steady_clock;

// Without a deadline it waits for ever.
bool loopUntil(const std::function<bool()>& done, std::optional<Clock::time_point> deadline,
               OvMainThread::Input input) {
    const auto timeUp = [&] { return deadline && Clock::now() >= *deadline; };
    if (!OvMainThread::isCurrent()) {
        while (!done() && !timeUp()) {
            std::this_thread::sleep_for(conditionStep);
        }
        return done();
    }
    if (done()) {
        return true;
    }
    const bool held = input == OvMainThread::Input::held;
    std::optional<LoopingScope> looping;
    if (held) {
        looping.emplace();
    }
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || timeUp()) {
            loop.quit();
        }
    });
    check.start(conditionStep);
    loop.exec(held ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
    return done();
}

} // namespace

void OvMainThread::waitLooping(const std::function<bool()>& done, Input input) {
    loopUntil(done, std::nullopt, input);
}

bool OvMainThread::waitLooping(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    return loopUntil(done, Clock::now() + limit, Input::held);
}

void OvMainThread::runAside(const std::function<void()>& work, Input input) {
    std::atomic<bool> done{false};
    std::exception_ptr failure;
    std::thread aside([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
    });
    waitLooping([&] { return done.load(); }, input);
    aside.join();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

bool OvMainThread::isLooping() {
    return isCurrent() && loopingDepth > 0;
}
