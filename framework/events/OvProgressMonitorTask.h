#pragma once
// One node of a progress tree, reflected as "OvProgressMonitorTask" and made only through its
// class method "new". A task has an id, a descriptive text, an optional range with a position
// in it, a state (pulsing, ranged, ended), the completion it last published, sub-tasks keyed
// by id, a parent task and the monitor it reports to. While it is under a monitor, each change
// of its text, state or completion is posted as an event of the monitor's category.
//
// Tree links: a task holds its parent and its monitor by owning references; a parent knows
// its sub-tasks and a monitor its tasks only by address, and a task leaves both before it
// dies. Every task works under one re-entrant lock shared by all progress tasks (treeLock):
// a change climbs from a task to its ancestors while completion and attaching walk down to
// the sub-tasks, and per-task locks taken in both directions could deadlock.

#include "framework/core/OvCriticalSection.h"
#include "framework/core/OvString.h"
#include "framework/core/OvStringIndexedMap.h"
#include "framework/events/OvProgressMonitorIntf.h"
#include "framework/events/OvProgressMonitorTaskIntf.h"
#include "framework/events/OvProgressTextFormatter.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>
#include <vector>

class OvProgressMonitor;

class OvProgressMonitorTask
    : public OvReflectedRc<OvProgressMonitorTask, OvProgressMonitorTaskIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"OvProgressMonitorTask";

    // Pulsing unless both range and position have a value; orphaned until attached.
    OvProgressMonitorTask(const OvString& id, const OvString& text, const OvVariant& range,
                          const OvVariant& position);
    ~OvProgressMonitorTask() override;

    static OvProgressMonitorTaskIntfPtr create(const OvString& id, const OvString& text,
                                               const OvVariant& range, const OvVariant& position);
    static const OvClassDescriptor& classInfoGetStatic();

    // Refuses an empty id and one that holds a character that a file name may not hold.
    static void idCheck(const OvString& id);
    // Accepts nothing, a number (0 to it), an OvRange with numeric bounds, or a collection of
    // two numbers in either order.
    static void rangeCheck(const OvVariant& range);

    // The lock of every progress task.
    static OvCriticalSection& treeLock();

    // The final release and the destruction it starts run under the tree lock, so whoever
    // holds that lock finds every task of a tree or a monitor alive and counted.
    std::int32_t decRef() override;

    OvBaseIntfPtr monitorGet() const override;
    OvBaseIntfPtr parentGet() const override;
    void progressTextFormatterSet(const OvVariant& formatter) override;
    const OvString& idGet() const override { return id_; }
    bool isOrphaned() const override;
    bool isComplete() const override;
    bool isPulsing() const override;
    bool hasChildren() const override;
    OvString pathGet() const override;
    OvString textGet() const override;
    void textSet(const OvString& text) override;
    OvString progressTextGet() const override;
    OvVariant rangeGet() const override;
    void rangeSet(const OvVariant& range) override;
    OvVariant positionGet() const override;
    void positionSet(const OvVariant& position) override;
    void initialize(const OvString& text, const OvVariant& range,
                    const OvVariant& position) override;
    void pulse(const OvString& text) override;
    OvVariant completionGet() const override;
    void end(const OvString& text) override;
    void attachTo(const OvBaseIntfPtr& target) override;
    void detach() override;

    // What a monitor posts when it registers the task under the path:
    // [path, text, state, progress text, completion or empty while pulsing].
    OvVariant registrationSummaryGet(const OvString& path) const;

private:
    // The reflected class methods "new".
    static OvBaseIntfPtr reflectedCreate(const OvString& id);
    static OvBaseIntfPtr reflectedCreate(const OvString& id, const OvString& text);
    static OvBaseIntfPtr reflectedCreate(const OvString& id, const OvString& text,
                                         const OvVariant& range, const OvVariant& position);
    // The reflected "attachTo": an empty target or a null object changes nothing.
    void attachToTarget(const OvVariant& target);
    OvString idRead() const { return id_; }

    // The rest runs with the tree lock held.
    static OvProgressMonitorTask* taskOf(OvProgressMonitorTaskIntf* task);
    static OvProgressMonitor* monitorOf(const OvProgressMonitorIntfPtr& monitor);
    OvProgressMonitorTask* parentTask() const;
    std::vector<OvProgressMonitorTask*> childrenGet() const;
    // A strong reference to the task, as a formatter receives it.
    OvVariant selfGet() const;

    // Refuses the operation when the task has sub-tasks.
    void leafCheck(const char16_t* refusal) const;
    void textUpdate(const OvString& text);
    void stateSet(std::uint32_t state);
    void childStateChanged(std::uint32_t childState);
    void stateEventPost() const;
    void completionEventPost() const;
    // Hands an event to the monitor; nothing is built without one.
    template <class Payload> void monitorPost(std::uint32_t id, Payload payload) const;
    // After range or position changed: the state and completion they now give.
    void rangeRefresh();
    // The completion of a ranged task: its own, or the mean of its sub-tasks'.
    double rangedCompletion() const;
    double completionCompute() const;
    OvString progressTextCompose() const;

    void detachUnlocked();
    void parentAttach(OvProgressMonitorTask& parent);
    // Moves the task and its sub-tasks from their monitor to the given one (or none).
    void monitorAssign(const OvProgressMonitorIntfPtr& monitor);
    // Whether the task is this one or lies below it.
    bool subtreeHolds(const OvProgressMonitorTask* task) const;
    void pathStaleMark();

    OvProgressMonitorIntfPtr monitor_;
    OvProgressMonitorTaskIntfPtr parent_;
    std::uint32_t state_ = stateRanged;
    mutable bool pathStale_ = true;
    mutable OvString path_;
    double completion_ = 0.0;
    OvString id_;
    OvString text_;
    OvVariant position_;
    OvVariant range_;
    OvStringIndexedMap children_;
    OvProgressTextFormatter formatter_;
};
