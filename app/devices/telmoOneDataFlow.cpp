// The TelmoOne worker's data timer: live reads at the refresh period, aligned to the middle
// of a wall-clock second, and changes of the period.

#include "app/devices/midSecondDelay.h"
#include "app/devices/telmoOneIoWorker.h"
#include "app/devices/telmoOneWorkerCommand.h"
#include "framework/datetime/OvDateTime.h"

namespace {

constexpr std::int32_t liveReadId = static_cast<std::int32_t>(telmoOneWorkerCommand::liveRead);

} // namespace

bool telmoOneIoWorker::dataFlowStart(std::uint32_t period) {
    if (!periodChanging_) {
        refreshPeriod_ = period;
    }
    dataTimer_.intervalSet(period);
    // The alignment arms a timer: the main thread never waits for it.
    const std::uint32_t delay = midSecondDelayMs(OvDateTime().millisecondsGet());
    if (delay == 0) {
        dataTimer_.enabledSet(true);
    } else {
        alignTimer_.intervalSet(delay);
        alignTimer_.enabledSet(true);
    }
    connectAsk();
    return true;
}

void telmoOneIoWorker::refreshPeriodChange(std::uint32_t period) {
    if (period == refreshPeriod_) {
        return;
    }
    periodChanging_ = true;
    refreshPeriod_ = period;
    if (!dataFlowArmed()) {
        dataTimer_.intervalSet(period);
        periodChanging_ = false;
        return;
    }
    dataFlowDisarm();
    const auto elapsed = static_cast<std::uint32_t>(OvDateTime().valueGet() - lastReadTime_);
    if (elapsed >= period) {
        queue_.post(liveReadId);
        connectAsk();
        dataFlowStart(period);
    } else {
        // The first read one new period after the last one; the tick after it re-arms the
        // timer with the whole period.
        dataFlowStart(period - elapsed);
    }
    periodChanging_ = false;
}

void telmoOneIoWorker::dataTimerTick() {
    const bool connected = connectedGet();
    if (connected) {
        queue_.post(liveReadId);
    }
    connectAsk();
    if (connected && dataTimer_.intervalGet() != refreshPeriod_ && dataTimer_.enabledGet()) {
        dataTimer_.enabledSet(false);
        dataFlowStart(refreshPeriod_);
    }
}

bool telmoOneIoWorker::dataFlowArmed() const {
    return dataTimer_.enabledGet() || alignTimer_.enabledGet();
}

void telmoOneIoWorker::dataFlowDisarm() {
    dataTimer_.enabledSet(false);
    alignTimer_.enabledSet(false);
}
