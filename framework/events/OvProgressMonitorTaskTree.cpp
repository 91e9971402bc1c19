// A task's path, text and formatter, the climb of state changes towards the root, and the
// events a task hands to its monitor.

#include "framework/events/OvProgressMonitorTask.h"

#include <cstddef>

namespace {

// Event ids of the monitor's category that tasks post.
constexpr std::uint32_t textChangedEvent = 0;
constexpr std::uint32_t stateChangedEvent = 1;
constexpr std::uint32_t completionChangedEvent = 2;

} // namespace

template <class Payload>
void OvProgressMonitorTask::monitorPost(std::uint32_t id, Payload payload) const {
    OvProgressMonitorIntf* const monitor = monitor_.get();
    if (monitor != nullptr) {
        monitor->eventPost(id, OvVariant(payload()));
    }
}

OvString OvProgressMonitorTask::pathGet() const {
    OvCriticalSectionLocker guard(treeLock());
    if (pathStale_) {
        OvString path = OvString(u"/") + id_;
        for (const OvProgressMonitorTask* ancestor = parentTask(); ancestor != nullptr;
             ancestor = ancestor->parentTask()) {
            path = OvString(u"/") + ancestor->id_ + path;
        }
        path_ = path;
        pathStale_ = false;
    }
    return path_;
}

void OvProgressMonitorTask::pathStaleMark() {
    pathStale_ = true;
    for (OvProgressMonitorTask* child : childrenGet()) {
        child->pathStaleMark();
    }
}

OvString OvProgressMonitorTask::textGet() const {
    OvCriticalSectionLocker guard(treeLock());
    return text_;
}

void OvProgressMonitorTask::textSet(const OvString& text) {
    OvCriticalSectionLocker guard(treeLock());
    textUpdate(text);
}

void OvProgressMonitorTask::textUpdate(const OvString& text) {
    if (text == text_) {
        return;
    }
    monitorPost(textChangedEvent, [&] {
        return OvVariant::Collection{OvVariant(pathGet()), OvVariant(text_), OvVariant(text)};
    });
    text_ = text;
}

void OvProgressMonitorTask::progressTextFormatterSet(const OvVariant& formatter) {
    OvCriticalSectionLocker guard(treeLock());
    formatter_.set(formatter);
}

void OvProgressMonitorTask::stateSet(std::uint32_t state) {
    if (state == state_) {
        return;
    }
    const double completion = state == statePulsing ? 0.0
                              : state == stateEnded ? 1.0
                                                    : rangedCompletion();
    // A NaN never equals the stored value, so it is always published.
    if (!(completion == completion_)) {
        completion_ = completion;
        completionEventPost();
    }
    state_ = state;
    stateEventPost();
    if (OvProgressMonitorTask* parent = parentTask()) {
        parent->childStateChanged(state);
    }
}

void OvProgressMonitorTask::childStateChanged(std::uint32_t childState) {
    OvCriticalSectionLocker guard(treeLock());
    if (childState == statePulsing) {
        stateSet(statePulsing);
        return;
    }
    const std::vector<OvProgressMonitorTask*> children = childrenGet();
    const auto childrenCount = [&children](std::uint32_t state) {
        std::size_t count = 0;
        for (const OvProgressMonitorTask* child : children) {
            count += child->state_ == state ? 1 : 0;
        }
        return count;
    };
    switch (state_) {
    case stateEnded:
        if (childState == stateRanged) {
            stateSet(stateRanged);
        }
        break;
    case statePulsing:
        if (childrenCount(statePulsing) == 0) {
            stateSet(childState);
        }
        break;
    default:
        if (childState == stateEnded && childrenCount(stateEnded) == children.size()) {
            stateSet(stateEnded);
        }
        break;
    }
}

void OvProgressMonitorTask::stateEventPost() const {
    monitorPost(stateChangedEvent, [this] {
        return OvVariant::Collection{OvVariant(pathGet()), OvVariant(state_),
                                     OvVariant(progressTextCompose()),
                                     state_ == statePulsing ? OvVariant() : OvVariant(completion_)};
    });
}

void OvProgressMonitorTask::completionEventPost() const {
    monitorPost(completionChangedEvent, [this] {
        return OvVariant::Collection{OvVariant(pathGet()), OvVariant(progressTextCompose()),
                                     OvVariant(completion_)};
    });
}
