// Membership, building collections, and calls on a held reflected object.

#include "framework/core/OvException.h"
#include "framework/reflection/OvMethodKey.h"
#include "framework/reflection/OvReflectedClassIntf.h"
#include "framework/reflection/OvVariant.h"

#include <utility>

OvIntfPtr<OvReflectedClassIntf> OvVariant::reflectedIntfGet(const OvVariant& value,
                                                            bool mustExist) {
    if (value.type_ != VAR_OBJECT) {
        if (mustExist) {
            OvException::ThrowNotObject();
        }
        return OvIntfPtr<OvReflectedClassIntf>();
    }
    OvIntfPtr<OvReflectedClassIntf> object(value.asObject());
    if (object.isNull() && mustExist) {
        OvException::ThrowNotReflected();
    }
    return object;
}

bool OvVariant::has(const OvVariant& item) const {
    if (item.type_ == VAR_STRING_COLLECTION || item.type_ == VAR_VARIANT_COLLECTION) {
        const std::int32_t count = item.countGet();
        for (std::int32_t i = 0; i < count; ++i) {
            if (!has(item.itemGet(OvVariant(i)))) {
                return false;
            }
        }
        return true;
    }
    if (isIndexed()) {
        const std::int32_t count = countGet();
        for (std::int32_t i = 0; i < count; ++i) {
            if (itemGet(OvVariant(i)) == item) {
                return true;
            }
        }
        return false;
    }
    if (type_ == VAR_OBJECT) {
        const OvIntfPtr<OvReflectedClassIntf> object = heldObjectGet(*this);
        if (object->hasMethod(OvMethodKey(1, OvString(u"has")))) {
            return object->call(OvString(u"has"), item).asBool();
        }
    }
    return item == *this;
}

OvVariant& OvVariant::itemAdd(const OvVariant& item, bool toFront) {
    // Any other payload is no vector to grow.
    if (type_ != VAR_VARIANT_COLLECTION) {
        OvException::ThrowNotSupportedForType(OvString(u"itemAdd"));
    }
    // Copied first: the item may be this very collection.
    OvVariant copy(item);
    if (toFront) {
        value_.items.insert(value_.items.begin(), std::move(copy));
    } else {
        value_.items.push_back(std::move(copy));
    }
    return *this;
}

bool OvVariant::isKindOf(const OvString& className) const {
    const OvIntfPtr<OvReflectedClassIntf> object = reflectedIntfGet(*this, false);
    return !object.isNull() && object->isKindOf(className);
}

bool OvVariant::hasMethod(const OvString& name, std::int32_t parameterCount) const {
    const OvIntfPtr<OvReflectedClassIntf> object = reflectedIntfGet(*this, false);
    return !object.isNull() &&
           object->hasMethod(OvMethodKey(static_cast<std::uint32_t>(parameterCount), name));
}

OvVariant OvVariant::call(const OvString& name, const OvVariant& argument) const {
    return reflectedIntfGet(*this, true)->call(name, argument);
}
