// The four checksum classes by name: creation through "new", "update" and "value", and the
// standard reflected-object behaviour that their registrations give them.

#include "CodecsTestSupport.h"

#include "framework/codecs/OvCRC16_CCIITT.h"
#include "framework/codecs/OvCRC32_IEEE802_3.h"
#include "framework/codecs/OvCRC8.h"
#include "framework/codecs/OvChecksum16.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvMetaclass.h"
#include "framework/reflection/OvMethodDescriptor.h"
#include "framework/reflection/OvPropertyDescriptor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using codecstest::bytesOf;

struct ChecksumClass {
    const char16_t* name;
    const OvClassDescriptor& (*info)();
    std::uint32_t freshValue;
    const char16_t* valueHelp;
    std::int32_t valueSignature;
};

const std::vector<ChecksumClass> classes = {
    {u"OvCRC8", &OvCRC8::classInfoGetStatic, 0xFF, u"Current CRC accumulator value", 137},
    {u"OvChecksum16", &OvChecksum16::classInfoGetStatic, 0, u"Current checksum value", 138},
    {u"OvCRC16_CCIITT", &OvCRC16_CCIITT::classInfoGetStatic, 0xFFFF,
     u"Current CRC accumulator value", 138},
    {u"OvCRC32_IEEE802_3", &OvCRC32_IEEE802_3::classInfoGetStatic, 0xFFFFFFFF,
     u"Current CRC accumulator value", 139},
};

void PrintTo(const ChecksumClass& c, std::ostream* os) {
    *os << ovTestText(c.name);
}

OvReflectedClassIntfPtr created(const OvVariant& object) {
    EXPECT_EQ(object.typeGet(), OvVariant::VAR_OBJECT);
    return object.asObject();
}

// The classes register at their first use, as the core registrar would at start-up.
OvMetaclassIntfPtr metaclassGet() {
    for (const ChecksumClass& c : classes) {
        c.info();
    }
    return OvMetaclass::instanceGet();
}

OvReflectedClassIntfPtr newByName(const char16_t* className) {
    return created(metaclassGet()->objectCreate(className));
}

std::uint32_t valueOf(const OvReflectedClassIntfPtr& object) {
    return object->propertyGet(u"value").asULong();
}

class OvChecksumReflection : public ::testing::TestWithParam<ChecksumClass> {};

TEST_P(OvChecksumReflection, FreshObjectAndUpdateByName) {
    const ChecksumClass& c = GetParam();
    const OvReflectedClassIntfPtr object = newByName(c.name);
    EXPECT_EQ(object.get()->refCountGet(), 1);
    EXPECT_EQ(valueOf(object), c.freshValue);

    object->call(u"update", OvVariant(OvBinBuffer()));
    EXPECT_EQ(valueOf(object), c.freshValue);

    // Pieces fed by name give the value of the whole, and a read between them ends nothing.
    const OvReflectedClassIntfPtr whole = newByName(c.name);
    whole->call(u"update", OvVariant(bytesOf("123456789")));
    object->call(u"update", OvVariant(bytesOf("1234")));
    valueOf(object);
    object->call(u"update", OvVariant(bytesOf("56789")));
    EXPECT_EQ(valueOf(object), valueOf(whole));
    EXPECT_NE(valueOf(object), c.freshValue);

    EXPECT_THROW(object->call(u"update"), OvException);
}

TEST_P(OvChecksumReflection, NamesAndKinds) {
    const ChecksumClass& c = GetParam();
    const OvReflectedClassIntfPtr object = newByName(c.name);
    EXPECT_EQ(object->typeNameGet(), OvString(c.name));
    EXPECT_EQ(object->classNameGet(), OvString(c.name));
    EXPECT_EQ(object->propertyGet(u"type").asString(), OvString(c.name));
    EXPECT_TRUE(object->typeIs(c.name));
    EXPECT_FALSE(object->typeIs(OvString::toUpper(c.name, OvLocale::defaultGet())));
    EXPECT_TRUE(object->isKindOf(OvString(c.name)));
    for (const ChecksumClass& other : classes) {
        if (OvString(other.name) != OvString(c.name)) {
            EXPECT_FALSE(object->isKindOf(OvString(other.name))) << ovTestText(other.name);
        }
    }
    EXPECT_FALSE(object->isKindOf(OvString(u"OvBaseIntf")));
    EXPECT_FALSE(object->call(u"isIndexed").asBool());
    EXPECT_FALSE(object->call(u"isScripted").asBool());
}

