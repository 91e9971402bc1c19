#include "framework/events/OvProgressMonitor.h"

#include "framework/core/OvLocale.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/events/OvProgressMonitorTask.h"
#include "framework/reflection/OvClassRegistration.h"

#include <algorithm>

namespace {

// Event ids that the monitor posts about its task map.
constexpr std::uint32_t taskRegisteredEvent = 3;
constexpr std::uint32_t taskRemovedEvent = 4;
constexpr std::uint32_t noTaskLeftEvent = 5;

OvProgressMonitorTask* taskAt(const OvVariant& entry) {
    return static_cast<OvProgressMonitorTask*>(entry.asPointer());
}

} // namespace

OvProgressMonitor::OvProgressMonitor(const OvString& id) : tasks_(OvString()) {
    OvProgressMonitorTask::idCheck(id);
    id_ = id;
    eventCategory_ = OvString(u"progressMonitor-") + id_;
}

OvProgressMonitorIntfPtr OvProgressMonitor::create(const OvString& id) {
    return ovCreate<OvProgressMonitorIntf, OvProgressMonitor>(id);
}

OvBaseIntfPtr OvProgressMonitor::reflectedCreate(const OvString& id) {
    return OvBaseIntfPtr(create(id));
}

// The tree lock is held while the map is read, so no task in it can be dying meanwhile: a
// task's final release waits for that lock, and the dying task leaves the map before the
// lock is free again.
void OvProgressMonitor::reset() {
    // Detaching the last task may release the last other reference to the monitor.
    const OvBaseIntfPtr self(static_cast<OvBaseIntf*>(this), true, true);
    OvCriticalSectionLocker guard(lock_);
    OvCriticalSectionLocker treeGuard(OvProgressMonitorTask::treeLock());
    while (!tasks_.isEmpty()) {
        taskAt(tasks_.valueGet(0))->detach();
    }
}

void OvProgressMonitor::eventPost(std::uint32_t id, const OvVariant& payload) {
    OvEventDispatcher::eventPost(eventCategory_, id, payload);
}

OvStringArray OvProgressMonitor::taskPathsGet() const {
    OvStringArray paths;
    {
        OvCriticalSectionLocker guard(lock_);
        paths = tasks_.namesGet();
    }
    std::sort(paths.begin(), paths.end(), [](const OvString& a, const OvString& b) {
        return OvString::compare(a, b, false, OvLocale::defaultGet()) < 0;
    });
    return paths;
}

OvBaseIntfPtr OvProgressMonitor::taskGet(const OvString& path) const {
    OvCriticalSectionLocker guard(lock_);
    OvCriticalSectionLocker treeGuard(OvProgressMonitorTask::treeLock());
    OvProgressMonitorTask* const task = taskAt(tasks_.valueGet(path));
    return OvBaseIntfPtr(static_cast<OvBaseIntf*>(task), true, true);
}

void OvProgressMonitor::taskAdd(OvProgressMonitorTask& task) {
    const OvString path = task.pathGet();
    // Built first: a failing progress text formatter must not leave the task in the map.
    const OvVariant summary = task.registrationSummaryGet(path);
    tasks_.itemAddOrValueSet(path, OvVariant(static_cast<void*>(&task)), true);
    eventPost(taskRegisteredEvent, summary);
}

void OvProgressMonitor::taskRemove(const OvString& path) {
    const std::uint32_t index = tasks_.itemFind(path);
    if (index != OvStringIndexedMap::npos) {
        tasks_.itemDelete(index);
        eventPost(taskRemovedEvent, OvVariant(path));
    }
    if (tasks_.isEmpty()) {
        eventPost(noTaskLeftEvent, OvVariant());
    }
}

const OvClassDescriptor& OvProgressMonitor::classInfoGetStatic() {
    using T = OvProgressMonitor;
    using Accessor = OvPropertyAccessor;
    static const OvClassRegistration registration(
        u"OvProgressMonitor", OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.interfaceMethod<0>(u"reset", OvProgressMonitorIntf::intfId,
                                 &OvProgressMonitorIntf::reset);
            r.classMethod<32037>(u"new", &T::reflectedCreate);
            r.property(u"id", OvString(), OvString(), OvVariant(), Accessor::reader<5>(&T::idRead),
                       Accessor::none(), OvVariant(), false);
            r.property(u"taskPaths", OvString(), OvString(), OvVariant(),
                       Accessor::reader<119>(&T::taskPathsGet), Accessor::none(), OvVariant(),
                       false);
        });
    return registration.classGet();
}
