#include "framework/reflection/OvCallDateTime.h"

#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"
#include "framework/reflection/OvVariant.h"

#include <atomic>

namespace OvCallDateTime {
namespace {

ovDT countFromVariant(const OvVariant& value) {
    if (value.typeGet() == OvVariant::VAR_OBJECT) {
        if (value.asPointer() == nullptr) {
            OvException::ThrowNoValue();
        }
        OvException::Throw(u"Could not convert variant to ovDT value");
    }
    return value.asLLong(OvLocale::defaultGet());
}

OvVariant countToVariant(ovDT value) {
    return OvVariant().simpleValueSet(static_cast<std::uint64_t>(value), OvVariant::VAR_INT64);
}

std::atomic<ValueFromVariantFn> fromVariant{&countFromVariant};
std::atomic<VariantFromValueFn> toVariant{&countToVariant};

} // namespace

void convertersSet(ValueFromVariantFn valueFromVariant, VariantFromValueFn variantFromValue) {
    fromVariant = valueFromVariant != nullptr ? valueFromVariant : &countFromVariant;
    toVariant = variantFromValue != nullptr ? variantFromValue : &countToVariant;
}

ovDT valueFromVariant(const OvVariant& value) {
    return fromVariant.load()(value);
}

OvVariant variantFromValue(ovDT value) {
    return toVariant.load()(value);
}

} // namespace OvCallDateTime
