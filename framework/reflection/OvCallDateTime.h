#pragma once
// How date-time values cross reflected calls. The date-time library sits above reflection,
// so it installs its converters (OvDateTime's valueFromVariant and variantFromValue) when
// its class registers. Until then an argument is read as a count of milliseconds (an object
// is refused) and a result is stored as that count, VAR_INT64.

#include "framework/core/OvTypes.h"

class OvVariant;

namespace OvCallDateTime {

using ValueFromVariantFn = ovDT (*)(const OvVariant& value);
using VariantFromValueFn = OvVariant (*)(ovDT value);

// Installs both converters; null restores the built-in one.
void convertersSet(ValueFromVariantFn valueFromVariant, VariantFromValueFn variantFromValue);

ovDT valueFromVariant(const OvVariant& value);
OvVariant variantFromValue(ovDT value);

} // namespace OvCallDateTime
