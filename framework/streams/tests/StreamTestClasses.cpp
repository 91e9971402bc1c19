#include "framework/streams/tests/StreamTestClasses.h"

#include <algorithm>

namespace streamtest {

namespace {

using Accessor = OvPropertyAccessor;

std::size_t indexOf(const OvVariant& index, std::size_t count) {
    const std::int32_t position = index.asLong();
    if (position < 0 || static_cast<std::size_t>(position) >= count) {
        OvException::Throw(u"Test list index %d out of range", position);
    }
    return static_cast<std::size_t>(position);
}

// countGet, itemGet and itemSet over the class's items.
template <class T> void listAccessDeclare(OvClassRegistration& r) {
    r.method<3>(
        u"countGet", +[](const T& self) { return static_cast<std::int32_t>(self.items.size()); });
    r.method<73>(
        u"itemGet", +[](const T& self, const OvVariant& index) {
            return self.items[indexOf(index, self.items.size())];
        });
    r.method<74>(
        u"itemSet", +[](T& self, const OvVariant& index, const OvVariant& value) {
            self.items[indexOf(index, self.items.size())] = value;
        });
}

template <class T> void appendDeclare(OvClassRegistration& r) {
    r.method<24>(
        u"itemAppend", +[](T& self, const OvVariant& value) {
            self.items.push_back(value);
            if constexpr (requires { self.appends; }) {
                ++self.appends;
            }
        });
}

template <class T> OvBaseIntfPtr objectCreate() {
    return ovCreate<OvBaseIntf, T>();
}

} // namespace

OvBaseIntfPtr Probe::create() {
    return objectCreate<Probe>();
}

const OvClassDescriptor& Probe::classInfoGetStatic() {
    static const OvClassRegistration registration(
        ovTypeName, OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.classMethod<32002>(u"new", &Probe::create);
            r.property(
                u"count", u"Count", OvString(), OvVariant(),
                Accessor::reader<3>(+[](const Probe& self) { return self.count; }),
                Accessor::writer<26>(+[](Probe& self, std::int32_t value) { self.count = value; }),
                OvVariant(), true);
            r.property(u"title", OvString(), OvString(), OvVariant(),
                       Accessor::reader<5>(+[](const Probe& self) { return self.title; }),
                       Accessor::writer<6>(
                           +[](Probe& self, const OvString& value) { self.title = value; }),
                       OvVariant(), true);
            r.property(u"payload", OvString(), OvString(), OvVariant(),
                       Accessor::reader<17>(+[](const Probe& self) { return self.payload; }),
                       Accessor::writer<24>(
                           +[](Probe& self, const OvVariant& value) { self.payload = value; }),
                       OvVariant(), true);
            r.property(
                u"note", OvString(), OvString(), OvVariant(),
                Accessor::reader<5>(+[](const Probe& self) { return self.note; }),
                Accessor::writer<6>(+[](Probe& self, const OvString& value) { self.note = value; }),
                OvVariant(), false);
        });
    return registration.classGet();
}

OvBaseIntfPtr VersionedProbe::create() {
    return objectCreate<VersionedProbe>();
}

const OvClassDescriptor& VersionedProbe::classInfoGetStatic() {
    static const OvClassRegistration registration(
        ovTypeName, OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.classGet().attributeAdd(u"version", OvVariant(3u));
            r.classMethod<32002>(u"new", &VersionedProbe::create);
            r.property(u"title", OvString(), OvString(), OvVariant(),
                       Accessor::reader<5>(+[](const VersionedProbe& self) { return self.title; }),
                       Accessor::writer<6>(+[](VersionedProbe& self, const OvString& value) {
                           self.title = value;
                       }),
                       OvVariant(), true);
        });
    return registration.classGet();
}

OvBaseIntfPtr FullList::create() {
    return objectCreate<FullList>();
}

const OvClassDescriptor& FullList::classInfoGetStatic() {
    static const OvClassRegistration registration(
        ovTypeName, OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.classMethod<32002>(u"new", &FullList::create);
            listAccessDeclare<FullList>(r);
            appendDeclare<FullList>(r);
            r.method<26>(
                u"countSet", +[](FullList& self, std::int32_t count) {
                    self.items.resize(static_cast<std::size_t>(count));
                    ++self.countSets;
                });
        });
    return registration.classGet();
}

OvBaseIntfPtr AppendList::create() {
    return objectCreate<AppendList>();
}

const OvClassDescriptor& AppendList::classInfoGetStatic() {
    static const OvClassRegistration registration(
        ovTypeName, OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.classMethod<32002>(u"new", &AppendList::create);
            listAccessDeclare<AppendList>(r);
            appendDeclare<AppendList>(r);
        });
    return registration.classGet();
}

OvBaseIntfPtr FixedList::create() {
    return objectCreate<FixedList>();
}

const OvClassDescriptor& FixedList::classInfoGetStatic() {
    static const OvClassRegistration registration(
        ovTypeName, OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.classMethod<32002>(u"new", &FixedList::create);
            listAccessDeclare<FixedList>(r);
        });
    return registration.classGet();
}

OvBaseIntfPtr SelfStreamed::create() {
    return objectCreate<SelfStreamed>();
}

void SelfStreamed::streamWrite(const OvBaseIntfPtr& stream) {
    const OvStreamIntfPtr target(stream);
    target->valueWrite(u"alpha", OvVariant(alpha));
    target->valueWrite(u"beta", OvVariant(beta));
    if (onWrite != nullptr) {
        onWrite(target);
    }
}

