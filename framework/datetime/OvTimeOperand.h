#pragma once
// How the reflected members of the date and time classes tell their operands apart: a
// variant holding an object is taken by the exact registered name of the object's class
// (not by kind); any other variant, a null object reference included, is a number.

#include "framework/reflection/OvReflectedClassIntf.h"
#include "framework/reflection/OvVariant.h"

// True when the operand is VAR_OBJECT with a reference.
inline bool ovOperandHoldsObject(const OvVariant& operand) {
    return operand.typeGet() == OvVariant::VAR_OBJECT && operand.asPointer() != nullptr;
}

// The held object as a T when its class is registered exactly under T's name; null for an
// object of any other class or without the reflected interface. The object stays the
// operand's: the pointer is good while the operand holds it.
template <class T> T* ovOperandObjectGet(const OvVariant& operand) {
    const OvReflectedClassIntfPtr reflected(operand.asExistingObject());
    if (reflected.isNull() || !(reflected->classNameGet() == T::ovTypeName)) {
        return nullptr;
    }
    return dynamic_cast<T*>(reflected.get());
}
