#include "framework/core/OvThread.h"

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/OvNumericCheck.h"
#include "framework/core/OvText.h"
#include "framework/core/OvThreadPriority.h"

#include <unistd.h>

#include <chrono>
#include <exception>
#include <system_error>

namespace {

// How one guarded call of the run ended.
struct Outcome {
    std::int32_t result = 0;
    bool failed = false;
    OvString text;
};

// A text that does not read as UTF-8 leaves the exception as unknown as any other.
OvString standardExceptionText(const std::exception& failure, const char16_t* unknownText) {
    try {
        return OvString::fromUtf8(failure.what());
    } catch (...) {
        return OvCoreHooks::translate(unknownText);
    }
}

// Runs the call; an escaping exception becomes a failure with its code and text.
template <class Call> Outcome guarded(Call call, const char16_t* unknownText) {
    try {
        return {call(), false, OvString()};
    } catch (const OvException& failure) {
        return {static_cast<std::int32_t>(failure.codeGet()), true, failure.messageGet()};
    } catch (const Exception& failure) {
        return {-1, true, failure.Message()};
    } catch (const std::exception& failure) {
        return {-1, true, standardExceptionText(failure, unknownText)};
    } catch (...) {
        return {-1, true, OvCoreHooks::translate(unknownText)};
    }
}

} // namespace

OvThread::OvThread(std::uint32_t) {}

OvThread::~OvThread() {
    stop();
}

void OvThread::start(std::int32_t priority, bool startPaused) {
    switch (stateGet()) {
    case idle:
        startRun(priority, startPaused);
        return;
    case paused:
        resume();
        return;
    case running:
        OvException::Throw(OvCoreHooks::translate(u"Thread is already executing").c_str());
    default:
        OvException::Throw(
            OvCoreHooks::translate(
                u"Thread is in stopping stage and could not be started until after termination")
                .c_str());
    }
}

void OvThread::startRun(std::int32_t priority, bool startPaused) {
    OvNumericCheck::checkRangeInteger(0, 100, priority, u"Thread priority");
    if (thread_.joinable()) {
        thread_.join();
    }
    std::error_code refusal;
    {
        // Held until the handle is stored: the new thread takes the lock before its hooks
        // run, so they see the handle.
        OvCriticalSectionLocker locker(lock_);
        priority_ = priority;
        result_ = 0;
        errors_.clear();
        state_ = idle;
        started_.tryWait();
        stopRequested_.tryWait();
        if (startPaused) {
            runGate_.tryWait();
        } else {
            runGate_.release();
        }
        try {
            thread_ = std::thread(&OvThread::threadRoutine, this);
        } catch (const std::system_error& failure) {
            refusal = failure.code();
        }
    }
    if (refusal) {
        OvException::ThrowOsError(static_cast<std::uint32_t>(refusal.value()), OvString());
    }
    started_.wait();
}

void OvThread::resume() {
    OvCriticalSectionLocker locker(lock_);
    if (state_ == paused) {
        state_ = running;
        runGate_.release();
    }
}

void OvThread::stop() {
    if (!thread_.joinable()) {
        return;
    }
    if (thread_.get_id() == std::this_thread::get_id()) {
        // Waiting here would wait for ever.
        stopRequest();
        return;
    }
    stopRequest();
    // On the main thread the worker may be waiting for it (a box it raised): the main loop's
    // wait serves or gives up such requests until the run has ended, where a bare join would
    // wait for ever.
    OvCoreHooks::mainThreadWait([this] { return stateGet() == idle; });
    thread_.join();
    OvCriticalSectionLocker locker(lock_);
    state_ = idle;
    stopRequested_.tryWait();
}

void OvThread::stopRequest() {
    OvCriticalSectionLocker locker(lock_);
    if (state_ != idle) {
        state_ = stopping;
        runGate_.release();
        stopRequested_.release();
    }
}

std::int32_t OvThread::stateGet() const {
    OvCriticalSectionLocker locker(lock_);
    return state_;
}

std::int32_t OvThread::resultGet() const {
    OvCriticalSectionLocker locker(lock_);
    return result_;
}

OvStringArray OvThread::errorsGet() const {
    OvCriticalSectionLocker locker(lock_);
    return errors_;
}

bool OvThread::checkForStop(std::uint32_t milliseconds) {
    runGateWait();
    if (stopRequested_.wait(milliseconds) != OvSemaphore::done) {
        return false;
    }
    stopRequested_.release();
    return true;
}

void OvThread::sleep(std::uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::uint32_t OvThread::currentIdGet() {
    return static_cast<std::uint32_t>(gettid());
}

void OvThread::threadRoutine() {
    ovThreadPriorityApply(priority_);
    {
        // A thread started paused reads paused before start() returns, so that an
        // immediate second start() resumes it instead of finding it running.
        OvCriticalSectionLocker locker(lock_);
        state_ = runGateIsOpen() ? running : paused;
        started_.release();
    }
    runGateWait();
    runHooks();
    OvCriticalSectionLocker locker(lock_);
    stopRequested_.release();
    runGate_.release();
    state_ = idle;
}

bool OvThread::runGateIsOpen() {
    if (runGate_.tryWait() != OvSemaphore::done) {
        return false;
    }
    runGate_.release();
    return true;
}

void OvThread::runGateWait() {
    runGate_.wait();
    runGate_.release();
}

void OvThread::runHooks() {
    const Outcome entered = guarded(
        [this] {
            onEnterWorker();
            return 0;
        },
        ovText(u"Unknown exception occured on entering worker thread"));
    if (entered.failed) {
        outcomeRecord(entered.result, entered.text);
    }
    // An enter hook that fails with code 0 lets the worker run.
    if (!entered.failed || entered.result == 0) {
        const Outcome worked = guarded([this] { return worker(); },
                                       ovText(u"Unknown exception occured in worker thread"));
        outcomeRecord(worked.result, worked.text);
    }
    const Outcome exited = guarded(
        [this] {
            onExitWorker();
            return 0;
        },
        ovText(u"Unknown exception occured upon exiting worker thread"));
    if (exited.failed) {
        outcomeRecord(exited.result, exited.text);
    }
}

void OvThread::outcomeRecord(std::int32_t result, const OvString& failureText) {
    OvCriticalSectionLocker locker(lock_);
    result_ = result;
    if (!failureText.empty()) {
        errors_.push_back(failureText);
    }
}
