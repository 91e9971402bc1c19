#include "framework/events/OvProgressTextFormatter.h"

#include "framework/core/OvException.h"
#include "framework/events/OvProgressValue.h"
#include "framework/reflection/OvClassDescriptor.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvMethodKey.h"

void OvProgressTextFormatter::set(const OvVariant& formatter) {
    if (!OvProgressValue::present(formatter)) {
        formatter_ = formatter;
        return;
    }
    if (formatter.typeGet() != OvVariant::VAR_VARIANT_COLLECTION || formatter.countGet() != 2) {
        OvException::Throw(u"Could not set Progress text formatter");
    }
    const OvVariant& target = formatter.collectionItemsGet()[0];
    OvString className;
    OvBaseIntfPtr object;
    if (target.typeGet() == OvVariant::VAR_STRING) {
        className = target.asString();
    } else if (target.typeGet() == OvVariant::VAR_OBJECT) {
        object = target.asExistingObject();
    }
    if (className.empty() && object.isNull()) {
        OvException::Throw(
            u"Progress text formatter must be sttic service or reflected object instance");
    }
    const OvString method = formatter.collectionItemsGet()[1].asString();
    const bool isService = !className.empty();
    if (isService) {
        const OvClassDescriptor* service = OvClassRegistry::find(className, true);
        if (!service->hasClassMethod(OvMethodKey(1, method), true)) {
            OvException::Throw(u"There is no progress text formatter service '%s' with method "
                               u"'%s', taking 1 parameter",
                               className, method);
        }
    } else if (!target.hasMethod(method, 1)) {
        OvException::Throw(
            u"There is no method '%s', taking 1 parameter, declared in formatter object", method);
    }
    formatter_ = formatter;
    isService_ = isService;
}

bool OvProgressTextFormatter::isEmpty() const {
    return !OvProgressValue::present(formatter_);
}

OvString OvProgressTextFormatter::textGet(const OvVariant& task) const {
    const OvVariant& target = formatter_.collectionItemsGet()[0];
    const OvString method = formatter_.collectionItemsGet()[1].asString();
    const OvVariant text =
        isService_ ? OvClassRegistry::find(target.asString(), true)->classCall(method, task)
                   : target.call(method, task);
    return text.asString();
}
