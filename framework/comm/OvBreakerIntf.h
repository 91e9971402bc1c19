#pragma once
// A cancellation source: true from isBreaking asks a running transfer or wait to stop.
// Callers supply any framework object: one with this interface, or a reflected object
// whose method "isBreaking" takes no argument and answers a value read as bool.

#include "framework/core/OvBaseIntf.h"
#include "framework/core/OvIntfPtr.h"

class OvBreakerIntf;

using OvBreakerIntfPtr = OvIntfPtr<OvBreakerIntf>;

class OvBreakerIntf : public virtual OvBaseIntf {
public:
    OV_INTF_ID(0x377F1490, 0x6CC9485B, 0x85D53F47, 0xBE758A56);

    virtual bool isBreaking() = 0;
};

// Asks the source afresh: its interface when it has one, else its reflected "isBreaking";
// false for an empty source or an object with neither. Exceptions of the call pass.
bool ovBreakerIsBreaking(const OvBaseIntfPtr& breaker);