TEST_P(OvChecksumReflection, CopyFromCopiesNothingAndRefusesOtherClasses) {
    const ChecksumClass& c = GetParam();
    const OvReflectedClassIntfPtr target = newByName(c.name);
    const OvReflectedClassIntfPtr source = newByName(c.name);
    source->call(u"update", OvVariant(bytesOf("123456789")));
    target->copyFrom(source);
    EXPECT_EQ(valueOf(target), c.freshValue);

    for (const ChecksumClass& other : classes) {
        if (OvString(other.name) == OvString(c.name)) {
            continue;
        }
        const OvReflectedClassIntfPtr stranger = newByName(other.name);
        EXPECT_EQ(ovThrownMessage([&] { target->copyFrom(stranger); }),
                  OvString(u"Could not copy from object of different type"));
    }
    EXPECT_EQ(ovThrownMessage([&] { target->copyFrom(OvBaseIntfPtr()); }),
              OvString(u"Could not copy from object of different type"));
}

TEST_P(OvChecksumReflection, MembersAsRegistered) {
    const ChecksumClass& c = GetParam();
    const OvClassDescriptor& info = c.info();
    EXPECT_EQ(&info, &c.info());
    EXPECT_EQ(OvClassRegistry::find(c.name, false), &info);
    EXPECT_EQ(info.ancestorGet(), nullptr);

    const OvReflectedClassIntfPtr object = newByName(c.name);
    OvStringArray names = ovTexts({u"type", u"attributeNames", u"propertyNames",
                                   u"persistentPropertyNames", u"weakReference", u"value"});
    const bool isChecksum16 = OvString(c.name) == OvString(u"OvChecksum16");
    if (isChecksum16) {
        names.push_back(u"buffer");
    }
    EXPECT_EQ(object->propertyNamesGet(), names);
    EXPECT_TRUE(object->persistentPropertyNamesGet().empty());
    EXPECT_TRUE(object->propertyCanRead(u"value"));
    EXPECT_FALSE(object->propertyCanWrite(u"value"));
    EXPECT_EQ(object->propertyAttributeGet(u"value", u"help").asString(), OvString(c.valueHelp));
    EXPECT_FALSE(object->propertyHasAttribute(u"value", u"label"));
    EXPECT_FALSE(object->propertyHasAttribute(u"value", u"default"));
    EXPECT_EQ(info.propertyDescriptorGet(u"value", false)->readerSignatureGet(), c.valueSignature);

    EXPECT_TRUE(object->call(u"hasMethod", OvVariant(u"call"), OvVariant(7u)).asBool());
    EXPECT_FALSE(object->call(u"hasMethod", OvVariant(u"call"), OvVariant(8u)).asBool());
    EXPECT_TRUE(object->call(u"hasClassMethod", OvVariant(u"new"), OvVariant(0u)).asBool());
    EXPECT_TRUE(object->call(u"hasClassMethod", OvVariant(u"new"), OvVariant(1u)).asBool());
    EXPECT_EQ(object->call(u"hasClassMethod", OvVariant(u"new"), OvVariant(2u)).asBool(),
              !isChecksum16);
    EXPECT_FALSE(object->call(u"hasClassMethod", OvVariant(u"new"), OvVariant(3u)).asBool());
    EXPECT_EQ(object->call(u"hasMethod", OvVariant(u"reset"), OvVariant(0u)).asBool(),
              isChecksum16);

    const OvMethodDescriptor* update = info.methodDescriptorFind(OvMethodKey(1, u"update"), false);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->signatureGet(), 135);
    EXPECT_FALSE(update->attributesGet()->hasAttribute(u"help"));
    const OvMethodDescriptor* create =
        info.classMethodDescriptorFind(OvMethodKey(0, u"new"), false);
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->signatureGet(), 32002);
    EXPECT_FALSE(create->attributesGet()->hasAttribute(u"help"));
}

TEST_P(OvChecksumReflection, InterfaceQueriesCountOnlyWhenAsked) {
    const OvReflectedClassIntfPtr pointer = newByName(GetParam().name);
    OvReflectedClassIntf* object = pointer.get();
    EXPECT_EQ(object->requestIntf(OvIntfId{1, 2, 3, 4}, true), nullptr);
    EXPECT_EQ(object->refCountGet(), 1);
    EXPECT_NE(object->requestIntf(OvReflectedClassIntf::intfId, false), nullptr);
    EXPECT_EQ(object->refCountGet(), 1);
    EXPECT_NE(object->requestIntf(OvBaseIntf::intfId, true), nullptr);
    EXPECT_EQ(object->refCountGet(), 2);
    object->decRef();
}

