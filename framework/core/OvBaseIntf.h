#pragma once
// Root interface of every framework object: interface lookup, class name, manual counting.

#include "framework/core/OvIntfId.h"
#include "framework/core/OvString.h"

#include <cstdint>

class OvBaseIntf {
public:
    static constexpr OvIntfId intfId{0x61233F3D, 0x2A86471D, 0xB73DAE05, 0x51A4E46C};

    // The object's sub-object for the interface, or null; takes one reference when asked.
    virtual void* requestIntf(const OvIntfId& id, bool takeReference) = 0;
    virtual OvString typeNameGet() const = 0;
    virtual OvString classNameGet() const = 0;
    virtual bool typeIs(const OvString& name) const = 0;
    virtual std::int32_t incRef() = 0;
    virtual std::int32_t decRef() = 0;
    virtual std::int32_t refCountGet() const = 0;
    virtual void destroy() = 0;
    virtual ~OvBaseIntf() = default;
};

// Declares the interface id of an interface class.
#define OV_INTF_ID(w1, w2, w3, w4)                                                                 \
    static constexpr OvIntfId intfId {                                                             \
        w1, w2, w3, w4                                                                             \
    }
