// The PX420 worker's life: cycle, connection, timers and bootloader switch.

#include "app/devices/px420IoWorker.h"

#include "app/devices/deviceLink.h"
#include "app/devices/px420Events.h"
#include "app/devices/px420WorkerCommand.h"
#include "app/update/bootloaderPx420.h"
#include "platform/uicore/OvMainThread.h"

#include <utility>

namespace {

// The instrument's moment to switch after the bootloader request.
constexpr std::uint32_t bootloaderSwitchMs = 500;

const deviceWorkerTraits px420Traits{
    .eventCategory = px420EventCategory,
    .typeId = deviceIdentity::px420TypeId,
    // The probe asks once: the next cycle asks again.
    .identifyAttempts = 1,
    .threadPriority = px420IoWorker::threadPriority,
    .cycleMs = px420IoWorker::cycleMs,
    .failedConnectReported = false,
    // About a second: an instrument restarting from its bootloader is taken up soon after it
    // answers, not at the next poll.
    .restartAskCycles = 4,
};

std::int32_t commandId(px420WorkerCommand command) {
    return static_cast<std::int32_t>(command);
}

} // namespace

px420IoWorker::px420IoWorker(deviceScreenTexts& owner, OvRpcMasterIntfPtr* link)
    : deviceIoWorker(px420Traits, owner, link) {
    pollTimer_.onTimerSet([this] { onPollTimer(); });
    clockTimer_.onTimerSet([this] { onClockTimer(); });
}

px420IoWorker::~px420IoWorker() {
    pollTimer_.enabledSet(false);
    clockTimer_.enabledSet(false);
    // The cycle uses the members: it ends before they go.
    stop();
}

bool px420IoWorker::pollStart(std::uint32_t interval) {
    pollTimer_.intervalSet(interval);
    pollTimer_.enabledSet(true);
    queue_.post(commandId(px420WorkerCommand::poll));
    connectAsk();
    return true;
}

void px420IoWorker::pollStop() {
    pollTimer_.enabledSet(false);
}

bool px420IoWorker::disconnect() {
    return connectionEnd();
}

void px420IoWorker::downloadAsk() {
    ++downloadsAsked_;
    queue_.post(commandId(px420WorkerCommand::dataDownload));
    start();
}

bool px420IoWorker::bootloaderEnter() {
    bool entered = false;
    offMainRun([&] { entered = bootloaderSwitch(); });
    return entered;
}

bool px420IoWorker::bootloaderSwitch() {
    bool entered = false;
    const OvReflectedClassIntfPtr channel = channelObjectGet();
    if (!channel.isNull() && channel->call(u"isOpen").asBool() &&
        linkSucceeded(deviceLink::bootloaderQueue(holder()))) {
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

void px420IoWorker::cycleRun() {
    if (!connectedGet() || queue_.isEmpty()) {
        return;
    }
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
    if (probe(confirmOnly)) {
        commandsRun();
    }
}

void px420IoWorker::onIdentify() {
    // An instrument still in its bootloader hears every request: none may hold the byte it
    // answers, after which it would wait on for its client.
    masterRun([](OvRpcMasterIntf& master) { master.headerByteAvoid(bootloaderPx420::enquiry); });
    // The firmware road let the port go while the instrument restarts on it.
    const OvReflectedClassIntfPtr channel = channelObjectGet();
    if (!connectedGet() && !channel.isNull() && !channel->call(u"isOpen").asBool()) {
        channel->call(u"open");
    }
}

void px420IoWorker::onConnect(bool same) {
    settingsRead();
    measurementStateRead();
    px420EventDataPost(px420Event::connected, OvVariant(same));
    poll();
}

void px420IoWorker::onPollTimer() {
    if (connectedGet()) {
        queue_.post(commandId(px420WorkerCommand::poll));
    }
    connectAsk();
}

void px420IoWorker::onClockTimer() {
    if (!connectedGet()) {
        clockTimer_.enabledSet(false);
        return;
    }
    queue_.post(commandId(px420WorkerCommand::clockRead));
    connectAsk();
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