INSTANTIATE_TEST_SUITE_P(AllClasses, OvChecksumReflection, ::testing::ValuesIn(classes),
                         [](const ::testing::TestParamInfo<ChecksumClass>& info) {
                             return ovTestText(info.param.name);
                         });

TEST(OvChecksumReflectionNew, FormsByArgumentCount) {
    const OvBinBuffer digits = bytesOf("123456789");
    struct Case {
        const char16_t* name;
        std::vector<OvVariant> arguments;
        std::uint32_t expected;
    } cases[] = {
        {u"OvCRC8", {OvVariant(ovU8{0})}, 0x00},
        {u"OvCRC8", {OvVariant(0xFFu)}, 0xFF},
        {u"OvCRC8", {OvVariant(digits), OvVariant(ovU8{0})}, 0xA2},
        {u"OvCRC8", {OvVariant(OvBinBuffer()), OvVariant(0x5Au)}, 0x5A},
        {u"OvCRC16_CCIITT", {OvVariant(0u)}, 0x0000},
        {u"OvCRC16_CCIITT", {OvVariant(digits), OvVariant(0u)}, 0x31C3},
        {u"OvCRC32_IEEE802_3", {OvVariant(0x641C1F5Cu)}, 0x641C1F5C},
        {u"OvCRC32_IEEE802_3", {OvVariant(bytesOf("56789")), OvVariant(0x641C1F5C)}, 0x340BC6D9},
        {u"OvCRC32_IEEE802_3", {OvVariant(digits), OvVariant(0u)}, 0x2DFD2D88},
        {u"OvChecksum16", {OvVariant(bytesOf("\x01"))}, 0xFFFE},
        {u"OvChecksum16", {OvVariant(OvBinBuffer())}, 0x0000},
    };
    const OvMetaclassIntfPtr metaclass = metaclassGet();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << ovTestText(c.name) << " " << c.arguments.size());
        const OvVariant object =
            c.arguments.size() == 1
                ? metaclass->objectCreate(c.name, c.arguments[0])
                : metaclass->objectCreate(c.name, c.arguments[0], c.arguments[1]);
        EXPECT_EQ(valueOf(created(object)), c.expected);
    }
}

TEST(OvChecksumReflectionNew, UnregisteredFormsAndBadArgumentsMakeNothing) {
    const OvMetaclassIntfPtr metaclass = metaclassGet();
    const OvVariant one(1u);
    EXPECT_THROW(metaclass->objectCreate(u"OvCRC8", one, one, one), OvException);
    EXPECT_THROW(metaclass->objectCreate(u"OvChecksum16", OvVariant(OvBinBuffer()), one),
                 OvException);
    // The initial value does not fit the register.
    EXPECT_THROW(metaclass->objectCreate(u"OvCRC8", OvVariant(0x100u)), OvException);
    EXPECT_THROW(metaclass->objectCreate(u"OvCRC32_IEEE802_3", OvVariant(u"not a number")),
                 OvException);
}

TEST(OvChecksumReflectionNew, ValueVariantsHaveTheRegistersType) {
    const OvMetaclassIntfPtr metaclass = metaclassGet();
    EXPECT_EQ(created(metaclass->objectCreate(u"OvCRC8"))->propertyGet(u"value").typeGet(),
              OvVariant::VAR_BYTE);
    EXPECT_EQ(
        created(metaclass->objectCreate(u"OvCRC32_IEEE802_3"))->propertyGet(u"value").typeGet(),
        OvVariant::VAR_UINT);
}

// An object built in place is ended by its owner: releasing its last count never frees it.
TEST(OvChecksumReflectionLifetime, InPlaceObjectsSurviveTheirLastRelease) {
    OvCRC8 crc8;
    OvCRC16_CCIITT crc16;
    OvCRC32_IEEE802_3 crc32;
    OvChecksum16 sum;
    for (OvBaseIntf* object : std::vector<OvBaseIntf*>{&crc8, &crc16, &crc32, &sum}) {
        object->incRef();
        EXPECT_EQ(object->decRef(), 1);
        EXPECT_EQ(object->decRef(), 0);
        EXPECT_EQ(object->refCountGet(), 0);
    }
    EXPECT_TRUE(crc8.destroyingGet());
    EXPECT_TRUE(sum.destroyingGet());
    EXPECT_EQ(crc32.valueGet(), 0xFFFFFFFFu);
}

} // namespace
