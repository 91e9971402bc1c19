#pragma once
// The reader or the writer of a reflected property: its signature id (-1 when absent)
// and its bound member function.

#include "framework/reflection/OvBoundFunction.h"

#include <cstdint>

struct OvPropertyAccessor {
    std::int32_t signature = -1;
    OvBoundFunction function;

    bool isPresent() const noexcept { return !function.isNull(); }

    // No accessor: the property is write-only or read-only.
    static OvPropertyAccessor none() { return {}; }
    // A const member function without parameters (or a plain function of the object).
    template <class F> static OvPropertyAccessor reader(std::int32_t signature, F function) {
        return {signature, OvBinding::bindInstance<OvBinding::PropertyResult>(function)};
    }
    // A member function of one parameter returning nothing.
    template <class F> static OvPropertyAccessor writer(std::int32_t signature, F function) {
        return {signature, OvBinding::bindInstance(function)};
    }
};
