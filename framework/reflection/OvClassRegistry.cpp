#include "framework/reflection/OvClassRegistry.h"

#include "framework/core/OvException.h"
#include "framework/core/OvStringIndexedMap.h"

namespace {

// Built by the first registration, so it outlives every class descriptor. Each value is a
// VAR_POINTER to the descriptor, which the registry does not own.
OvStringIndexedMap& registryGet() {
    static OvStringIndexedMap registry{OvString()};
    return registry;
}

} // namespace

void OvClassRegistry::add(const OvString& name, const OvClassDescriptor* descriptor) {
    registryGet().itemAddOrValueSet(name, OvVariant(const_cast<OvClassDescriptor*>(descriptor)),
                                    true);
}

void OvClassRegistry::remove(const OvString& name) {
    registryGet().itemDelete(name, false);
}

const OvClassDescriptor* OvClassRegistry::find(const OvString& name, bool doThrow) {
    OvStringIndexedMap& registry = registryGet();
    const std::uint32_t index = registry.itemFind(name);
    if (index == OvStringIndexedMap::npos) {
        if (doThrow) {
            OvException::Throw(u"Class '%s' is not registered", name);
        }
        return nullptr;
    }
    return static_cast<const OvClassDescriptor*>(registry.valueGet(index).asPointer());
}

OvStringArray OvClassRegistry::classNamesGet() {
    return registryGet().namesGet();
}
