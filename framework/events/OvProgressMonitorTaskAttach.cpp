// Attaching a task under a parent task or a monitor, and detaching it. A monitor registers
// every task of a tree under its path, so a move takes the whole subtree along.

#include "framework/core/OvException.h"
#include "framework/events/OvProgressMonitor.h"
#include "framework/events/OvProgressMonitorTask.h"
#include "framework/events/OvProgressValue.h"

void OvProgressMonitorTask::attachTo(const OvBaseIntfPtr& target) {
    OvCriticalSectionLocker guard(treeLock());
    // Counted across the detach, which may release the last other reference to the target.
    const OvBaseIntfPtr held(target.get(), true, true);
    detachUnlocked();
    const OvProgressMonitorTaskIntfPtr parent(held);
    const OvProgressMonitorIntfPtr monitor(held);
    try {
        if (!parent.isNull()) {
            parentAttach(*taskOf(parent.get()));
        } else if (!monitor.isNull()) {
            monitorAssign(monitor);
        }
    } catch (...) {
        // A failed attach leaves the task detached, no part of its subtree registered.
        detachUnlocked();
        throw;
    }
}

void OvProgressMonitorTask::detach() {
    OvCriticalSectionLocker guard(treeLock());
    detachUnlocked();
}

void OvProgressMonitorTask::attachToTarget(const OvVariant& target) {
    if (OvProgressValue::present(target)) {
        attachTo(target.asObject());
    }
}

void OvProgressMonitorTask::parentAttach(OvProgressMonitorTask& parent) {
    // Below itself the task would be its own ancestor, and the path walk would never end.
    if (subtreeHolds(&parent)) {
        OvException::Throw(u"Task '%s' could not be attached to itself or to its sub-task", id_);
    }
    parent.children_.itemAddOrValueSet(id_, OvVariant(static_cast<void*>(this)), true);
    // The link owns its parent, also when the caller's reference did not.
    parent_ = OvProgressMonitorTaskIntfPtr(&parent, true, true);
    monitorAssign(parent.monitor_);
}

void OvProgressMonitorTask::detachUnlocked() {
    monitorAssign(OvProgressMonitorIntfPtr());
    if (OvProgressMonitorTask* parent = parentTask()) {
        parent->children_.itemDelete(id_, false);
        parent_.reset();
    }
    pathStaleMark();
}

void OvProgressMonitorTask::monitorAssign(const OvProgressMonitorIntfPtr& monitor) {
    const OvString path = pathGet();
    if (OvProgressMonitor* current = monitorOf(monitor_)) {
        current->taskRemove(path);
        monitor_.reset();
    }
    if (OvProgressMonitor* next = monitorOf(monitor)) {
        next->taskAdd(*this);
        // The link owns its monitor, also when the caller's reference did not.
        monitor_ = OvProgressMonitorIntfPtr(next, true, true);
    }
    for (OvProgressMonitorTask* child : childrenGet()) {
        child->monitorAssign(monitor);
    }
}

bool OvProgressMonitorTask::subtreeHolds(const OvProgressMonitorTask* task) const {
    for (; task != nullptr; task = task->parentTask()) {
        if (task == this) {
            return true;
        }
    }
    return false;
}
