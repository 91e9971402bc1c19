#pragma once
// Test helpers of the container library: reflected key objects of several kinds, an object
// without the reflected interface, a value that inspects its container when it is released,
// and short ways to make containers and read their contents.

#include "framework/containers/OvAssocContainer.h"
#include "framework/containers/OvAssocContainerIntf.h"
#include "framework/core/OvBaseImpl.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace containertest {

using ContainerPtr = OvIntfPtr<OvAssocContainerIntf>;
using ReflectedPtr = OvIntfPtr<OvReflectedClassIntf>;

inline ContainerPtr containerNew() {
    return ContainerPtr(OvAssocContainer::create());
}

inline ReflectedPtr reflectedOf(const OvVariant& object) {
    return ReflectedPtr(object.asObject());
}

inline OvVariant collection(std::initializer_list<OvVariant> items) {
    return OvVariant(OvVariant::Collection(items));
}

// The container's keys as texts, in item order.
OvStringArray keyTexts(const OvAssocContainerIntf& container);

// A text that names the value's type and text form, for traces and failure messages.
std::string describe(const OvVariant& value);

// A reflected key ordered by its number through "compare|1"; it reads as that number
// ("value"), so messages can name it. Counts its live objects.
class NumberKey : public OvReflectedRc<NumberKey> {
public:
    static constexpr const char16_t* ovTypeName = u"TestNumberKey";
    static const OvClassDescriptor& classInfoGetStatic();
    // An owning object variant holding a new key.
    static OvVariant make(std::int32_t number);

    explicit NumberKey(std::int32_t number) : number_(number) { ++liveCount; }
    ~NumberKey() override { --liveCount; }

    std::int32_t numberGet() const { return number_; }
    // Against any value that reads as a number, another key included.
    std::int32_t compare(const OvVariant& other) const;

    static inline int liveCount = 0;

private:
    std::int32_t number_;
};

// A key of kind "OvScriptObject": ordered like NumberKey, and root or not as made.
class ScriptKey : public OvReflectedRc<ScriptKey> {
public:
    static constexpr const char16_t* ovTypeName = u"OvScriptObject";
    static const OvClassDescriptor& classInfoGetStatic();
    static OvVariant make(std::int32_t number, bool isRoot);

    ScriptKey(std::int32_t number, bool isRoot) : number_(number), isRoot_(isRoot) {}

    std::int32_t numberGet() const { return number_; }
    std::int32_t compare(const OvVariant& other) const;
    bool isRoot() const { return isRoot_; }

private:
    std::int32_t number_;
    bool isRoot_;
};

// A key whose "compare" is no order at all: each call answers the next of -1, 0, 1 in turn,
// whatever it is given.
class ChaoticKey : public OvReflectedRc<ChaoticKey> {
public:
    static constexpr const char16_t* ovTypeName = u"TestChaoticKey";
    static const OvClassDescriptor& classInfoGetStatic();
    static OvVariant make();

    std::int32_t compare(const OvVariant& other) const;

private:
    mutable std::int32_t calls_ = 0;
};

// A reflected object without "compare".
class UncomparableKey : public OvReflectedRc<UncomparableKey> {
public:
    static constexpr const char16_t* ovTypeName = u"TestUncomparableKey";
    static const OvClassDescriptor& classInfoGetStatic();
    static OvVariant make();
};

// A counted object without the reflected interface.
class PlainObject : public OvBaseImplRc<PlainObject> {
public:
    static constexpr const char16_t* ovTypeName = u"TestPlainObject";
    OvString classNameGet() const override { return OvString(u"TestPlainObject"); }
    static OvVariant make();
};

// A value that, when released, reads every item of its container, so that a test sees
// whether the container was whole at that moment. It records the count it saw, or -2 when
// reading failed.
class ContainerWatcher : public OvBaseImplRc<ContainerWatcher> {
public:
    static constexpr const char16_t* ovTypeName = u"TestContainerWatcher";
    // seenCount receives the count; -1 stays until the watcher is released.
    static OvVariant make(const OvAssocContainerIntf& container, std::int32_t* seenCount);

    ContainerWatcher(const OvAssocContainerIntf& container, std::int32_t* seenCount)
        : container_(container), seenCount_(seenCount) {}
    ~ContainerWatcher() override;
    OvString classNameGet() const override { return OvString(u"TestContainerWatcher"); }

private:
    const OvAssocContainerIntf& container_;
    std::int32_t* seenCount_;
};

} // namespace containertest
