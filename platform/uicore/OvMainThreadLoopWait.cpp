// The main thread's wait that keeps the window alive: a nested event loop that holds back the
// user's input and the dispatcher's events, which would run handlers inside the waiting one.

#include "platform/uicore/OvMainThread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <exception>
#include <optional>
#include <thread>
#include <utility>

namespace {

// How often the condition is asked again.
constexpr std::chrono::milliseconds conditionStep{2};

// Loop waits under way, and the drop of the scope made last (none without one); read and
// written on the main thread only.
int loopingDepth = 0;
OvMainThread::InputDrop* inputDrop = nullptr;

// One more wait of a kind while it lives.
class DepthScope {
public:
    explicit DepthScope(int& depth) : depth_(depth) { ++depth_; }
    ~DepthScope() { --depth_; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

private:
    int& depth_;
};

bool isDroppedInput(const QEvent& event) {
    // What the window system hands over; the program's own key presses pass. A close passes
    // too: the wait's owner puts it off (it is no press to take for another). So does a release:
    // a drag begun before the wait ends, and one whose press was dropped clicks nothing.
    if (!event.spontaneous()) {
        return false;
    }
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// Installed on the application while a wait drops, and shows the drop meanwhile.
class InputDropFilter : public QObject {
public:
    explicit InputDropFilter(OvMainThread::InputDrop& drop) : drop_(drop) {
        QCoreApplication::instance()->installEventFilter(this);
        drop_.droppingShow();
    }
    ~InputDropFilter() override { drop_.droppingEnd(); }
    InputDropFilter(const InputDropFilter&) = delete;
    InputDropFilter& operator=(const InputDropFilter&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == nullptr || !isDroppedInput(*event) || !drop_.isDropped(*watched)) {
            return QObject::eventFilter(watched, event);
        }
        return true;
    }

private:
    OvMainThread::InputDrop& drop_;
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
    const bool dropped = held && inputDrop != nullptr;
    std::optional<DepthScope> looping;
    std::optional<InputDropFilter> dropFilter;
    if (held) {
        looping.emplace(loopingDepth);
    }
    if (dropped) {
        // Removed from the application as it goes.
        dropFilter.emplace(*inputDrop);
    }
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || timeUp()) {
            loop.quit();
        }
    });
    check.start(conditionStep);
    // Dropped, the input is taken as it comes, to the filter, rather than kept back for later.
    loop.exec(held && !dropped ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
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

OvMainThread::InputDropScope::InputDropScope(InputDrop& drop) : previous_(std::exchange(inputDrop, &drop)) {}

OvMainThread::InputDropScope::~InputDropScope() {
    inputDrop = previous_;
}
