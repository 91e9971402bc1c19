#pragma once
// The face of a progress monitor: the observation point of a tree of progress tasks, which
// posts every change of its tasks as an event of its own category.

#include "framework/core/OvBaseIntf.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvString.h"

#include <cstdint>

class OvVariant;

class OvProgressMonitorIntf : public virtual OvBaseIntf {
public:
    OV_INTF_ID(0x99860C17, 0x23CE478A, 0xBC91CCE4, 0xB706483D);

    // "progressMonitor-" followed by the id.
    virtual const OvString& eventCategoryGet() const = 0;
    virtual const OvString& idGet() const = 0;
    // Detaches every registered task, whole trees one after the other.
    virtual void reset() = 0;
    // Posts an event of the monitor's category.
    virtual void eventPost(std::uint32_t id, const OvVariant& payload) = 0;
    // The paths of the registered tasks, sorted unit by unit.
    virtual OvStringArray taskPathsGet() const = 0;
    // The task registered under the path, in an owning pointer; "Item '%s' does not exist"
    // when there is none.
    virtual OvBaseIntfPtr taskGet(const OvString& path) const = 0;
};

using OvProgressMonitorIntfPtr = OvIntfPtr<OvProgressMonitorIntf>;
