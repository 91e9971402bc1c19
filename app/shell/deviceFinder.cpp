#include "app/shell/deviceFinder.h"

#include "app/devices/devicePortAsk.h"
#include "app/devices/failureLog.h"
#include "framework/comm/OvBreakerIntf.h"
#include "framework/comm/OvChannelIoIntf.h"
#include "framework/comm/OvChannelIoUart.h"
#include "framework/comm/OvPortAccess.h"
#include "framework/core/OvBaseImpl.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/reflection/OvVariant.h"

#include <algorithm>
#include <utility>

namespace {

void portsList(OvUartInfoList& ports) {
    OvChannelIoUart::enumerate(ports, false);
}

void eventPost(deviceFinder::eventId id, const OvVariant& payload) {
    OvEventDispatcher::eventPost(deviceFinder::eventCategory, id, payload);
}

// Breaks the finder's transfers once it is asked to stop: a probe under way then ends at once
// rather than after a silent port's whole answer wait.
class stopBreaker : public OvBaseImplRc<stopBreaker, OvBreakerIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"deviceFinderStop";

    explicit stopBreaker(const OvThread& finder) : finder_(finder) {}
    OvString classNameGet() const override { return ovTypeName; }
    bool isBreaking() override { return finder_.stateGet() == OvThread::stopping; }

private:
    const OvThread& finder_;
};

// The breaker on the channel for the finder's run only: the channel may go on as a link.
class breakerHeld {
public:
    breakerHeld(const OvReflectedClassIntfPtr& channel, const OvThread& finder) : channel_(channel) {
        if (!channel_.isNull()) {
            channel_->breakerSet(ovCreate<OvBaseIntf, stopBreaker>(finder));
        }
    }
    ~breakerHeld() {
        if (!channel_.isNull()) {
            channel_->breakerSet(OvBaseIntfPtr());
        }
    }
    breakerHeld(const breakerHeld&) = delete;
    breakerHeld& operator=(const breakerHeld&) = delete;

private:
    const OvChannelIoIntfPtr channel_;
};

} // namespace

deviceFinder::deviceFinder(const OvReflectedClassIntfPtr& channel, const OvRpcMasterIntfPtr& master,
                           const std::atomic<std::int32_t>& selection, portLister lister, refusalCheck refused,
                           portQuestions asked)
    : channel_(channel), master_(master), selection_(selection),
      lister_(lister ? std::move(lister) : portLister(portsList)),
      refused_(refused ? std::move(refused) : refusalCheck(ovPortAccessRefused)), asked_(asked) {}

deviceFinder::~deviceFinder() {
    // The worker uses this object's members, which go before the base's destructor runs.
    stop();
}

std::int32_t deviceFinder::rowCountGet() const {
    const OvCriticalSectionLocker locker(entriesLock_);
    return static_cast<std::int32_t>(entries_.size());
}

std::optional<deviceSelectionEntry> deviceFinder::rowGet(std::int32_t index) const {
    const OvCriticalSectionLocker locker(entriesLock_);
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) {
        return std::nullopt;
    }
    return entries_[static_cast<std::size_t>(index)];
}

OvString deviceFinder::refusedPortGet() const {
    const OvCriticalSectionLocker locker(entriesLock_);
    return refusedPort_;
}

std::int32_t deviceFinder::worker() {
    const breakerHeld stopBreaks(channel_, *this);
    do {
        try {
            cycle();
        } catch (...) {
            failureLog(u"Failed to search the serial ports");
        }
        searchDone_ = true;
    } while (!checkForStop(pauseMs));
    return 0;
}

void deviceFinder::cycle() {
    lister_(ports_);
    const OvString previous = selectedPathGet();
    entriesPurge();
    newPortsProbe();
    selectionRestore(previous);
}

OvString deviceFinder::selectedPathGet() const {
    const std::optional<deviceSelectionEntry> selected = rowGet(selection_);
    return selected ? selected->portName : OvString();
}

bool deviceFinder::isListed(const OvString& path) const {
    return std::any_of(ports_.begin(), ports_.end(), [&](const OvSharedPtr<OvUartInfo>& port) {
        return port && port->devicePath == path;
    });
}

bool deviceFinder::hasRow(const OvString& path) const {
    const OvCriticalSectionLocker locker(entriesLock_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const deviceSelectionEntry& entry) { return entry.portName == path; });
}

void deviceFinder::entriesPurge() {
    // From the last row to the first, so that every index posted is still an item of the
    // dialog's list when the event is applied.
    for (std::int32_t row = rowCountGet() - 1; row >= 0; --row) {
        const std::optional<deviceSelectionEntry> entry = rowGet(row);
        if (entry && !isListed(entry->portName)) {
            entryRemove(static_cast<std::size_t>(row));
        }
    }
}

void deviceFinder::newPortsProbe() {
    OvString refused;
    for (const OvSharedPtr<OvUartInfo>& port : ports_) {
        // Stopped, the next port is not opened.
        if (stateGet() == OvThread::stopping) {
            break;
        }
        if (!port || hasRow(port->devicePath)) {
            continue;
        }
        if (const std::optional<deviceSelectionEntry> entry =
                devicePortAsk(channel_, master_, port->devicePath, port->displayName, asked_)) {
            entryAdd(*entry);
        } else if (devicePortIsOpened(port->displayName) && refused_(port->devicePath)) {
            refused = port->devicePath;
        }
    }
    const OvCriticalSectionLocker locker(entriesLock_);
    refusedPort_ = refused;
}

void deviceFinder::selectionRestore(const OvString& previous) {
    std::int32_t selected = -1;
    {
        const OvCriticalSectionLocker locker(entriesLock_);
        if (entries_.size() == 1 || (!entries_.empty() && previous.empty())) {
            selected = 0;
        } else {
            const auto found =
                std::find_if(entries_.begin(), entries_.end(), [&](const deviceSelectionEntry& e) {
                    return e.portName == previous;
                });
            if (found != entries_.end()) {
                selected = static_cast<std::int32_t>(found - entries_.begin());
            }
        }
    }
    eventPost(selectEvent, OvVariant(selected));
}

void deviceFinder::entryAdd(const deviceSelectionEntry& entry) {
    {
        const OvCriticalSectionLocker locker(entriesLock_);
        entries_.push_back(entry);
    }
    eventPost(addEvent, OvVariant(entry.listText));
}

void deviceFinder::entryRemove(std::size_t row) {
    {
        const OvCriticalSectionLocker locker(entriesLock_);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(row));
    }
    eventPost(removeEvent, OvVariant(static_cast<std::int32_t>(row)));
}
