#pragma once
// The observation point of progress task trees, reflected as "OvProgressMonitor". Every task
// of a tree attached to it is registered under its path, and every change of a task, every
// registration and every removal is posted as an event of the category "progressMonitor-"
// followed by the monitor id, from whichever thread made the change:
//
//   0 text changed        [path, previous text, new text]
//   1 state changed       [path, state, progress text, completion or empty while pulsing]
//   2 completion changed  [path, progress text, completion]
//   3 task registered     [path, text, state, progress text, completion or empty]
//   4 task removed        path
//   5 no task left        empty
//
// The monitor knows its tasks by address only; they hold it by owning references, so it
// lives as long as any task registered in it.

#include "framework/core/OvCriticalSection.h"
#include "framework/core/OvString.h"
#include "framework/core/OvStringIndexedMap.h"
#include "framework/events/OvProgressMonitorIntf.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>

class OvProgressMonitorTask;

class OvProgressMonitor : public OvReflectedRc<OvProgressMonitor, OvProgressMonitorIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"OvProgressMonitor";

    // The id passes the task id check.
    explicit OvProgressMonitor(const OvString& id);

    static OvProgressMonitorIntfPtr create(const OvString& id);
    static const OvClassDescriptor& classInfoGetStatic();

    const OvString& eventCategoryGet() const override { return eventCategory_; }
    const OvString& idGet() const override { return id_; }
    void reset() override;
    void eventPost(std::uint32_t id, const OvVariant& payload) override;
    OvStringArray taskPathsGet() const override;
    OvBaseIntfPtr taskGet(const OvString& path) const override;

    // Registers the task under its path ("Item '%s' already exists" when taken) and posts 3.
    void taskAdd(OvProgressMonitorTask& task);
    // Removes the path (posting 4 when it was there), then posts 5 when no task is left.
    void taskRemove(const OvString& path);

private:
    static OvBaseIntfPtr reflectedCreate(const OvString& id);
    OvString idRead() const { return id_; }

    // Taken by reset, taskPathsGet and taskGet, always before the task tree's lock.
    mutable OvCriticalSection lock_;
    OvString id_;
    OvString eventCategory_;
    // Path to task address; changed under the map's own lock by the tasks' attaching.
    OvStringIndexedMap tasks_;
};
