#include "framework/core/OvThreadStateProxy.h"

#include "framework/core/OvThread.h"
#include "framework/reflection/OvClassRegistration.h"

const OvClassDescriptor& OvThreadStateProxy::classInfoGetStatic() {
    static const OvClassRegistration registration(
        u"OvThreadStateProxy", OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.method<65>(u"checkForStop", &OvThreadStateProxy::checkForStop);
        });
    return registration.classGet();
}

bool OvThreadStateProxy::checkForStop(std::uint32_t milliseconds) {
    return thread_.checkForStop(milliseconds);
}
