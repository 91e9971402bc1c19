#pragma once
// The background worker of the TelmoOne screen. In cycles 200 ms apart it identifies the
// instrument when commands wait and runs them through the device link; while nothing waits
// and the refresh period is long it keeps the link alive with pings. Results reach the screen
// as "telmoOneEvt" events. On the main thread it owns the data timer that queues a live read
// every refresh period, aligned to the middle of a wall-clock second.
//
// The screen calls every public member on the main thread, none of which uses the serial line
// there.
//
//   telmoOneIoWorker worker(texts, &link);
//   worker.dataFlowStart(1000);
//   worker.liveReadEnabledSet(true);   // after the connection event

#include "app/devices/deviceIoWorker.h"
#include "framework/core/OvTypes.h"
#include "framework/reflection/OvVariant.h"
#include "platform/uicore/OvUiTimer.h"

#include <atomic>
#include <cstdint>

class telmoOneIoWorker : public deviceIoWorker {
public:
    static constexpr std::int32_t threadPriority = 100;
    static constexpr std::uint32_t cycleMs = 200;
    // Pings keep the link alive only for refresh periods above this.
    static constexpr std::uint32_t keepAlivePeriodMs = 4000;
    // Keep-alive cycles of one worker between two rounds of pings.
    static constexpr std::uint32_t keepAliveCycles = 20;

    // Disconnected, the thread not started, the data timer disabled. The texts belong to the
    // screen and outlive the worker; the link may be null.
    telmoOneIoWorker(deviceScreenTexts& owner, OvRpcMasterIntfPtr* link);
    // Stops the data flow and the thread.
    ~telmoOneIoWorker() override;

    // Stops the data flow and drops the connection and the queue; returns once a running
    // cycle ended. The thread keeps running (its cycles do nothing while not connected).
    void stop();
    // Live reads every period ms from a moment in the middle of a wall-clock second on;
    // starts the thread and asks it to identify when not connected. Always true.
    bool dataFlowStart(std::uint32_t period);
    // Applies a new refresh period; the next read comes no later than one new period after
    // the last one.
    void refreshPeriodChange(std::uint32_t period);
    // Asks the instrument to switch to its bootloader; the outcome is not reported. Asked on
    // the main thread, it runs aside while the window goes on painting.
    void bootloaderEnter();

    std::uint32_t refreshPeriodGet() const { return refreshPeriod_; }
    // True after the screen handled the connection event; live reads happen only then. Turned
    // off, it ends the readings' epoch.
    void liveReadEnabledSet(bool enabled);
    // Each live reading carries the epoch it was asked in. The screen ends one where the readings
    // on their way were taken for a table no longer shown (the flow stopped, the table replaced):
    // a reading of an earlier epoch goes into no table. No two workers' epochs are alike.
    void readingsEpochEnd();
    std::uint64_t readingsEpochGet() const { return readingsEpoch_; }

private:
    // Confirms the instrument and runs the waiting commands; pings while nothing waits.
    void cycleRun() override;
    // Reads the settings, then reports the connection.
    void onConnect(bool same) override;
    void onIdentify() override;
    bool settingsRead();
    bool liveRead(ovDT time);
    void keepAlive();
    bool pingAnswered();
    void commandsRun();
    void commandRun(std::int32_t id, const OvVariant& payload);
    void settingsWrite(const OvVariant& payload);
    void doseReset();
    void dataTimerTick();
    // The data timer runs, or waits for the middle of a second to start.
    bool dataFlowArmed() const;
    void dataFlowDisarm();

    std::atomic<bool> liveReadEnabled_{false};
    std::atomic<std::uint64_t> readingsEpoch_{0};
    OvUiTimer dataTimer_;
    // Starts the data timer in the middle of a wall-clock second.
    OvUiTimer alignTimer_;
    std::atomic<ovDT> identifyTime_{0};
    std::atomic<ovDT> lastReadTime_{0};
    std::atomic<std::uint32_t> refreshPeriod_{0};
    std::atomic<bool> periodChanging_{false};
    // Worker thread only.
    std::uint32_t keepAliveCounter_ = 0;
};
