#include "framework/comm/OvBreakerIntf.h"

#include "framework/reflection/OvReflectedClassIntf.h"
#include "framework/reflection/OvVariant.h"

bool ovBreakerIsBreaking(const OvBaseIntfPtr& breaker) {
    if (breaker.isNull()) {
        return false;
    }
    const OvBreakerIntfPtr typed(breaker);
    if (!typed.isNull()) {
        return typed->isBreaking();
    }
    const OvReflectedClassIntfPtr reflected(breaker);
    if (!reflected.isNull()) {
        static const OvString name = OvString::hashed(u"isBreaking");
        return reflected->call(name).asBool();
    }
    return false;
}
