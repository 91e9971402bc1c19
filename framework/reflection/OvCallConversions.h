#pragma once
// Native values from argument variants and result variants from native values, by C++ type,
// for the bound functions of reflected methods and property accessors.

#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvString.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>
#include <type_traits>
#include <utility>

// Argument conversion: native(item) gives the value the bound function receives.
template <class T> struct OvCallArg;

template <> struct OvCallArg<bool> {
    static bool native(const OvVariant& item) { return item.asBool(); }
};
template <> struct OvCallArg<std::int32_t> {
    static std::int32_t native(const OvVariant& item) {
        return item.asLong(OvLocale::defaultGet());
    }
};
template <> struct OvCallArg<std::uint32_t> {
    static std::uint32_t native(const OvVariant& item) {
        return item.asULong(OvLocale::defaultGet());
    }
};
template <> struct OvCallArg<std::uint8_t> {
    static std::uint8_t native(const OvVariant& item) {
        return item.asByte(OvLocale::defaultGet());
    }
};
// Only the low 16 bits are kept: 70000 arrives as 4464.
template <> struct OvCallArg<std::uint16_t> {
    static std::uint16_t native(const OvVariant& item) {
        return static_cast<std::uint16_t>(item.asULong(OvLocale::defaultGet()) & 0xFFFFu);
    }
};
template <> struct OvCallArg<std::int64_t> {
    static std::int64_t native(const OvVariant& item) {
        return item.asLLong(OvLocale::defaultGet());
    }
};
template <> struct OvCallArg<std::uint64_t> {
    static std::uint64_t native(const OvVariant& item) {
        return item.asULLong(OvLocale::defaultGet());
    }
};
template <> struct OvCallArg<double> {
    static double native(const OvVariant& item) { return item.asDouble(OvLocale::defaultGet()); }
};
template <> struct OvCallArg<OvString> {
    static OvString native(const OvVariant& item) { return item.asString(OvLocale::defaultGet()); }
};
template <> struct OvCallArg<OvStringArray> {
    static OvStringArray native(const OvVariant& item) {
        return item.asStringCollection(OvLocale::defaultGet());
    }
};
template <> struct OvCallArg<OvBinBuffer> {
    static OvBinBuffer native(const OvVariant& item) { return item.asBinBuffer(); }
};
// A variant crosses unconverted, even when empty or a collection.
template <> struct OvCallArg<OvVariant> {
    static OvVariant native(const OvVariant& item) { return item; }
};
// A null object is a valid argument.
template <> struct OvCallArg<OvBaseIntfPtr> {
    static OvBaseIntfPtr native(const OvVariant& item) { return item.asObject(); }
};
template <> struct OvCallArg<void*> {
    static void* native(const OvVariant& item) { return item.asPointer(); }
};

// Result conversion: wrap(value) gives the result variant.
template <class T> struct OvCallResult {
    static OvVariant wrap(const T& value) { return OvVariant(value); }
};
template <> struct OvCallResult<bool> {
    static OvVariant wrap(bool value) {
        return OvVariant().simpleValueSet(value ? 1u : 0u, OvVariant::VAR_BOOL);
    }
};
template <> struct OvCallResult<std::int32_t> {
    static OvVariant wrap(std::int32_t value) {
        return OvVariant().simpleValueSet(static_cast<std::uint64_t>(std::int64_t{value}),
                                          OvVariant::VAR_INT);
    }
};
template <> struct OvCallResult<std::uint32_t> {
    static OvVariant wrap(std::uint32_t value) {
        return OvVariant().simpleValueSet(value, OvVariant::VAR_UINT);
    }
};
template <> struct OvCallResult<std::uint8_t> {
    static OvVariant wrap(std::uint8_t value) {
        return OvVariant().simpleValueSet(value, OvVariant::VAR_BYTE);
    }
};
template <> struct OvCallResult<std::uint16_t> {
    static OvVariant wrap(std::uint16_t value) {
        return OvVariant().simpleValueSet(value, OvVariant::VAR_UINT);
    }
};
template <> struct OvCallResult<std::int64_t> {
    static OvVariant wrap(std::int64_t value) {
        return OvVariant().simpleValueSet(static_cast<std::uint64_t>(value), OvVariant::VAR_INT64);
    }
};
template <> struct OvCallResult<std::uint64_t> {
    static OvVariant wrap(std::uint64_t value) {
        return OvVariant().simpleValueSet(value, OvVariant::VAR_UINT64);
    }
};
template <> struct OvCallResult<OvVariant> {
    static OvVariant wrap(OvVariant value) { return value; }
};
template <class I> struct OvCallResult<OvIntfPtr<I>> {
    static OvVariant wrap(const OvIntfPtr<I>& value) { return OvVariant(value); }
};
