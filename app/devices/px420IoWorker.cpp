// The PX420 worker's life: thread, cycle, probe and connection, timers and bootloader switch.

#include "app/devices/px420IoWorker.h"

#include "app/devices/deviceLink.h"
#include "app/devices/px420Events.h"
#include "app/devices/px420WorkerCommand.h"
#include "app/devices/workerIdentity.h"
#include "app/devices/workerWait.h"
#include "framework/core/OvLocale.h"
#include "platform/uicore/OvMainThread.h"

#include <utility>

namespace {

// The instrument's moment to switch after the bootloader request.
constexpr std::uint32_t bootloaderSwitchMs = 500;
// The probe asks once: the next cycle asks again.
constexpr std::uint32_t identifyAttempts = 1;

std::int32_t commandId(px420WorkerCommand command) {
    return static_cast<std::int32_t>(command);
}

} // namespace

px420IoWorker::px420IoWorker(deviceScreenTexts& owner, OvRpcMasterIntfPtr& link)
    : owner_(owner), link_(link) {
    pollTimer_.onTimerSet([this] { onPollTimer(); });
    clockTimer_.onTimerSet([this] { onClockTimer(); });
}

px420IoWorker::~px420IoWorker() {
    pollTimer_.enabledSet(false);
    clockTimer_.enabledSet(false);
    // The cycle uses the members: it ends before they go.
    stop();
}

bool px420IoWorker::start() {
    threadEnsure();
    if (!connected_) {
        probe(probeScope::mayConnect);
    }
    return stateGet() == OvThread::running;
}

bool px420IoWorker::pollStart(std::uint32_t interval) {
    pollTimer_.intervalSet(interval);
    pollTimer_.enabledSet(true);
    queue_.post(commandId(px420WorkerCommand::poll));
    threadEnsure();
    if (!connected_) {
        probe(probeScope::mayConnect);
    }
    return true;
}

void px420IoWorker::pollStop() {
    pollTimer_.enabledSet(false);
}

void px420IoWorker::disconnect() {
    queue_.clear();
    connected_ = false;
    workerWaitUntil([this] { return !busy_; });
}

bool px420IoWorker::bootloaderEnter() {
    bool entered = false;
    const OvReflectedClassIntfPtr channel = channelObjectGet();
    if (!channel.isNull() && channel->call(u"isOpen").asBool() &&
        linkSucceeded(deviceLink::bootloaderQueue(link_))) {
        channel->call(u"close");
        OvThread::sleep(bootloaderSwitchMs);
        entered = true;
    }
    masterRun([](OvRpcMasterIntf& master) { master.deactivate(); });
    return entered;
}

void px420IoWorker::startStopButtonSet(std::function<void(bool enabled)> enable) {
    const std::lock_guard<std::mutex> hold(buttonLock_);
    startStopButton_ = std::move(enable);
}

std::int32_t px420IoWorker::worker() {
    do {
        busy_ = true;
        if (connected_ && !queue_.isEmpty()) {
            cycleRun();
        }
        busy_ = false;
    } while (!checkForStop(cycleMs));
    return 0;
}

void px420IoWorker::onEnterWorker() {
    masterRun([](OvRpcMasterIntf& master) { master.activate(); });
}

void px420IoWorker::onExitWorker() {
    masterRun([](OvRpcMasterIntf& master) { master.deactivate(); });
}

void px420IoWorker::threadEnsure() {
    if (stateGet() == OvThread::idle) {
        OvThread::start(threadPriority, false);
    }
}

bool px420IoWorker::probe(probeScope scope) {
    const OvString previous = owner_.serialTextGet();
    workerIdentity found;
    const bool identified =
        workerIdentityRead(link_, deviceIdentity::px420TypeId, identifyAttempts, found);
    const bool same =
        identified && OvString::compare(found.serial, previous, false, OvLocale::defaultGet()) == 0;
    if (connected_) {
        if (!same) {
            connectionLose();
        }
    } else if (identified && scope == probeScope::mayConnect) {
        owner_.textsSet(found.serial, found.version);
        onConnect(same);
    }
    return connected_;
}

void px420IoWorker::onConnect(bool same) {
    if (connected_.exchange(true)) {
        return;
    }
    queue_.clear();
    settingsRead();
    measurementStateRead();
    px420EventDataPost(px420Event::connected, OvVariant(same));
    poll();
}

void px420IoWorker::connectionLose() {
    if (connected_.exchange(false)) {
        queue_.clear();
        px420EventPost(px420Event::disconnected);
    }
}

void px420IoWorker::cycleRun() {
    const OvReflectedClassIntfPtr channel = channelObjectGet();
    if (channel.isNull()) {
        connectionLose();
        return;
    }
    // A fresh opening gets the line out of whatever state the last cycle left it in.
    channel->call(u"close");
    if (!channel->call(u"open").asBool()) {
        connectionLose();
        return;
    }
    if (probe(probeScope::confirmOnly)) {
        commandsRun();
    }
}

void px420IoWorker::onPollTimer() {
    if (connected_) {
        queue_.post(commandId(px420WorkerCommand::poll));
    }
    threadEnsure();
    if (!connected_) {
        probe(probeScope::mayConnect);
    }
}

void px420IoWorker::onClockTimer() {
    if (!connected_) {
        clockTimer_.enabledSet(false);
        return;
    }
    queue_.post(commandId(px420WorkerCommand::clockRead));
    threadEnsure();
}

void px420IoWorker::startStopEnable(bool enabled) {
    OvMainThread::post(mainThread_, [this, enabled] {
        std::function<void(bool)> button;
        {
            const std::lock_guard<std::mutex> hold(buttonLock_);
            button = startStopButton_;
        }
        if (button) {
            button(enabled);
        }
    });
}

OvReflectedClassIntfPtr px420IoWorker::channelObjectGet() const {
    const OvRpcMasterIntfPtr master(link_);
    if (master.isNull()) {
        return OvReflectedClassIntfPtr();
    }
    return OvReflectedClassIntfPtr(master->channelGet());
}

void px420IoWorker::masterRun(const std::function<void(OvRpcMasterIntf&)>& operation) const {
    const OvRpcMasterIntfPtr master(link_);
    if (!master.isNull()) {
        operation(*master.get());
    }
}
