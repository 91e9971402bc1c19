// The TelmoOne worker's life: thread, cycle, identification, keep-alive and bootloader request.

#include "app/devices/telmoOneIoWorker.h"

#include "app/devices/deviceAttempts.h"
#include "app/devices/deviceLink.h"
#include "app/devices/telmoOneEvents.h"
#include "app/devices/workerIdentity.h"
#include "app/devices/workerWait.h"
#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"
#include "framework/datetime/OvDateTime.h"

namespace {

constexpr std::uint32_t accessAttempts = 3;
constexpr ovU16 bootloaderRpc = 2058;

// One count for every worker of the class.
std::atomic<std::uint32_t> keepAliveCounter{0};

} // namespace

telmoOneIoWorker::telmoOneIoWorker(deviceScreenTexts& owner, OvRpcMasterIntfPtr* link)
    : owner_(owner), link_(link) {
    dataTimer_.onTimerSet([this] { dataTimerTick(); });
}

telmoOneIoWorker::~telmoOneIoWorker() {
    stop();
    // The cycle uses the members: it ends before they go.
    OvThread::stop();
}

bool telmoOneIoWorker::start() {
    threadEnsure();
    if (!connected_) {
        identify();
    }
    return stateGet() == OvThread::running;
}

void telmoOneIoWorker::stop() {
    dataTimer_.enabledSet(false);
    connected_ = false;
    queue_.clear();
    workerWaitUntil([this] { return !busy_; });
}

void telmoOneIoWorker::bootloaderEnter() {
    const OvRpcMasterIntfPtr master(holder());
    if (master.isNull()) {
        return;
    }
    master->activate();
    bool answer = false;
    attemptUpTo(accessAttempts,
                [&] { return linkSucceeded(deviceLink::boolCall(master, bootloaderRpc, answer)); });
    master->deactivate();
}

std::int32_t telmoOneIoWorker::worker() {
    do {
        busy_ = true;
        if (connected_ && !queue_.isEmpty() && identify(identifyScope::confirmOnly)) {
            commandsRun();
        }
        if (connected_ && queue_.isEmpty() && refreshPeriod_ > keepAlivePeriodMs) {
            keepAlive();
        }
        busy_ = false;
    } while (!checkForStop(cycleMs));
    return 0;
}

void telmoOneIoWorker::onEnterWorker() {
    const OvRpcMasterIntfPtr master(holder());
    if (!master.isNull()) {
        master->activate();
    }
}

void telmoOneIoWorker::onExitWorker() {
    const OvRpcMasterIntfPtr master(holder());
    if (!master.isNull()) {
        master->deactivate();
    }
}

const OvRpcMasterIntfPtr& telmoOneIoWorker::holder() const {
    static const OvRpcMasterIntfPtr none;
    const OvRpcMasterIntfPtr* link = link_;
    return link != nullptr ? *link : none;
}

void telmoOneIoWorker::threadEnsure() {
    if (stateGet() == OvThread::idle) {
        OvThread::start(threadPriority, false);
    }
}

bool telmoOneIoWorker::identify(identifyScope scope) {
    const OvString previous = owner_.serialTextGet();
    identifyTime_ = OvDateTime().valueGet();
    workerIdentity found;
    const bool read =
        workerIdentityRead(holder(), deviceIdentity::telmoOneTypeId, accessAttempts, found);
    const bool same =
        read && OvString::compare(found.serial, previous, false, OvLocale::defaultGet()) == 0;
    if (connected_) {
        if (!same) {
            connectionDrop();
        }
    } else if (scope == identifyScope::confirmOnly) {
        return false;
    } else if (read) {
        owner_.textsSet(found.serial, found.version);
        connected_ = true;
        queue_.clear();
        settingsRead();
        telmoOneEventDataPost(telmoOneEvent::connected, OvVariant(same));
    } else {
        connectionDrop();
    }
    return connected_;
}

void telmoOneIoWorker::connectionDrop() {
    telmoOneEventPost(telmoOneEvent::disconnected);
    connected_ = false;
    queue_.clear();
}

void telmoOneIoWorker::keepAlive() {
    if (keepAliveCounter.fetch_add(1) + 1 < keepAliveCycles) {
        return;
    }
    keepAliveCounter = 0;
    if (!attemptUpTo(accessAttempts, [this] { return pingAnswered(); })) {
        identify(identifyScope::confirmOnly);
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
