#pragma once
// The background thread through which every conversation with a connected PX420 radon monitor
// passes. The screen and two main-thread timers queue commands; every 250 ms the worker, when
// connected and commands are waiting, re-opens the serial channel, checks that the same
// instrument still answers and runs all waiting commands through the device link. Results
// reach the screen as "px420EvtCat" events. The worker also makes the connection (the probe),
// keeps the screen's clock in step with the instrument's minutes, downloads the stored records
// as one raw dump and switches the instrument into its bootloader.
//
// The screen calls every public member on the main thread, none of which uses the serial line
// there. It stops the thread (stop) before destroying the worker.
//
//   px420IoWorker worker(texts, &link);
//   worker.pollStart(5000);
//   worker.queue().post(static_cast<std::int32_t>(px420WorkerCommand::dataDownload));
//   worker.start();

#include "app/devices/deviceIoWorker.h"
#include "app/devices/px420WorkerCommand.h"
#include "framework/reflection/OvVariant.h"
#include "platform/uicore/OvMainThreadContext.h"
#include "platform/uicore/OvUiTimer.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

class px420IoWorker : public deviceIoWorker {
public:
    static constexpr std::int32_t threadPriority = 50;
    static constexpr std::uint32_t cycleMs = 250;

    // Disconnected, the thread not started, both timers disabled. The texts and the link
    // belong to the screen and outlive the worker.
    px420IoWorker(deviceScreenTexts& owner, OvRpcMasterIntfPtr* link);
    // Disables the timers and stops the thread.
    ~px420IoWorker() override;

    // The screen stops the thread before it destroys the worker; the channel closes.
    using OvThread::stop;
    // Polls every interval ms from now on, queues a poll at once, starts the thread and asks
    // it to connect when not connected; always true.
    bool pollStart(std::uint32_t interval);
    void pollStop();
    // Drops the queued commands and the connection, and returns once a running cycle ended;
    // a running download ends before its next page, as downloadStop() ends it. True when it
    // ended a connection.
    bool disconnect();
    // Queues a download of the stored records and wakes the thread.
    void downloadAsk();
    // The downloads asked so far end before their next page and report nothing, so the
    // screen's session stays as it was; one asked later runs.
    void downloadStop() { downloadsStoppedUpTo_ = downloadsAsked_.load(); }
    // Sends the bootloader request when the channel is open, closes it and lets the instrument
    // switch; the master is deactivated in every case. True when the request went out. Asked
    // on the main thread, it runs aside while the window goes on painting.
    bool bootloaderEnter();

    // Live blocks are read only while the instrument measures.
    void measuringSet(bool measuring) { measuring_ = measuring; }
    bool measuringGet() const { return measuring_; }
    // Enables or disables the screen's start/stop button; run on the main thread.
    void startStopButtonSet(std::function<void(bool enabled)> enable);

private:
    // Re-opens the channel, confirms the instrument and runs the waiting commands.
    void cycleRun() override;
    // The PX420's word for the shared identification: the instrument read and compared with
    // the screen's serial number.
    bool probe(identifyScope scope) { return identify(scope); }
    // Reads the settings and the measurement state, reports the connection and polls.
    void onConnect(bool same) override;
    // Keeps the requests clear of the bootloader's enquiry, and opens the line to identify a
    // disconnected instrument on.
    void onIdentify() override;
    bool bootloaderSwitch();
    void commandsRun();
    void commandRun(std::int32_t id, const OvVariant& payload);

    void poll();
    bool liveRead();
    bool settingsRead();
    bool measurementStateRead();
    bool clockRead();
    void clockTimerArm(std::uint32_t deviceSeconds);
    bool dataDownload();
    // Neither stopped nor disconnected since the download of the ticket began.
    bool downloadGoesOn(std::uint64_t ticket) const {
        return connectedGet() && ticket > downloadsStoppedUpTo_;
    }
    void settingsWrite(const OvVariant& payload);
    void measurementControl(const OvVariant& payload);
    void clockSet();
    void storageErase();
    void commandFailedPost(px420WorkerCommand command);

    void onPollTimer();
    void onClockTimer();
    void startStopEnable(bool enabled);

    std::atomic<bool> measuring_{false};
    // Each download asked for takes the next number; a stop ends those up to the last.
    std::atomic<std::uint64_t> downloadsAsked_{1};
    std::atomic<std::uint64_t> downloadsStoppedUpTo_{0};
    std::mutex buttonLock_;
    std::function<void(bool)> startStopButton_;
    OvUiTimer pollTimer_;
    OvUiTimer clockTimer_;
    // Last, so that it goes first: no hand-over to the main thread outlives the worker.
    OvMainThreadContext mainThread_;
};
