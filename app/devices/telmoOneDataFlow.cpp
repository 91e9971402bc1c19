// The TelmoOne worker's data timer: live reads at the refresh period, aligned to the middle
// of a wall-clock second, and changes of the period.

#include "app/devices/telmoOneIoWorker.h"
#include "app/devices/telmoOneWorkerCommand.h"
#include "app/devices/workerWait.h"
#include "framework/datetime/OvDateTime.h"

namespace {

// The part of a wall-clock second in which the timer starts, far from both boundaries.
constexpr std::uint32_t alignedFromMs = 300;
constexpr std::uint32_t alignedToMs = 700;

constexpr std::int32_t liveReadId = static_cast<std::int32_t>(telmoOneWorkerCommand::liveRead);

bool isMidSecond() {
    const std::uint32_t milliseconds = OvDateTime().millisecondsGet();
    return milliseconds >= alignedFromMs && milliseconds <= alignedToMs;
}

} // namespace

bool telmoOneIoWorker::dataFlowStart(std::uint32_t period) {
    if (!periodChanging_) {
        refreshPeriod_ = period;
    }
    dataTimer_.intervalSet(period);
    workerWaitUntil(isMidSecond);
    dataTimer_.enabledSet(true);
    threadEnsure();
    if (!connected_) {
        identify();
    }
    return true;
}

void telmoOneIoWorker::refreshPeriodChange(std::uint32_t period) {
    if (period == refreshPeriod_) {
        return;
    }
    periodChanging_ = true;
    refreshPeriod_ = period;
    if (!dataTimer_.enabledGet()) {
        dataTimer_.intervalSet(period);
        periodChanging_ = false;
        return;
    }
    dataTimer_.enabledSet(false);
    const auto elapsed = static_cast<std::uint32_t>(OvDateTime().valueGet() - lastReadTime_);
    if (elapsed >= period) {
        queue_.post(liveReadId);
        threadEnsure();
        if (!connected_) {
            identify();
        }
        dataFlowStart(period);
    } else {
        // The first read one new period after the last one; the tick after it re-arms the
        // timer with the whole period.
        dataFlowStart(period - elapsed);
    }
    periodChanging_ = false;
}

void telmoOneIoWorker::dataTimerTick() {
    if (!connected_) {
        threadEnsure();
        identify();
        return;
    }
    queue_.post(liveReadId);
    threadEnsure();
    if (!connected_) {
        identify();
    }
    if (dataTimer_.intervalGet() != refreshPeriod_ && dataTimer_.enabledGet()) {
        dataTimer_.enabledSet(false);
        dataFlowStart(refreshPeriod_);
    }
}
