#include "framework/reflection/OvClassRegistry.h"

#include "framework/core/OvException.h"
#include "framework/reflection/OvNamedItems.h"

namespace {

// Built by the first registration, so it outlives every class descriptor.
OvNamedItems<const OvClassDescriptor*>& registryGet() {
    static OvNamedItems<const OvClassDescriptor*> registry{OvString()};
    return registry;
}

} // namespace

void OvClassRegistry::add(const OvString& name, const OvClassDescriptor* descriptor) {
    registryGet().itemAddOrValueSet(name, descriptor, true);
}

void OvClassRegistry::remove(const OvString& name) {
    registryGet().itemDelete(name);
}

const OvClassDescriptor* OvClassRegistry::find(const OvString& name, bool doThrow) {
    OvNamedItems<const OvClassDescriptor*>& registry = registryGet();
    const std::uint32_t index = registry.itemFind(name);
    if (index == registry.npos) {
        if (doThrow) {
            OvException::Throw(u"Class '%s' is not registered", name);
        }
        return nullptr;
    }
    return registry.valueGet(index);
}

OvStringArray OvClassRegistry::classNamesGet() {
    return registryGet().namesGet();
}
