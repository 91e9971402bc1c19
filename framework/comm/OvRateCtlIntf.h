#pragma once
// The rate-control interface of channels: the supported bit rates, the default and the
// current one, and the switch to another.

#include "framework/core/OvBaseIntf.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvTypes.h"

class OvVariant;
class OvRateCtlIntf;

using OvRateCtlIntfPtr = OvIntfPtr<OvRateCtlIntf>;

class OvRateCtlIntf : public virtual OvBaseIntf {
public:
    OV_INTF_ID(0xD630E44E, 0x04F14F24, 0x917F950D, 0xDA53560E);

    virtual bool isRateSupported(ovU32 rate) const = 0;
    // A collection of the supported rates in ascending order.
    virtual OvVariant supportedRatesGet() const = 0;
    virtual ovU32 defaultRateGet() const = 0;
    virtual ovU32 rateGet() const = 0;
    // Stores the rate, closing and reopening a held port; false when it could not.
    virtual bool rateSet(ovU32 rate) = 0;
};
