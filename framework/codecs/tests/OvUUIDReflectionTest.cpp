// The identifier by name: its registered members, creation and calls.

#include "CodecsTestSupport.h"

#include "framework/codecs/OvCRC8.h"
#include "framework/codecs/OvUUID.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvMetaclass.h"
#include "framework/reflection/OvMethodDescriptor.h"

#include <gtest/gtest.h>

namespace {

const OvString exampleText(u"00112233-4455-6677-8899-AABBCCDDEEFF");

OvReflectedClassIntfPtr created(const OvVariant& object) {
    EXPECT_EQ(object.typeGet(), OvVariant::VAR_OBJECT);
    return object.asObject();
}

TEST(OvUUIDReflection, ClassRecord) {
    const OvClassDescriptor& info = OvUUID::classInfoGetStatic();
    EXPECT_EQ(&info, &OvUUID::classInfoGetStatic());
    EXPECT_EQ(OvClassRegistry::find(u"OvUUID", false), &info);
    EXPECT_EQ(info.ancestorGet(), nullptr);

    struct Case {
        const char16_t* name;
        std::uint32_t params;
        bool classMethod;
        std::int32_t signature; // 0: not registered
    } cases[] = {
        {u"new", 0, true, 32002},        {u"new", 1, true, 32018},
        {u"generate", 0, true, 32002},   {u"compare", 1, false, 73},
        {u"asString", 1, false, 235},    {u"streamRead", 1, false, 114},
        {u"streamWrite", 1, false, 114}, {u"new", 2, true, 0},
        {u"generate", 1, true, 0},       {u"new", 0, false, 0},
        {u"asString", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << ovTestText(c.name) << " " << c.params);
        const OvMethodKey key(c.params, c.name);
        const OvMethodDescriptor* method = c.classMethod ? info.classMethodDescriptorFind(key, true)
                                                         : info.methodDescriptorFind(key, true);
        if (c.signature == 0) {
            EXPECT_EQ(method, nullptr);
            continue;
        }
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(method->signatureGet(), c.signature);
        EXPECT_FALSE(method->attributesGet()->hasAttribute(u"help"));
    }
}

// The class registers at its first use, as the core registrar would at start-up.
OvMetaclassIntfPtr metaclassGet() {
    OvUUID::classInfoGetStatic();
    return OvMetaclass::instanceGet();
}

TEST(OvUUIDReflection, ObjectMembers) {
    const OvReflectedClassIntfPtr uuid = created(metaclassGet()->objectCreate(u"OvUUID"));
    EXPECT_EQ(uuid->propertyGet(u"type").asString(), OvString(u"OvUUID"));
    EXPECT_TRUE(uuid->isKindOf(OvString(u"OvUUID")));
    EXPECT_FALSE(uuid->isKindOf(OvString(u"OvCRC8")));
    EXPECT_EQ(uuid->propertyNamesGet(),
              ovTexts({u"type", u"attributeNames", u"propertyNames", u"persistentPropertyNames",
                       u"weakReference", u"string"}));
    EXPECT_TRUE(uuid->persistentPropertyNamesGet().empty());
    EXPECT_TRUE(uuid->attributeNamesGet().empty());
    EXPECT_FALSE(uuid->hasAttribute(u"help"));
    EXPECT_TRUE(uuid->propertyCanWrite(u"string"));
    EXPECT_FALSE(uuid->propertyCanWrite(u"type"));
    EXPECT_TRUE(uuid->propertyCanRead(u"string"));
    EXPECT_TRUE(uuid->propertyHasAttribute(u"type", u"label"));
    for (const char16_t* attribute : {u"label", u"default", u"persistent"}) {
        EXPECT_FALSE(uuid->propertyHasAttribute(u"string", attribute)) << ovTestText(attribute);
    }
    EXPECT_THROW(uuid->call(u"asString"), OvException);
}

TEST(OvUUIDReflection, CreationAndCallsByName) {
    const OvMetaclassIntfPtr metaclass = metaclassGet();
    const OvReflectedClassIntfPtr empty = created(metaclass->objectCreate(u"OvUUID"));
    EXPECT_EQ(empty->call(u"asString", OvVariant(false)).asString(),
              OvString(u"00000000000000000000000000000000"));

    const OvReflectedClassIntfPtr example =
        created(metaclass->objectCreate(u"OvUUID", OvVariant(exampleText)));
    EXPECT_EQ(example->propertyGet(u"string").asString(), exampleText);
    const OvVariant copy = metaclass->objectCreate(u"OvUUID", OvVariant(OvBaseIntfPtr(example)));
    EXPECT_EQ(created(copy)->call(u"asString", OvVariant(true)).asString(), exampleText);

    const OvVariant order = example->call(u"compare", OvVariant(exampleText));
    EXPECT_EQ(order.typeGet(), OvVariant::VAR_INT);
    EXPECT_EQ(order.asLong(), 0);

    example->propertySet(u"string", OvVariant(u"{FFEEDDCC-BBAA-9988-7766-554433221100}"));
    EXPECT_EQ(example->call(u"asString", OvVariant(true)).asString(),
              OvString(u"FFEEDDCC-BBAA-9988-7766-554433221100"));

    const OvReflectedClassIntfPtr generated =
        created(OvUUID::classInfoGetStatic().classCall(u"generate"));
    EXPECT_EQ(generated->propertyGet(u"string").asString()[14], u'4');

    EXPECT_THROW(metaclass->objectCreate(u"OvUUID", OvVariant(7)), OvException);
}

// The generic copy carries persistent properties only, and an identifier has none.
TEST(OvUUIDReflection, CopyFromKeepsTheTargetsValue) {
    const OvMetaclassIntfPtr metaclass = metaclassGet();
    const OvReflectedClassIntfPtr target = created(metaclass->objectCreate(u"OvUUID"));
    target->copyFrom(created(metaclass->objectCreate(u"OvUUID", OvVariant(exampleText))));
    EXPECT_EQ(target->propertyGet(u"string").asString(),
              OvString(u"00000000-0000-0000-0000-000000000000"));
    EXPECT_EQ(ovThrownMessage([&] {
                  target->copyFrom(created(OvCRC8::classInfoGetStatic().classCall(u"new")));
              }),
              OvString(u"Could not copy from object of different type"));
}

} // namespace
