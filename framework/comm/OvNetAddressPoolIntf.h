#pragma once
// A set of free device addresses: the lowest free one or the one of a given rank (its place
// in ascending order, from 0) is handed out, a given one taken, any one given back.

#include "framework/core/OvBaseIntf.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvTypes.h"

class OvNetAddressPoolIntf;

using OvNetAddressPoolIntfPtr = OvIntfPtr<OvNetAddressPoolIntf>;

class OvNetAddressPoolIntf : public virtual OvBaseIntf {
public:
    OV_INTF_ID(0x36974FAC, 0xCF5D4F69, 0x85D2EFD8, 0x8E6EBA15);

    // Exactly the addresses 0..254 free again.
    virtual void initialize() = 0;
    // The lowest free address, left free.
    virtual ovU32 peek() const = 0;
    // The free address of that rank, left free; throws when rank >= countGet().
    virtual ovU32 peekAt(ovU32 rank) const = 0;
    // The lowest free address, taken.
    virtual ovU32 acquire() = 0;
    // The free address of that rank, taken; a failing rank takes nothing.
    virtual ovU32 acquireAt(ovU32 rank) = 0;
    // Takes the address when it is free; otherwise nothing happens.
    virtual void lease(ovU32 address) = 0;
    // Frees any address, one from outside 0..254 too.
    virtual void release(ovU32 address) = 0;
    virtual bool isEmpty() const = 0;
    virtual ovU32 countGet() const = 0;
};
