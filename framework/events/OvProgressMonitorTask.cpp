#include "framework/events/OvProgressMonitorTask.h"

#include "framework/events/OvProgressMonitor.h"
#include "framework/events/OvProgressValue.h"

OvProgressMonitorTask::OvProgressMonitorTask(const OvString& id, const OvString& text,
                                             const OvVariant& range, const OvVariant& position)
    : children_(OvString(ovTypeName)) {
    idCheck(id);
    id_ = id;
    text_ = text;
    rangeCheck(range);
    range_ = range;
    position_ = position;
    if (!OvProgressValue::present(range_) || !OvProgressValue::present(position_)) {
        state_ = statePulsing;
    }
}

OvProgressMonitorTask::~OvProgressMonitorTask() {
    OvCriticalSectionLocker guard(treeLock());
    // A destructor cannot report; leaving the tree fails only when memory runs out.
    try {
        detachUnlocked();
    } catch (...) {
    }
}

OvProgressMonitorTaskIntfPtr OvProgressMonitorTask::create(const OvString& id, const OvString& text,
                                                           const OvVariant& range,
                                                           const OvVariant& position) {
    return ovCreate<OvProgressMonitorTaskIntf, OvProgressMonitorTask>(id, text, range, position);
}

OvCriticalSection& OvProgressMonitorTask::treeLock() {
    // Never destroyed: tasks held by other static objects may still go at exit.
    static OvCriticalSection* const lock = new OvCriticalSection;
    return *lock;
}

std::int32_t OvProgressMonitorTask::decRef() {
    OvCriticalSectionLocker guard(treeLock());
    return OvReflectedRc<OvProgressMonitorTask, OvProgressMonitorTaskIntf>::decRef();
}

OvBaseIntfPtr OvProgressMonitorTask::monitorGet() const {
    OvCriticalSectionLocker guard(treeLock());
    return OvBaseIntfPtr(monitor_);
}

OvBaseIntfPtr OvProgressMonitorTask::parentGet() const {
    OvCriticalSectionLocker guard(treeLock());
    return OvBaseIntfPtr(parent_);
}

bool OvProgressMonitorTask::isOrphaned() const {
    OvCriticalSectionLocker guard(treeLock());
    return monitor_.isNull();
}

bool OvProgressMonitorTask::isComplete() const {
    OvCriticalSectionLocker guard(treeLock());
    return state_ == stateEnded;
}

bool OvProgressMonitorTask::isPulsing() const {
    OvCriticalSectionLocker guard(treeLock());
    return state_ == statePulsing;
}

bool OvProgressMonitorTask::hasChildren() const {
    OvCriticalSectionLocker guard(treeLock());
    return !children_.isEmpty();
}

OvVariant OvProgressMonitorTask::registrationSummaryGet(const OvString& path) const {
    OvCriticalSectionLocker guard(treeLock());
    return OvVariant(OvVariant::Collection{
        OvVariant(path), OvVariant(text_), OvVariant(state_), OvVariant(progressTextCompose()),
        state_ == statePulsing ? OvVariant() : OvVariant(completion_)});
}

OvProgressMonitorTask* OvProgressMonitorTask::taskOf(OvProgressMonitorTaskIntf* task) {
    // The task interface has no other implementation.
    return static_cast<OvProgressMonitorTask*>(task);
}

OvProgressMonitor* OvProgressMonitorTask::monitorOf(const OvProgressMonitorIntfPtr& monitor) {
    // The monitor interface has no other implementation.
    return static_cast<OvProgressMonitor*>(monitor.get());
}

OvProgressMonitorTask* OvProgressMonitorTask::parentTask() const {
    return taskOf(parent_.get());
}

std::vector<OvProgressMonitorTask*> OvProgressMonitorTask::childrenGet() const {
    std::vector<OvProgressMonitorTask*> children;
    const std::uint32_t count = children_.countGet();
    children.reserve(count);
    for (std::uint32_t index = 0; index < count; ++index) {
        children.push_back(
            static_cast<OvProgressMonitorTask*>(children_.valueGet(index).asPointer()));
    }
    return children;
}

OvVariant OvProgressMonitorTask::selfGet() const {
    auto* self = const_cast<OvProgressMonitorTask*>(this);
    return OvVariant(OvBaseIntfPtr(static_cast<OvBaseIntf*>(self), true, true));
}
