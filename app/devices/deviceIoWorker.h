#pragma once
// What the I/O workers of both instrument families share: the thread and its cycle, the
// command queue, the connection and its identification, the master's activation and the
// report of a lost instrument. A family adds its commands, its records and its timers.
//
// Identifications and commands use the serial line on the worker thread only. The owner's
// calls and the timers' ticks run on the main thread and only ask: start() and connectAsk()
// wake the worker, which identifies the instrument and connects it on its own thread; the
// events tell the screen.
//
//   class fooIoWorker : public deviceIoWorker {
//       void cycleRun() override { if (connectedGet() && !queue().isEmpty()) ... }
//       void onConnect(bool same) override { ... post "connected" ... }
//   };

#include "app/devices/deviceScreenTexts.h"
#include "app/devices/workerCommandQueue.h"
#include "framework/comm/OvRpcMasterIntf.h"
#include "framework/core/OvThread.h"
#include "framework/core/OvTypes.h"
#include "framework/reflection/OvReflectedClassIntf.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

// What sets one family's worker apart.
struct deviceWorkerTraits {
    // Event 0 of the category reports the loss of the instrument.
    const char16_t* eventCategory;
    // The identity's type id of the family's instruments.
    ovU32 typeId;
    // Identity reads of one identification.
    std::uint32_t identifyAttempts;
    std::int32_t threadPriority;
    // The pause between two cycles.
    std::uint32_t cycleMs;
    // An identification that finds no instrument while disconnected reports the loss again.
    bool failedConnectReported;
    // While a restart is awaited, an identification that found no instrument on a port still
    // there is asked again after this many cycles; 0: when the family's timers ask.
    std::uint32_t restartAskCycles = 0;
};

// The thread is a detail: the owner starts the worker, and stops the thread only where a
// family says so.
class deviceIoWorker : protected OvThread {
public:
    // Starts the thread unless it runs and, when not connected, asks it to identify the
    // instrument; true when the thread runs.
    bool start();
    // Idle when the thread never started or has ended.
    using OvThread::stateGet;

    workerCommandQueue& queue() { return queue_; }
    bool connectedGet() const { return connected_; }
    // Another holder, or null: every device call then fails as without a master.
    void linkSet(OvRpcMasterIntfPtr* link) { link_ = link; }
    OvRpcMasterIntfPtr* linkGet() const { return link_; }
    // Whether the worker holds a link with a master in it.
    bool linkedGet() const { return !holder().isNull(); }
    // No connection asked for waits and no cycle runs: what the worker made of all it was asked
    // has been posted.
    bool idleGet() const { return !requested_ && !busy_; }
    // The instrument restarts (from its bootloader): until it is connected again, an
    // identification that finds no answer on a port still there is no loss, and the next one
    // asks again; one that finds the port gone reports the loss, also in a family that reports
    // no failed identification otherwise.
    void restartAwait() { restartAwaited_ = true; }
    // Until the instrument is connected again, or its port is found gone.
    bool restartAwaitedGet() const { return restartAwaited_; }

protected:
    // Disconnected, the thread not started. The texts belong to the screen and outlive the
    // worker; the link may be null.
    deviceIoWorker(const deviceWorkerTraits& traits, deviceScreenTexts& owner,
                   OvRpcMasterIntfPtr* link);
    // A family stops the thread in its own destructor: the cycle runs the family's code.
    ~deviceIoWorker() override = default;

    // Counts the ends of connections: a request made before the last one connects nothing.
    using connectionEpoch = std::uint64_t;
    // Identifying a connected instrument confirms it; only a request may connect one.
    using identifyScope = std::optional<connectionEpoch>;
    static constexpr identifyScope confirmOnly = std::nullopt;

    // The family's part of a cycle, on the worker thread, between the answer to a request
    // and the pause.
    virtual void cycleRun() = 0;
    // The connection is made: the texts are stored and the queue is empty.
    virtual void onConnect(bool same) = 0;
    // An identification begins.
    virtual void onIdentify() {}

    // Starts the thread unless it runs and asks for an identification when not connected.
    void connectAsk();
    // Drops the connection, the waiting commands and a pending request without an event;
    // returns once a running cycle ended, and whether there was a connection: its reports have
    // all been posted by then.
    bool connectionEnd();
    // Identifies the instrument. A connected one that does not answer as the same is lost; a
    // disconnected one is connected when the scope allows it. True when connected after.
    bool identify(identifyScope scope);
    // Clears the connection and the queue, then reports the loss once.
    void connectionLose();

    // The link's holder; an empty one while there is no link.
    const OvRpcMasterIntfPtr& holder() const;
    // The master's channel, for calls by name; empty without master or channel.
    OvReflectedClassIntfPtr channelObjectGet() const;
    // Runs the operation on the master, when the link holds one.
    void masterRun(const std::function<void(OvRpcMasterIntf&)>& operation) const;
    // Runs the work at once, or aside when called on the main thread, which keeps its window
    // painting meanwhile: for what the owner asks there that uses the line.
    static void offMainRun(const std::function<void()>& work);

    std::int32_t worker() override;
    // Open and close the channel through the master, when there is one.
    void onEnterWorker() override;
    void onExitWorker() override;

    deviceScreenTexts& owner_;
    workerCommandQueue queue_{true};

private:
    void threadEnsure();
    // Takes a pending request with the epoch it belongs to.
    std::optional<connectionEpoch> requestTake();
    // Connects, unless the connection ended since the epoch or is made already.
    bool connectionClaim(connectionEpoch epoch);
    bool epochIs(connectionEpoch epoch);
    void lossPost() const;
    // A requested identification of the epoch found no instrument.
    void connectFailed(connectionEpoch epoch);
    // A failed identification while the instrument restarts on a port that is still there.
    bool restartGoesOn() const;
    // Once the family's cycles have passed since a restart's failed identification, asks again,
    // unless the connection ended meanwhile.
    void restartAskTick();
    // The pause between cycles; a request ends it early.
    bool cycleWait();

    const deviceWorkerTraits traits_;
    std::atomic<OvRpcMasterIntfPtr*> link_;
    std::atomic<bool> connected_{false};
    std::atomic<bool> busy_{false};
    // Guards the connection's changes of state against each other.
    std::mutex connectionLock_;
    std::atomic<bool> requested_{false};
    // From restartAwait() until the next connection, or until the port is found gone.
    std::atomic<bool> restartAwaited_{false};
    connectionEpoch epoch_ = 0;
    // Under connectionLock_: the epoch of a restart's failed identification to ask again, and the
    // cycles since.
    std::optional<connectionEpoch> restartAskEpoch_;
    std::uint32_t restartAskCyclesPassed_ = 0;
};
