#include "framework/reflection/OvAttributes.h"

#include "framework/core/OvException.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvLocale.h"

OvAttributes::OvAttributes(const OvString& ownerName) : items_(ownerName) {}

OvAttributesIntfPtr OvAttributes::create(const OvString& ownerName) {
    return ovCreate<OvAttributesIntf, OvAttributes>(ownerName);
}

OvString OvAttributes::classNameGet() const {
    if (items_.mapNameGet().empty()) {
        return OvString(ovTypeName);
    }
    return OvString::format(OvLocale::defaultGet(), u"OvAttributes of %s",
                            OvVariant(items_.mapNameGet()));
}

OvAttributesIntfPtr OvAttributes::clone() const {
    OvAttributesIntfPtr copy = create(items_.mapNameGet());
    static_cast<OvAttributes*>(copy.get())->items_ = items_;
    return copy;
}

const OvString& OvAttributes::ownerNameGet() const {
    return items_.mapNameGet();
}

void OvAttributes::clear() {
    items_.clear();
}

OvStringArray OvAttributes::attributeNamesGet() const {
    return items_.namesGet();
}

OvVariant OvAttributes::attributeGet(const OvString& name) const {
    return items_.valueGet(name);
}

OvVariant OvAttributes::attributeGet(const OvString& name, const OvVariant& defaultValue) const {
    const std::uint32_t index = items_.itemFind(name);
    return index == items_.npos ? defaultValue : items_.valueGet(index);
}

OvAttributesIntfPtr OvAttributes::attributeSet(const OvString& name, const OvVariant& value,
                                               bool addIfMissing) {
    if (hasAttribute(name)) {
        items_.valueSet(name, value);
    } else if (addIfMissing) {
        items_.itemAddOrValueSet(name, value, true);
    } else {
        OvException::Throw(u"Attribute '%s' does not exist in '%s'", name, items_.mapNameGet());
    }
    return selfGet();
}

bool OvAttributes::hasAttribute(const OvString& name) const {
    return items_.itemExists(name);
}

OvAttributesIntfPtr OvAttributes::attributeAdd(const OvString& name, const OvVariant& value) {
    items_.itemAddOrValueSet(name, value, true);
    return selfGet();
}

bool OvAttributes::isEmpty() const {
    return items_.isEmpty();
}

OvAttributesIntfPtr OvAttributes::selfGet() {
    return OvAttributesIntfPtr(static_cast<OvAttributesIntf*>(this), false, false);
}
