#pragma once
// The face of a progress task: one node of a progress tree, with its id, text, range and
// position, state and completion, and its place under a parent task or a monitor.

#include "framework/core/OvBaseIntf.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvString.h"

#include <cstdint>

class OvVariant;

class OvProgressMonitorTaskIntf : public virtual OvBaseIntf {
public:
    OV_INTF_ID(0xC9D5F372, 0x2EDF4904, 0x928FE50A, 0xC4306020);

    // Task states.
    static constexpr std::uint32_t statePulsing = 0;
    static constexpr std::uint32_t stateRanged = 1;
    static constexpr std::uint32_t stateEnded = 2;

    // The monitor or the parent task; empty when orphaned or a root.
    virtual OvBaseIntfPtr monitorGet() const = 0;
    virtual OvBaseIntfPtr parentGet() const = 0;
    // Empty, [class name, class method name] or [reflected object, method name]; the method
    // takes the task and returns its progress text.
    virtual void progressTextFormatterSet(const OvVariant& formatter) = 0;
    virtual const OvString& idGet() const = 0;
    // No monitor, also when the task has a parent in a tree under no monitor.
    virtual bool isOrphaned() const = 0;
    virtual bool isComplete() const = 0;
    virtual bool isPulsing() const = 0;
    virtual bool hasChildren() const = 0;
    // The ids from the root task down to this one, each preceded by "/".
    virtual OvString pathGet() const = 0;
    virtual OvString textGet() const = 0;
    virtual void textSet(const OvString& text) = 0;
    virtual OvString progressTextGet() const = 0;
    // Range and position; a task with sub-tasks refuses them.
    virtual OvVariant rangeGet() const = 0;
    virtual void rangeSet(const OvVariant& range) = 0;
    virtual OvVariant positionGet() const = 0;
    virtual void positionSet(const OvVariant& position) = 0;
    virtual void initialize(const OvString& text, const OvVariant& range,
                            const OvVariant& position) = 0;
    virtual void pulse(const OvString& text) = 0;
    // Empty while pulsing, else a double from 0.0 to 1.0.
    virtual OvVariant completionGet() const = 0;
    virtual void end(const OvString& text) = 0;
    // Detaches the task, then attaches it under the task or monitor given; anything else
    // leaves it detached.
    virtual void attachTo(const OvBaseIntfPtr& target) = 0;
    virtual void detach() = 0;
};

using OvProgressMonitorTaskIntfPtr = OvIntfPtr<OvProgressMonitorTaskIntf>;
