#pragma once
// Reflected classes that the stream tests write and read: a plain object with persistent
// properties (Probe, and VersionedProbe with the class attribute version 3), indexed lists
// with each way of being filled (FullList, AppendList, FixedList), an object that streams
// itself (SelfStreamed), and objects implemented "in script" with fields (Scripted and its
// ScriptField members). Every class counts its live objects, so a test sees each reference
// given back.

#include "framework/core/OvException.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/reflection/OvClassRegistration.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"
#include "framework/streams/OvStreamIntf.h"

#include <cstdint>
#include <vector>

namespace streamtest {

// Live objects of every test class together.
inline int liveObjects = 0;

template <class T> class Counted : public OvReflectedRc<T> {
public:
    Counted() { ++liveObjects; }
    ~Counted() override { --liveObjects; }
};

// Persistent properties count (label "Count"), title, and payload (any variant, objects and
// collections included); note is not persistent.
class Probe : public Counted<Probe> {
public:
    static constexpr const char16_t* ovTypeName = u"TestStreamProbe";
    static const OvClassDescriptor& classInfoGetStatic();
    static OvBaseIntfPtr create();

    std::int32_t count = 0;
    OvString title;
    OvVariant payload;
    OvString note;
};

// A probe whose class carries the attribute version = 3.
class VersionedProbe : public Counted<VersionedProbe> {
public:
    static constexpr const char16_t* ovTypeName = u"TestStreamVersioned";
    static const OvClassDescriptor& classInfoGetStatic();
    static OvBaseIntfPtr create();

    OvString title;
};

// Indexed, with countSet, itemSet and itemAppend.
class FullList : public Counted<FullList> {
public:
    static constexpr const char16_t* ovTypeName = u"TestStreamFullList";
    static const OvClassDescriptor& classInfoGetStatic();
    static OvBaseIntfPtr create();

    std::vector<OvVariant> items;
    // Which fill the reader chose: countSet calls and itemAppend calls.
    int countSets = 0;
    int appends = 0;
};

// Indexed without countSet: filled by itemAppend when empty.
class AppendList : public Counted<AppendList> {
public:
    static constexpr const char16_t* ovTypeName = u"TestStreamAppendList";
    static const OvClassDescriptor& classInfoGetStatic();
    static OvBaseIntfPtr create();

    std::vector<OvVariant> items;
};

// Indexed with a count of its own: neither countSet nor itemAppend.
class FixedList : public Counted<FixedList> {
public:
    static constexpr const char16_t* ovTypeName = u"TestStreamFixedList";
    static const OvClassDescriptor& classInfoGetStatic();
    static OvBaseIntfPtr create();

    std::vector<OvVariant> items = std::vector<OvVariant>(2);
};

// Writes and reads itself: the named values "alpha" and "beta" under its own block.
// A persistent property that the stream must leave alone, and hooks to misbehave with.
class SelfStreamed : public Counted<SelfStreamed> {
public:
    static constexpr const char16_t* ovTypeName = u"TestStreamSelf";
    static const OvClassDescriptor& classInfoGetStatic();
    static OvBaseIntfPtr create();

    void streamWrite(const OvBaseIntfPtr& stream);
    void streamRead(const OvBaseIntfPtr& stream);

    std::int32_t alpha = 0;
    OvString beta;
    std::int32_t ignored = 0;
    // Called with the stream inside streamWrite / streamRead, when set.
    static inline void (*onWrite)(const OvStreamIntfPtr& stream) = nullptr;
    static inline void (*onRead)(const OvStreamIntfPtr& stream) = nullptr;
};

// One field of a scripted object: a plain value (isPOD), an indexed array (isArray, its
// items), or a nested object (neither: the field object itself, with its persistent value
// and its items). The label answers as the class attribute "label".
class ScriptField : public Counted<ScriptField> {
public:
    static constexpr const char16_t* ovTypeName = u"TestStreamField";
    static const OvClassDescriptor& classInfoGetStatic();

    bool hasAttribute(const OvString& name) const override;
    OvVariant attributeGet(const OvString& name) const override;

    bool pod = true;
    bool array = false;
    OvVariant value;
    std::vector<OvVariant> items;
    bool hasLabel = false;
    OvString label;
};

// An object implemented in script: fields by name, a persistent property "title", and when
// pod is set, one plain value instead.
class Scripted : public Counted<Scripted> {
public:
    static constexpr const char16_t* ovTypeName = u"TestStreamScript";
    static const OvClassDescriptor& classInfoGetStatic();
    static OvBaseIntfPtr create();

    bool isScripted() const override { return true; }

    // Adds a field and returns it.
    ScriptField& fieldAdd(const OvString& name);
    ScriptField* fieldFind(const OvString& name) const;

    bool pod = false;
    OvVariant value;
    OvString title;
    std::vector<OvString> fieldNames;
    std::vector<OvBaseIntfPtr> fields;
};

// A factory whose objectCreate makes a Probe for every type name and counts its calls.
class Factory : public Counted<Factory> {
public:
    static constexpr const char16_t* ovTypeName = u"TestStreamFactory";
    static const OvClassDescriptor& classInfoGetStatic();

    int calls = 0;
    OvString lastTypeName;
    // Answer an empty value instead of an object.
    bool answerEmpty = false;
};

// An object without the reflected face.
class Unreflected : public OvBaseImplRc<Unreflected> {
public:
    static constexpr const char16_t* ovTypeName = u"TestStreamUnreflected";
    OvString classNameGet() const override { return ovTypeName; }
};

// Registers every test class.
void classesRegister();

// The object behind a base pointer.
template <class T> T& as(const OvBaseIntfPtr& object) {
    return *dynamic_cast<T*>(object.get());
}

} // namespace streamtest
