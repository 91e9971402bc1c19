#pragma once
// The face of an event that the dispatcher and the subscribers see: what was posted, when, and
// the consumed bit that stops its delivery.

#include "framework/core/OvBaseIntf.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvString.h"

#include <cstdint>

class OvDateTime;
class OvVariant;

class OvEventIntf : public virtual OvBaseIntf {
public:
    OV_INTF_ID(0xDCE08408, 0x15314CD7, 0xA0755C21, 0x6A0185E9);

    // Bit 0 of the flags word: a subscriber consumed the event.
    static constexpr std::uint32_t consumedFlag = 1;

    // The local date and time at which the event was posted.
    virtual const OvDateTime& timestampGet() const = 0;
    // The poster's category, "generic" when it gave none.
    virtual const OvString& categoryGet() const = 0;
    virtual std::uint32_t idGet() const = 0;
    virtual std::uint32_t flagsGet() const = 0;
    // Replaces the whole word, the consumed bit included.
    virtual void flagsSet(std::uint32_t flags) = 0;
    // Sets the consumed bit and keeps the others.
    virtual void consume() = 0;
    // A copy taken under the event's lock, so a concurrent payloadSet cannot tear it.
    virtual OvVariant payloadGet() const = 0;
    virtual void payloadSet(const OvVariant& payload) = 0;
};

using OvEventIntfPtr = OvIntfPtr<OvEventIntf>;
