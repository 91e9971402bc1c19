#include "app/devices/deviceIoWorker.h"

#include "app/devices/workerIdentity.h"
#include "app/devices/workerWait.h"
#include "framework/core/OvLocale.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/reflection/OvVariant.h"
#include "platform/uicore/OvMainThread.h"

#include <algorithm>

namespace {

// Both families report the loss of the instrument as event 0 of their category.
constexpr std::uint32_t disconnectedEvent = 0;
// How soon a sleeping worker notices a request.
constexpr std::uint32_t requestSliceMs = 10;

} // namespace

deviceIoWorker::deviceIoWorker(const deviceWorkerTraits& traits, deviceScreenTexts& owner,
                               OvRpcMasterIntfPtr* link)
    : owner_(owner), traits_(traits), link_(link) {}

bool deviceIoWorker::start() {
    connectAsk();
    return stateGet() == OvThread::running;
}

void deviceIoWorker::connectAsk() {
    threadEnsure();
    if (!connected_) {
        requested_ = true;
    }
}

bool deviceIoWorker::connectionEnd() {
    bool ended = false;
    {
        const std::lock_guard<std::mutex> hold(connectionLock_);
        ++epoch_;
        requested_ = false;
        ended = connected_.exchange(false);
    }
    queue_.clear();
    workerWaitUntil([this] { return !busy_; });
    return ended;
}

bool deviceIoWorker::identify(identifyScope scope) {
    const OvString previous = owner_.serialTextGet();
    onIdentify();
    workerIdentity found;
    const bool read = workerIdentityRead(holder(), traits_.typeId, traits_.identifyAttempts, found);
    const bool same =
        read && OvString::compare(found.serial, previous, false, OvLocale::defaultGet()) == 0;
    if (connected_) {
        if (!same) {
            connectionLose();
        }
    } else if (scope.has_value()) {
        if (read && connectionClaim(*scope)) {
            restartAwaited_ = false;
            owner_.textsSet(found.serial, found.version);
            queue_.clear();
            onConnect(same);
        } else if (!read && epochIs(*scope)) {
            connectFailed(*scope);
        }
    }
    return connected_;
}

void deviceIoWorker::connectionLose() {
    if (connected_.exchange(false)) {
        queue_.clear();
        lossPost();
    }
}

const OvRpcMasterIntfPtr& deviceIoWorker::holder() const {
    static const OvRpcMasterIntfPtr none;
    const OvRpcMasterIntfPtr* link = link_;
    return link != nullptr ? *link : none;
}

OvReflectedClassIntfPtr deviceIoWorker::channelObjectGet() const {
    const OvRpcMasterIntfPtr master(holder());
    if (master.isNull()) {
        return OvReflectedClassIntfPtr();
    }
    return OvReflectedClassIntfPtr(master->channelGet());
}

void deviceIoWorker::masterRun(const std::function<void(OvRpcMasterIntf&)>& operation) const {
    const OvRpcMasterIntfPtr master(holder());
    if (!master.isNull()) {
        operation(*master.get());
    }
}

void deviceIoWorker::offMainRun(const std::function<void()>& work) {
    if (OvMainThread::isCurrent()) {
        OvMainThread::runAside(work);
    } else {
        work();
    }
}

std::int32_t deviceIoWorker::worker() {
    do {
        busy_ = true;
        if (const std::optional<connectionEpoch> epoch = requestTake(); epoch && !connected_) {
            identify(epoch);
        }
        cycleRun();
        restartAskTick();
        busy_ = false;
    } while (!cycleWait());
    return 0;
}

void deviceIoWorker::onEnterWorker() {
    masterRun([](OvRpcMasterIntf& master) { master.activate(); });
}

void deviceIoWorker::onExitWorker() {
    masterRun([](OvRpcMasterIntf& master) { master.deactivate(); });
}

void deviceIoWorker::threadEnsure() {
    if (stateGet() == OvThread::idle) {
        OvThread::start(traits_.threadPriority, false);
    }
}

std::optional<deviceIoWorker::connectionEpoch> deviceIoWorker::requestTake() {
    const std::lock_guard<std::mutex> hold(connectionLock_);
    if (!requested_.exchange(false)) {
        return std::nullopt;
    }
    return epoch_;
}

bool deviceIoWorker::connectionClaim(connectionEpoch epoch) {
    const std::lock_guard<std::mutex> hold(connectionLock_);
    if (epoch != epoch_ || connected_) {
        return false;
    }
    connected_ = true;
    return true;
}

bool deviceIoWorker::epochIs(connectionEpoch epoch) {
    const std::lock_guard<std::mutex> hold(connectionLock_);
    return epoch == epoch_;
}

void deviceIoWorker::lossPost() const {
    OvEventDispatcher::eventPost(traits_.eventCategory, disconnectedEvent, OvVariant());
}

void deviceIoWorker::connectFailed(connectionEpoch epoch) {
    if (restartGoesOn()) {
        if (traits_.restartAskCycles != 0) {
            const std::lock_guard<std::mutex> hold(connectionLock_);
            restartAskEpoch_ = epoch;
            restartAskCyclesPassed_ = 0;
        }
        return;
    }
    // A port gone ends a restart's wait, and is told once also where nothing else is.
    if (restartAwaited_.exchange(false) || traits_.failedConnectReported) {
        queue_.clear();
        lossPost();
    }
}

bool deviceIoWorker::restartGoesOn() const {
    if (!restartAwaited_) {
        return false;
    }
    const OvReflectedClassIntfPtr channel = channelObjectGet();
    return !channel.isNull() && !channel->call(u"isDeviceLost").asBool();
}

void deviceIoWorker::restartAskTick() {
    const std::lock_guard<std::mutex> hold(connectionLock_);
    if (!restartAskEpoch_ || ++restartAskCyclesPassed_ < traits_.restartAskCycles) {
        return;
    }
    if (*restartAskEpoch_ == epoch_ && !connected_) {
        requested_ = true;
    }
    restartAskEpoch_.reset();
}

bool deviceIoWorker::cycleWait() {
    for (std::uint32_t waited = 0; waited < traits_.cycleMs; waited += requestSliceMs) {
        if (checkForStop(std::min(requestSliceMs, traits_.cycleMs - waited))) {
            return true;
        }
        if (requested_) {
            return false;
        }
    }
    return false;
}
