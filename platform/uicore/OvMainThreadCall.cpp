// The workers' blocking calls: each waits in one process-wide list that every event loop
// (through a queued wake-up) and every waitServing serve, whichever comes first. The list
// refuses calls from the end of the application's main loop until an event loop runs again.

#include "platform/uicore/OvMainThread.h"

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// How often a waitServing asks its condition again.
constexpr std::chrono::milliseconds conditionPollStep{2};

struct PendingCall {
    explicit PendingCall(const std::function<void()>& callerWork) : work(callerWork) {}

    enum class State { waiting, served, abandoned };

    // The caller's own work; the caller waits until the call has left the list.
    const std::function<void()>& work;
    std::exception_ptr failure;
    State state = State::waiting;
};

class CallList {
public:
    // Never destroyed, so that wake-ups discarded while the program ends still find it.
    static CallList& instance() {
        static CallList* const list = new CallList;
        return *list;
    }

    // False, and nothing added, while calls are refused.
    bool add(const std::shared_ptr<PendingCall>& call) {
        {
            std::lock_guard<std::mutex> guard(lock_);
            if (refusing_) {
                return false;
            }
            pending_.push_back(call);
        }
        changed_.notify_all();
        return true;
    }

    // Gives up every waiting call and refuses new ones until accept().
    void refuse() {
        {
            std::lock_guard<std::mutex> guard(lock_);
            refusing_ = true;
            for (const std::shared_ptr<PendingCall>& call : pending_) {
                call->state = PendingCall::State::abandoned;
            }
            pending_.clear();
        }
        changed_.notify_all();
    }

    void accept() {
        std::lock_guard<std::mutex> guard(lock_);
        refusing_ = false;
    }

    // Main thread: runs every waiting call, in arrival order, and those that arrive meanwhile.
    void serve() {
        for (;;) {
            std::shared_ptr<PendingCall> call;
            {
                std::lock_guard<std::mutex> guard(lock_);
                if (pending_.empty()) {
                    return;
                }
                call = pending_.front();
                pending_.pop_front();
            }
            try {
                call->work();
            } catch (...) {
                call->failure = std::current_exception();
            }
            finish(*call, PendingCall::State::served);
        }
    }

    // Gives up a call that nothing will serve any more; nothing when it has left the list.
    void abandon(const std::shared_ptr<PendingCall>& call) {
        {
            std::lock_guard<std::mutex> guard(lock_);
            const auto place = std::find(pending_.begin(), pending_.end(), call);
            if (place == pending_.end()) {
                return;
            }
            pending_.erase(place);
        }
        finish(*call, PendingCall::State::abandoned);
    }

    PendingCall::State awaitEnd(const PendingCall& call) {
        std::unique_lock<std::mutex> guard(lock_);
        changed_.wait(guard, [&] { return call.state != PendingCall::State::waiting; });
        return call.state;
    }

    // Returns when a call is waiting or the time has passed.
    void awaitArrival(std::chrono::steady_clock::duration limit) {
        std::unique_lock<std::mutex> guard(lock_);
        changed_.wait_for(guard, limit, [&] { return !pending_.empty(); });
    }

private:
    CallList() = default;

    void finish(PendingCall& call, PendingCall::State state) {
        {
            std::lock_guard<std::mutex> guard(lock_);
            call.state = state;
        }
        changed_.notify_all();
    }

    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<PendingCall>> pending_;
    bool refusing_ = false;
};

// Rides with a call's wake-up through the event loop. When the wake-up is discarded unrun
// (the application object went away), the call is given up instead of waiting for ever.
class WakeTicket {
public:
    explicit WakeTicket(std::shared_ptr<PendingCall> call) : call_(std::move(call)) {}
    ~WakeTicket() { CallList::instance().abandon(call_); }
    WakeTicket(const WakeTicket&) = delete;
    WakeTicket& operator=(const WakeTicket&) = delete;

private:
    std::shared_ptr<PendingCall> call_;
};

[[noreturn]] void unservedThrow() {
    OvException::Throw(u"No main thread serves the call");
}

// Joining waits under way; read and written on the main thread only.
int joiningDepth = 0;

class JoiningScope {
public:
    JoiningScope() { ++joiningDepth; }
    ~JoiningScope() { --joiningDepth; }
    JoiningScope(const JoiningScope&) = delete;
    JoiningScope& operator=(const JoiningScope&) = delete;
};

bool waitUntil(const std::function<bool()>& done,
               const std::optional<std::chrono::steady_clock::time_point>& deadline) {
    const bool serving = OvMainThread::isCurrent();
    CallList& calls = CallList::instance();
    for (;;) {
        if (serving) {
            calls.serve();
        }
        if (done()) {
            return true;
        }
        std::chrono::steady_clock::duration step = conditionPollStep;
        if (deadline) {
            const auto now = std::chrono::steady_clock::now();
            if (now >= *deadline) {
                return false;
            }
            step = std::min(step, *deadline - now);
        }
        if (serving) {
            calls.awaitArrival(step);
        } else {
            std::this_thread::sleep_for(step);
        }
    }
}

} // namespace

void OvMainThread::call(const std::function<void()>& work) {
    if (isCurrent()) {
        work();
        return;
    }
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        unservedThrow();
    }
    CallList& calls = CallList::instance();
    const auto pending = std::make_shared<PendingCall>(work);
    // Made before the call is listed, so that the list's lock hands it to the main thread
    // complete: Qt's own queue, which carries it there, is hidden from the race checker.
    auto ticket = std::make_shared<WakeTicket>(pending);
    if (!calls.add(pending)) {
        unservedThrow();
    }
    QMetaObject::invokeMethod(
        application, [ticket = std::move(ticket)] { CallList::instance().serve(); },
        Qt::QueuedConnection);
    if (calls.awaitEnd(*pending) == PendingCall::State::abandoned) {
        unservedThrow();
    }
    // Taken out of the call, so that the exception's last holder is this thread: the main
    // thread may drop the call after the caller has read what it threw.
    if (std::exception_ptr failure = std::exchange(pending->failure, nullptr)) {
        std::rethrow_exception(failure);
    }
}

void OvMainThread::waitServing(const std::function<bool()>& done) {
    waitUntil(done, std::nullopt);
}

bool OvMainThread::waitServing(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    return waitUntil(done, std::chrono::steady_clock::now() + limit);
}

void OvMainThread::waitJoining(const std::function<bool()>& done) {
    const JoiningScope joining;
    waitUntil(done, std::nullopt);
}

bool OvMainThread::interactiveGivenUp() {
    return isCurrent() && joiningDepth > 0;
}

namespace {

bool mainThreadJoin(const std::function<bool()>& done) {
    if (!OvMainThread::isCurrent()) {
        return false;
    }
    OvMainThread::waitJoining(done);
    return true;
}

// Runs as each application object is made, in every program that can make a blocking call
// (it is linked with OvMainThread::call): threads stopped on the main thread wait through the
// joining wait, and the end of the main loop gives up the calls, where nothing would serve
// them any more; a later event loop, in a nested box for instance, serves them again.
void mainLoopWatch() {
    CallList::instance().accept();
    OvCoreHooks::mainThreadWaitSet(&mainThreadJoin);
    QCoreApplication* application = QCoreApplication::instance();
    QObject::connect(application, &QCoreApplication::aboutToQuit, application, [application] {
        CallList::instance().refuse();
        QMetaObject::invokeMethod(
            application, [] { CallList::instance().accept(); }, Qt::QueuedConnection);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(mainLoopWatch)
