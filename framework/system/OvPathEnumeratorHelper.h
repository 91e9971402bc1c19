#pragma once
// Lets a reflected object walk folders without deriving from OvPathEnumerator: "enumerate"
// reports the start of a walk to the target's reflected "onStart" (no parameters, when it
// has one) and every entry to its "onObject"(folder, name, isDirectory), whose result, read
// as a bool, decides whether the walk goes on; a target without that three-parameter method
// is walked past. The helper holds its target strongly. Reflected as
// "OvPathEnumeratorHelper" and made only on the heap by its reflected "new".

#include "framework/core/OvString.h"
#include "framework/reflection/OvReflectedClassIntf.h"
#include "framework/reflection/OvReflectedImpl.h"

#include <cstdint>

class OvPathEnumeratorHelper : public OvReflectedRc<OvPathEnumeratorHelper> {
public:
    static constexpr const char16_t* ovTypeName = u"OvPathEnumeratorHelper";

    static const OvClassDescriptor& classInfoGetStatic();
    // A helper for the target, which must be a live reflected object: a null reference raises
    // "No value exists", any other object "Object is not of reflected kind".
    static OvBaseIntfPtr create(const OvBaseIntfPtr& target);

    // Walks the folder with the mask and OvPathEnumeratorFlag bits, reporting to the target.
    void enumerate(const OvString& path, const OvString& mask, std::uint32_t flags);

private:
    class Enumerator;

    explicit OvPathEnumeratorHelper(const OvReflectedClassIntfPtr& target);

    OvReflectedClassIntfPtr target_;
};
