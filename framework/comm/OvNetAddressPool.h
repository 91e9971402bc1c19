#pragma once
// The reflected device address pool: created by class name ("new") and called by name. It
// starts with the addresses 0..254, every one-byte device address but the default 255. It
// has no lock: a client that shares one pool between threads serialises the calls.

#include "framework/comm/OvNetAddressPoolIntf.h"
#include "framework/reflection/OvReflectedImpl.h"

#include <set>

class OvNetAddressPool : public OvReflectedRc<OvNetAddressPool, OvNetAddressPoolIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"OvNetAddressPool";

    static const OvClassDescriptor& classInfoGetStatic();

    OvNetAddressPool();

    void initialize() override;
    ovU32 peek() const override;
    ovU32 peekAt(ovU32 rank) const override;
    ovU32 acquire() override;
    ovU32 acquireAt(ovU32 rank) override;
    void lease(ovU32 address) override;
    void release(ovU32 address) override;
    bool isEmpty() const override;
    ovU32 countGet() const override;

private:
    // The reflected class method "new".
    static OvBaseIntfPtr create();

    std::set<ovU32> free_;
};
