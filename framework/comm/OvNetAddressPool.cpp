#include "framework/comm/OvNetAddressPool.h"

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/reflection/OvClassRegistration.h"

#include <iterator>

namespace {

// 255 is the address an RPC master uses by default, never handed out.
constexpr ovU32 assignableLast = 254;

} // namespace

OvNetAddressPool::OvNetAddressPool() {
    initialize();
}

OvBaseIntfPtr OvNetAddressPool::create() {
    return ovCreate<OvBaseIntf, OvNetAddressPool>();
}

void OvNetAddressPool::initialize() {
    free_.clear();
    for (ovU32 address = 0; address <= assignableLast; ++address) {
        free_.insert(free_.end(), address);
    }
}

ovU32 OvNetAddressPool::peek() const {
    return peekAt(0);
}

ovU32 OvNetAddressPool::peekAt(ovU32 rank) const {
    if (rank >= free_.size()) {
        OvException::Throw(
            OvCoreHooks::translate(u"Address pool index %d is out of bounds").c_str(), rank);
    }
    return *std::next(free_.begin(), rank);
}

ovU32 OvNetAddressPool::acquire() {
    return acquireAt(0);
}

ovU32 OvNetAddressPool::acquireAt(ovU32 rank) {
    const ovU32 address = peekAt(rank);
    lease(address);
    return address;
}

void OvNetAddressPool::lease(ovU32 address) {
    free_.erase(address);
}

void OvNetAddressPool::release(ovU32 address) {
    free_.insert(address);
}

bool OvNetAddressPool::isEmpty() const {
    return free_.empty();
}

ovU32 OvNetAddressPool::countGet() const {
    return static_cast<ovU32>(free_.size());
}

const OvClassDescriptor& OvNetAddressPool::classInfoGetStatic() {
    using Intf = OvNetAddressPoolIntf;
    static const OvClassRegistration registration(
        ovTypeName, OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            const OvVariant none;
            const OvIntfId& intf = Intf::intfId;
            r.property(u"empty", OvString(), OvString(), none,
                       OvPropertyAccessor::reader<2>(&OvNetAddressPool::isEmpty),
                       OvPropertyAccessor::none(), none, false);
            r.property(u"count", OvString(), OvString(), none,
                       OvPropertyAccessor::reader<31>(&OvNetAddressPool::countGet),
                       OvPropertyAccessor::none(), none, false);
            r.interfaceMethod<0>(u"initialize", intf, &Intf::initialize);
            r.interfaceMethod<31>(u"peek", intf, &Intf::peek);
            r.interfaceMethod<118>(u"peekAt", intf, &Intf::peekAt);
            r.interfaceMethod<28>(u"acquire", intf, &Intf::acquire);
            r.interfaceMethod<213>(u"acquireAt", intf, &Intf::acquireAt);
            r.interfaceMethod<30>(u"lease", intf, &Intf::lease);
            r.interfaceMethod<30>(u"release", intf, &Intf::release);
            r.classMethod<32002>(u"new", &OvNetAddressPool::create);
        });
    return registration.classGet();
}