void SelfStreamed::streamRead(const OvBaseIntfPtr& stream) {
    const OvStreamIntfPtr source(stream);
    alpha = source->valueRead(u"alpha", OvVariant(0)).asLong();
    beta = source->valueRead(u"beta", OvVariant(OvString())).asString();
    if (onRead != nullptr) {
        onRead(source);
    }
}

const OvClassDescriptor& SelfStreamed::classInfoGetStatic() {
    static const OvClassRegistration registration(
        ovTypeName, OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.classMethod<32002>(u"new", &SelfStreamed::create);
            r.method<114>(u"streamWrite", &SelfStreamed::streamWrite);
            r.method<114>(u"streamRead", &SelfStreamed::streamRead);
            r.property(u"ignored", OvString(), OvString(), OvVariant(),
                       Accessor::reader<3>(+[](const SelfStreamed& self) { return self.ignored; }),
                       Accessor::writer<26>(
                           +[](SelfStreamed& self, std::int32_t value) { self.ignored = value; }),
                       OvVariant(), true);
        });
    return registration.classGet();
}

bool ScriptField::hasAttribute(const OvString& name) const {
    return name == u"label" ? hasLabel : Counted<ScriptField>::hasAttribute(name);
}

OvVariant ScriptField::attributeGet(const OvString& name) const {
    return name == u"label" ? OvVariant(label) : Counted<ScriptField>::attributeGet(name);
}

const OvClassDescriptor& ScriptField::classInfoGetStatic() {
    static const OvClassRegistration registration(
        ovTypeName, OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.method<2>(
                u"isPOD", +[](const ScriptField& self) { return self.pod; });
            r.method<2>(
                u"isArray", +[](const ScriptField& self) { return self.array; });
            listAccessDeclare<ScriptField>(r);
            r.method<26>(
                u"countSet", +[](ScriptField& self, std::int32_t count) {
                    self.items.resize(static_cast<std::size_t>(count));
                });
            r.property(u"value", OvString(), OvString(), OvVariant(),
                       Accessor::reader<17>(+[](const ScriptField& self) { return self.value; }),
                       Accessor::writer<24>(
                           +[](ScriptField& self, const OvVariant& value) { self.value = value; }),
                       OvVariant(), true);
        });
    return registration.classGet();
}

OvBaseIntfPtr Scripted::create() {
    return objectCreate<Scripted>();
}

ScriptField& Scripted::fieldAdd(const OvString& name) {
    fieldNames.push_back(name);
    fields.push_back(ovCreate<OvBaseIntf, ScriptField>());
    return as<ScriptField>(fields.back());
}

ScriptField* Scripted::fieldFind(const OvString& name) const {
    const auto found = std::find(fieldNames.begin(), fieldNames.end(), name);
    return found == fieldNames.end()
               ? nullptr
               : &as<ScriptField>(fields[static_cast<std::size_t>(found - fieldNames.begin())]);
}

const OvClassDescriptor& Scripted::classInfoGetStatic() {
    static const OvClassRegistration registration(
        ovTypeName, OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.classMethod<32002>(u"new", &Scripted::create);
            r.method<2>(
                u"isPOD", +[](const Scripted& self) { return self.pod; });
            r.method<73>(
                u"fieldGet", +[](const Scripted& self, const OvVariant& name) {
                    const auto found =
                        std::find(self.fieldNames.begin(), self.fieldNames.end(), name.asString());
                    return found == self.fieldNames.end()
                               ? OvVariant()
                               : OvVariant(self.fields[static_cast<std::size_t>(
                                     found - self.fieldNames.begin())]);
                });
            r.method<5>(
                u"firstFieldNameGet", +[](const Scripted& self) {
                    return self.fieldNames.empty() ? OvString() : self.fieldNames.front();
                });
            r.method<125>(
                u"nextFieldNameGet", +[](const Scripted& self, const OvVariant& name) {
                    auto found =
                        std::find(self.fieldNames.begin(), self.fieldNames.end(), name.asString());
                    return found == self.fieldNames.end() || ++found == self.fieldNames.end()
                               ? OvString()
                               : *found;
                });
            r.property(u"fieldNames", OvString(), OvString(), OvVariant(),
                       Accessor::reader<119>(
                           +[](const Scripted& self) { return OvStringArray(self.fieldNames); }),
                       Accessor::none(), OvVariant(), false);
            r.property(u"value", OvString(), OvString(), OvVariant(),
                       Accessor::reader<17>(+[](const Scripted& self) { return self.value; }),
                       Accessor::writer<24>(
                           +[](Scripted& self, const OvVariant& value) { self.value = value; }),
                       OvVariant(), false);
            r.property(u"title", OvString(), OvString(), OvVariant(),
                       Accessor::reader<5>(+[](const Scripted& self) { return self.title; }),
                       Accessor::writer<6>(
                           +[](Scripted& self, const OvString& value) { self.title = value; }),
                       OvVariant(), true);
        });
    return registration.classGet();
}

const OvClassDescriptor& Factory::classInfoGetStatic() {
    static const OvClassRegistration registration(
        ovTypeName, OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.method<179>(
                u"objectCreate", +[](Factory& self, const OvVariant& typeName) {
                    ++self.calls;
                    self.lastTypeName = typeName.asString();
                    return self.answerEmpty ? OvVariant() : OvVariant(Probe::create());
                });
        });
    return registration.classGet();
}

void classesRegister() {
    Probe::classInfoGetStatic();
    VersionedProbe::classInfoGetStatic();
    FullList::classInfoGetStatic();
    AppendList::classInfoGetStatic();
    FixedList::classInfoGetStatic();
    SelfStreamed::classInfoGetStatic();
    ScriptField::classInfoGetStatic();
    Scripted::classInfoGetStatic();
    Factory::classInfoGetStatic();
}

} // namespace streamtest
