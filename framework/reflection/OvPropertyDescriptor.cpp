#include "framework/reflection/OvPropertyDescriptor.h"

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"
#include "framework/reflection/OvAttributes.h"
#include "framework/reflection/OvClassDescriptor.h"
#include "framework/reflection/OvVariant.h"

namespace {

const OvString& defaultName() {
    static const OvString name = OvString::hashed(u"default");
    return name;
}
const OvString& labelName() {
    static const OvString name = OvString::hashed(u"label");
    return name;
}
const OvString& helpName() {
    static const OvString name = OvString::hashed(u"help");
    return name;
}
const OvString& restrictionName() {
    static const OvString name = OvString::hashed(u"restriction");
    return name;
}
const OvString& persistentName() {
    static const OvString name = OvString::hashed(u"persistent");
    return name;
}

// Neither VAR_EMPTY nor an object reference without an object.
bool isPresent(const OvVariant& value) {
    return value.typeGet() != OvVariant::VAR_EMPTY &&
           !(value.typeGet() == OvVariant::VAR_OBJECT && value.asPointer() == nullptr);
}

} // namespace

OvPropertyDescriptor::OvPropertyDescriptor(OvClassDescriptor& owner, const OvString& name,
                                           const OvString& label, const OvString& description,
                                           const OvVariant& defaultValue, OvPropertyAccessor reader,
                                           OvPropertyAccessor writer, const OvVariant& restriction,
                                           bool persistent)
    : owner_(&owner), name_(name), attributes_(OvAttributes::create(name)),
      reader_(std::move(reader)), writer_(std::move(writer)) {
    name_.hashGet();
    const bool hasRestrictionValue = isPresent(restriction);
    if (isPresent(defaultValue)) {
        if (hasRestrictionValue && !restriction.has(defaultValue)) {
            OvException::Throw(u"Property '%s' value does not comply with restriction", name_);
        }
        attributes_->attributeAdd(defaultName(), defaultValue);
    }
    if (!label.empty()) {
        attributes_->attributeAdd(labelName(), OvVariant(label));
    }
    if (!description.empty()) {
        attributes_->attributeAdd(helpName(), OvVariant(description));
    }
    if (hasRestrictionValue) {
        attributes_->attributeAdd(restrictionName(), restriction);
    }
    if (persistent && canRead() && canWrite()) {
        attributes_->attributeAdd(persistentName(), OvVariant());
    }
    owner.propertyAppend(this);
}

OvPropertyDescriptor::~OvPropertyDescriptor() = default;

OvAttributesIntfPtr OvPropertyDescriptor::attributesGet() const {
    return attributes_;
}

OvVariant OvPropertyDescriptor::valueGet(const OvBaseIntf* object) const {
    if (object == nullptr) {
        OvException::Throw(u"Cannot get property without an object");
    }
    if (!canRead()) {
        return OvVariant();
    }
    // Readers are const member functions; the binding keeps them so.
    return reader_.function(const_cast<OvBaseIntf*>(object), nullptr);
}

void OvPropertyDescriptor::valueSet(OvBaseIntf* object, const OvVariant& value) const {
    if (object == nullptr) {
        OvException::Throw(u"Cannot set property without an object");
    }
    if (canWrite()) {
        writer_.function(object, &value);
    }
}

bool OvPropertyDescriptor::restrictionCheck(const OvVariant& value, bool doThrow) const {
    if (!hasRestriction() || restrictionGet().has(value)) {
        return true;
    }
    if (doThrow) {
        OvException::Throw(u"Property '%s' value does not comply with restriction", name_);
    }
    return false;
}

bool OvPropertyDescriptor::attributePresent(const OvString& attribute) const {
    return attributesGet()->hasAttribute(attribute);
}

bool OvPropertyDescriptor::isPersistent() const {
    return canRead() && canWrite() && attributePresent(persistentName());
}

bool OvPropertyDescriptor::hasDefault() const {
    return attributePresent(defaultName());
}

OvVariant OvPropertyDescriptor::defaultGet() const {
    return attributes_.get()->attributeGet(defaultName());
}

void OvPropertyDescriptor::defaultReset(OvBaseIntf* object) const {
    if (!hasDefault()) {
        OvException::Throw(u"Property '%s.%s' does not have default value", owner_->nameGet(),
                           name_);
    }
    valueSet(object, defaultGet());
}

bool OvPropertyDescriptor::hasRestriction() const {
    return attributePresent(restrictionName());
}

OvVariant OvPropertyDescriptor::restrictionGet() const {
    return attributes_.get()->attributeGet(restrictionName());
}

OvString OvPropertyDescriptor::translatedAttributeGet(const OvString& attribute,
                                                      const char16_t* prefix) const {
    const OvVariant text = attributesGet()->attributeGet(attribute, OvVariant::nullGet());
    if (!isPresent(text)) {
        return name_;
    }
    return OvString(prefix) + OvCoreHooks::translate(text.asString(OvLocale::defaultGet()));
}

OvString OvPropertyDescriptor::labelGet() const {
    return translatedAttributeGet(labelName(), u"");
}

OvString OvPropertyDescriptor::descriptionGet() const {
    return translatedAttributeGet(helpName(), u"\n");
}
