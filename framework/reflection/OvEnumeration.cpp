#include "framework/reflection/OvEnumeration.h"

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"
#include "framework/reflection/OvAttributes.h"

namespace {

// Each item holds [value, label]; an empty label is stored as VAR_EMPTY.
constexpr std::int32_t valueElement = 0;
constexpr std::int32_t labelElement = 1;

OvVariant elementOf(const OvVariant& item, std::int32_t element) {
    return item.itemGet(OvVariant(element));
}

} // namespace

OvEnumeration::OvEnumeration(const OvString& name)
    : attributes_(OvAttributes::create(name)), items_(name) {}

OvEnumeration::~OvEnumeration() = default;

const OvClassDescriptor& OvEnumeration::classInfoGetStatic() {
    using E = OvEnumeration;
    static const OvClassRegistration registration(
        u"OvEnumeration", OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.method<167>(u"itemAdd", &E::itemAdd, u"Append item to enumeration");
            r.method<3>(u"countGet", &E::countGet, u"Return enumeration items count");
            r.method<19>(u"itemGet", &E::itemGet, u"Return enumeration items value by its index");
            r.method<120>(u"valueGet", &E::valueGet,
                          u"Return enumeration value by its symbolic name");
            r.method<35>(u"valueExists", &E::valueExists,
                         u"Return true if enumeration contains value");
            r.method<126>(u"valueIndexGet", &E::valueIndexGet,
                          u"Return enumeration index of the value");
            r.method<125>(u"valueSymbolGet", &E::valueSymbolGet,
                          u"Return enumeration symbolic name by its value");
            r.method<121>(u"symbolLabelGet", &E::symbolLabelGet,
                          u"Return enumeration value label by its symbolic name");
            r.method<125>(u"valueLabelGet", &E::valueLabelGet,
                          u"Return enumeration value label by its value");
            r.method<25>(u"hasSymbol", &E::hasSymbol,
                         u"Return true is enumeration contains symbol member");
            r.property(u"symbols", OvString(), u"Return all enum item names", OvVariant(),
                       OvPropertyAccessor::reader<119>(&E::symbolsGet), OvPropertyAccessor::none(),
                       OvVariant(), false);
            r.property(u"values", OvString(), u"Return all enum item values", OvVariant(),
                       OvPropertyAccessor::reader<17>(&E::valuesGet), OvPropertyAccessor::none(),
                       OvVariant(), false);
            r.property(u"labels", OvString(), u"Return all enum item labels", OvVariant(),
                       OvPropertyAccessor::reader<119>(&E::labelsGet), OvPropertyAccessor::none(),
                       OvVariant(), false);
        });
    return registration.classGet();
}

OvString OvEnumeration::classNameGet() const {
    return items_.mapNameGet();
}

void OvEnumeration::itemAdd(const OvString& symbol, const OvVariant& value, const OvString& label) {
    OvVariant item(OvVariant::VAR_VARIANT_COLLECTION);
    item.itemAdd(value);
    item.itemAdd(label.empty() ? OvVariant() : OvVariant(label));
    items_.itemAddOrValueSet(symbol, item, true);
}

std::int32_t OvEnumeration::countGet() const {
    return static_cast<std::int32_t>(items_.countGet());
}

OvVariant OvEnumeration::itemGet(std::int32_t index) const {
    return elementOf(items_.valueGet(static_cast<std::uint32_t>(index)), valueElement);
}

std::uint32_t OvEnumeration::valueIndexFind(const OvVariant& value) const {
    // The count is read again at every step: items may be appended meanwhile.
    for (std::uint32_t i = 0; i < items_.countGet(); ++i) {
        if (value == elementOf(items_.valueGet(i), valueElement)) {
            return i;
        }
    }
    return OvStringIndexedMap::npos;
}

bool OvEnumeration::valueExists(const OvVariant& value) const {
    return valueIndexFind(value) != OvStringIndexedMap::npos;
}

OvVariant OvEnumeration::valueGet(const OvString& symbol) const {
    return elementOf(items_.valueGet(symbol), valueElement);
}

std::uint32_t OvEnumeration::valueIndexGet(const OvVariant& value) const {
    const std::uint32_t index = valueIndexFind(value);
    if (index == OvStringIndexedMap::npos) {
        OvException::Throw(u"Could not find value index in enumeration '%s'", items_.mapNameGet());
    }
    return index;
}

OvString OvEnumeration::valueSymbolGet(const OvVariant& value) const {
    return items_.nameGet(valueIndexGet(value));
}

OvString OvEnumeration::valueLabelGet(const OvVariant& value) const {
    return itemLabelGet(valueIndexGet(value));
}

OvString OvEnumeration::labelOf(const OvVariant& label, const OvString& symbol) const {
    if (label.typeGet() == OvVariant::VAR_EMPTY) {
        return symbol;
    }
    return OvCoreHooks::translate(label.asString(OvLocale::defaultGet()));
}

OvString OvEnumeration::itemLabelGet(std::uint32_t index) const {
    return labelOf(elementOf(items_.valueGet(index), labelElement), items_.nameGet(index));
}

OvString OvEnumeration::symbolLabelGet(const OvString& symbol) const {
    return labelOf(elementOf(items_.valueGet(symbol), labelElement), symbol);
}

bool OvEnumeration::hasSymbol(const OvString& symbol) const {
    return items_.itemExists(symbol);
}

OvStringArray OvEnumeration::symbolsGet() const {
    return items_.namesGet();
}

OvStringArray OvEnumeration::labelsGet() const {
    OvStringArray labels;
    labels.reserve(items_.countGet());
    for (std::uint32_t i = 0; i < items_.countGet(); ++i) {
        labels.push_back(itemLabelGet(i));
    }
    return labels;
}

OvVariant OvEnumeration::valuesGet() const {
    OvVariant values(OvVariant::VAR_VARIANT_COLLECTION);
    for (std::uint32_t i = 0; i < items_.countGet(); ++i) {
        values.itemAdd(elementOf(items_.valueGet(i), valueElement));
    }
    return values;
}

void OvEnumeration::attributesSet(const OvAttributesIntfPtr& attributes) {
    if (attributes.isNull()) {
        OvException::Throw(u"Enumeration '%s' cannot be left without attributes",
                           items_.mapNameGet());
    }
    attributes_ = attributes;
}

void OvEnumeration::attributeAdd(const OvString& name, const OvVariant& value) {
    attributes_->attributeAdd(name, value);
}

bool OvEnumeration::hasAttribute(const OvString& name) const {
    return attributes_->hasAttribute(name);
}

OvStringArray OvEnumeration::attributeNamesGet() const {
    return attributes_->attributeNamesGet();
}

OvVariant OvEnumeration::attributeGet(const OvString& name) const {
    return attributes_->attributeGet(name);
}
