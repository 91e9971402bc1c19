#pragma once
// Hand-over between worker threads and the main thread, the one that runs the application's
// event loop. Work is posted without waiting, or called and waited for when the worker needs
// an answer; the main thread waits for a worker through waitServing, which serves the
// workers' calls meanwhile, so that neither side can wait for the other for ever. A worker
// that is being stopped gets no answer from the user: waitJoining gives its boxes up (and
// OvThread::stop on the main thread waits through it). Once the application's main loop has
// ended, calls that wait and new ones are given up at once, until an event loop runs again.
//
//   OvMainThread::post(context_, [this] { button_.enabledSet(true); });   // any thread
//   const bool answer = OvMainThread::call([&] { return screen.askUser(); });
//   OvMainThread::waitServing([&] { return !busy_; });                     // main thread
//   OvMainThread::waitLooping([&] { return !busy_; });       // main thread, window alive

#include "platform/uicore/OvMainThreadContext.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class OvMainThread {
public:
    // True on the thread of the application object; false when there is none.
    static bool isCurrent();

    // Queues the work for the main thread and returns at once; never runs it inline, also not
    // when called on the main thread. Work posted by one thread runs in posting order, each
    // one through the guard. Dropped when its context is destroyed before it runs, or when
    // there is no application object.
    static void post(const OvMainThreadContext& context, std::function<void()> work);

    // Runs the work on the main thread and returns when it has run; on the main thread it
    // runs at once. Served by every event loop, nested ones included, and by waitServing.
    // What the work throws is thrown again here. Raises OvException when there is no
    // application object, when it goes away before serving the call, and when the main loop
    // has ended with the call waiting or before it was made (no event loop has run since).
    static void call(const std::function<void()>& work);

    // The same for work that gives an answer.
    template <class Work, class Answer = std::invoke_result_t<Work&>>
    static Answer call(Work&& work) requires(!std::is_void_v<Answer>) {
        std::optional<Answer> answer;
        call(std::function<void()>([&] { answer.emplace(work()); }));
        return std::move(*answer);
    }

    // Waits until done() is true, serving the workers' calls meanwhile (on the main thread
    // only); nothing else runs. done() is asked again every few milliseconds.
    static void waitServing(const std::function<bool()>& done);
    // The same for at most the limit; true when done() became true.
    static bool waitServing(const std::function<bool()>& done, std::chrono::milliseconds limit);

    // What a waitLooping does with the user's input and the dispatcher's events: holds them
    // until it returns, or takes them as the main loop does (for a wait inside a modal form,
    // whose own buttons may end the work).
    enum class Input { held, taken };
    // Waits until done() is true while the main loop goes on: on the main thread windows
    // paint, timers fire and posted work and the workers' calls run. Elsewhere it only waits.
    static void waitLooping(const std::function<bool()>& done, Input input = Input::held);
    // The same for at most the limit, input held; true when done() became true.
    static bool waitLooping(const std::function<bool()>& done, std::chrono::milliseconds limit);
    // True on the main thread while a waitLooping that holds the input runs there.
    static bool isLooping();
    // What the waits of a drop scope drop, and how the program shows meanwhile that it takes no
    // input: for the window a wait is for.
    class InputDrop {
    public:
        // Whether the user's clicks and keys to the receiver are dropped.
        virtual bool isDropped(const QObject& receiver) const = 0;
        // As a wait that drops begins, and as it ends; a wait inside such a wait shows again.
        virtual void droppingShow() = 0;
        virtual void droppingEnd() = 0;

    protected:
        ~InputDrop() = default;
    };
    // While one lives on the main thread, the waits that hold the input drop the user's presses,
    // keys and wheel turns that its drop names, instead of keeping them back: for a wait that a
    // press of the user started, where each click kept back would come once it returns as a
    // press of its own. Releases pass, so that a drag under way ends, and closes pass (the
    // wait's owner puts them off); the dispatcher's events still wait, and input the drop leaves,
    // such as a box's, is taken. The scope made last is the one in force.
    class InputDropScope {
    public:
        explicit InputDropScope(InputDrop& drop);
        ~InputDropScope();
        InputDropScope(const InputDropScope&) = delete;
        InputDropScope& operator=(const InputDropScope&) = delete;

    private:
        InputDrop* previous_;
    };
    // Runs the work on a thread of its own and returns once it has run, the main thread
    // waiting as waitLooping does meanwhile; what the work throws is thrown again here. For
    // the serial line and the network, which must not hold up the window.
    static void runAside(const std::function<void()>& work, Input input = Input::held);

    // Waits as waitServing does for a worker that is going away: the calls are served, but
    // what would ask the user (boxes, modal forms) gives its default answer instead, as the
    // asker's owner is being torn down. OvThread::stop waits through it on the main thread.
    static void waitJoining(const std::function<bool()>& done);
    // True while a joining wait serves a call on the main thread: a box or modal form then
    // logs its text as an "applog" line and gives its default answer without showing.
    static bool interactiveGivenUp();
};
