#pragma once
// Base class of the background threads. A subclass supplies worker() and, when it needs
// them, the enter and exit hooks; they run on the new thread in that order. The owner starts
// the thread at a priority from 0 to 100 and later stops it; a work loop waits between its
// cycles in checkForStop(), which returns at once when a stop is requested.
//
//   int32_t worker() override {
//       while (!checkForStop(250)) {
//           pollOnce();
//       }
//       return 0;
//   }
//
// Exceptions never leave the thread: each one ends as the result and a text in errorsGet().
// One controlling thread drives an object. A subclass whose worker uses its own members
// calls stop() in its own destructor: the base's destructor runs after they are gone.

#include "framework/core/OvCriticalSection.h"
#include "framework/core/OvSemaphore.h"
#include "framework/core/OvString.h"

#include <cstdint>
#include <thread>

class OvThread {
public:
    enum State : std::int32_t { idle = 0, paused = 1, running = 2, stopping = 3 };

    // The system gives every thread its default stack, whatever the size asked.
    explicit OvThread(std::uint32_t stackSize = 0);
    virtual ~OvThread();
    OvThread(const OvThread&) = delete;
    OvThread& operator=(const OvThread&) = delete;

    // Idle: starts a new run and returns once the thread is running, or, with startPaused,
    // once it is held before its enter hook. Paused: lets the thread go on (the priority is
    // then ignored). Throws when running or stopping, for a priority outside 0 to 100, and
    // when the system refuses the thread.
    void start(std::int32_t priority, bool startPaused);
    // Asks the thread to stop and waits until it has ended; the object is then idle. From
    // the thread itself it only asks.
    void stop();
    // Asks the thread to stop and returns at once.
    void stopRequest();

    std::int32_t stateGet() const;
    // The value the last run ended with: the worker's return value or a failure code.
    std::int32_t resultGet() const;
    // The failure texts of the last run, in order.
    OvStringArray errorsGet() const;

    // For the work loop: holds while the thread is paused, then waits at most milliseconds
    // for a stop request; true when one is there. After a run has ended it stays true until
    // the next start or stop.
    bool checkForStop(std::uint32_t milliseconds);

    static void sleep(std::uint32_t milliseconds);
    // The calling thread's system id, the one the mutex records as its owner.
    static std::uint32_t currentIdGet();

protected:
    virtual std::int32_t worker() = 0;
    virtual void onEnterWorker() {}
    virtual void onExitWorker() {}

private:
    void startRun(std::int32_t priority, bool startPaused);
    void resume();
    void threadRoutine();
    bool runGateIsOpen();
    void runGateWait();
    void runHooks();
    // Stores the result of a step and appends its failure text, when it has one.
    void outcomeRecord(std::int32_t result, const OvString& failureText);

    // Guards the state, the result, the error list and the handle's assignment.
    mutable OvCriticalSection lock_;
    std::int32_t state_ = idle;
    // Raised by the new thread once it runs; start() waits for it.
    OvSemaphore started_{0, 1};
    // Open while its count is 1; a closed gate holds the thread before its enter hook.
    OvSemaphore runGate_{0, 1};
    // Stays raised (checks give the count back) until the next start or stop.
    OvSemaphore stopRequested_{0, 1};
    std::int32_t result_ = 0;
    std::int32_t priority_ = 0;
    // Joinable from a start until stop() or the next start joins it.
    std::thread thread_;
    OvStringArray errors_;
};
