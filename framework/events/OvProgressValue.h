#pragma once
// Tests of the variants that progress tasks keep: ranges, positions and formatters.

#include "framework/reflection/OvVariant.h"

namespace OvProgressValue {

// Neither empty nor an object reference that holds no object.
inline bool present(const OvVariant& value) {
    switch (value.typeGet()) {
    case OvVariant::VAR_EMPTY:
        return false;
    case OvVariant::VAR_OBJECT:
        return value.asPointer() != nullptr;
    default:
        return true;
    }
}

// A boolean, a character or any number.
inline bool isNumber(const OvVariant& value) {
    return value.typeGet() >= OvVariant::VAR_BOOL && value.typeGet() <= OvVariant::VAR_DOUBLE;
}

} // namespace OvProgressValue
