// The TelmoOne worker's life: cycle, connection, keep-alive and bootloader request.

#include "app/devices/telmoOneIoWorker.h"

#include "app/devices/deviceAttempts.h"
#include "app/devices/deviceLink.h"
#include "app/devices/telmoOneEvents.h"
#include "framework/core/OvException.h"
#include "framework/datetime/OvDateTime.h"

namespace {

constexpr std::uint32_t accessAttempts = 3;
constexpr ovU16 bootloaderRpc = 2058;

const deviceWorkerTraits telmoOneTraits{
    .eventCategory = telmoOneEventCategory,
    .typeId = deviceIdentity::telmoOneTypeId,
    .identifyAttempts = accessAttempts,
    .threadPriority = telmoOneIoWorker::threadPriority,
    .cycleMs = telmoOneIoWorker::cycleMs,
    .failedConnectReported = true,
};

} // namespace

telmoOneIoWorker::telmoOneIoWorker(deviceScreenTexts& owner, OvRpcMasterIntfPtr* link)
    : deviceIoWorker(telmoOneTraits, owner, link) {
    readingsEpochEnd();
    dataTimer_.onTimerSet([this] { dataTimerTick(); });
    alignTimer_.onTimerSet([this] {
        alignTimer_.enabledSet(false);
        dataTimer_.enabledSet(true);
    });
}

telmoOneIoWorker::~telmoOneIoWorker() {
    stop();
    // The cycle uses the members: it ends before they go.
    OvThread::stop();
}

void telmoOneIoWorker::stop() {
    dataFlowDisarm();
    connectionEnd();
}

void telmoOneIoWorker::bootloaderEnter() {
    const OvRpcMasterIntfPtr master(holder());
    if (master.isNull()) {
        return;
    }
    offMainRun([&] {
        master->activate();
        bool answer = false;
        attemptUpTo(accessAttempts,
                    [&] { return linkSucceeded(deviceLink::boolCall(master, bootloaderRpc, answer)); });
        master->deactivate();
    });
}

void telmoOneIoWorker::cycleRun() {
    if (connectedGet() && !queue_.isEmpty() && identify(confirmOnly)) {
        commandsRun();
    }
    if (connectedGet() && queue_.isEmpty() && refreshPeriod_ > keepAlivePeriodMs) {
        keepAlive();
    }
}

void telmoOneIoWorker::onConnect(bool same) {
    settingsRead();
    telmoOneEventDataPost(telmoOneEvent::connected, OvVariant(same));
}

void telmoOneIoWorker::onIdentify() {
    identifyTime_ = OvDateTime().valueGet();
}

void telmoOneIoWorker::keepAlive() {
    if (++keepAliveCounter_ < keepAliveCycles) {
        return;
    }
    keepAliveCounter_ = 0;
    if (!attemptUpTo(accessAttempts, [this] { return pingAnswered(); })) {
        identify(confirmOnly);
    }
}

bool telmoOneIoWorker::pingAnswered() {
    try {
        return linkSucceeded(deviceLink::ping(holder()));
    } catch (const OvException&) {
        // The channel went away between the link's test and the ping.
        return false;
    }
}
