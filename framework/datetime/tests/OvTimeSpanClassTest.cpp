// The reflected class "OvTimeSpan": what it registers, and spans created, read, written and
// called by name.

#include "DateTimeTestSupport.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvMetaclass.h"
#include "framework/reflection/OvMethodDescriptor.h"
#include "framework/reflection/OvPropertyDescriptor.h"

#include <cstdint>

namespace {

const OvClassDescriptor& spanClass() {
    return OvTimeSpan::classInfoGetStatic();
}

OvReflectedClassIntfPtr reflectedSpan(std::int64_t value) {
    return OvReflectedClassIntfPtr(OvTimeSpan::create(value));
}

TEST(OvTimeSpanClass, Registration) {
    const OvClassDescriptor& info = spanClass();
    EXPECT_EQ(&OvTimeSpan::classInfoGetStatic(), &info);
    EXPECT_EQ(OvClassRegistry::find(u"OvTimeSpan", false), &info);
    EXPECT_EQ(info.ancestorGet(), nullptr);
    EXPECT_EQ(info.methodsGet().size(), 44u);
    EXPECT_EQ(info.classMethodsGet().size(), 1u);
    EXPECT_EQ(info.propertyNamesGet(false, true),
              ovTexts({u"type", u"attributeNames", u"propertyNames", u"persistentPropertyNames",
                       u"weakReference", u"negative", u"days", u"hours", u"minutes", u"seconds",
                       u"milliseconds", u"allDays", u"allHours", u"allMinutes", u"allSeconds",
                       u"allMilliseconds"}));
    EXPECT_TRUE(info.propertyNamesGet(true, true).empty());
    EXPECT_TRUE(info.attributesGet()->attributeNamesGet().empty());
}

TEST(OvTimeSpanClass, OwnMethods) {
    struct Case {
        const char16_t* name;
        std::uint32_t params;
        bool classMethod;
        std::int32_t signature;
    } cases[] = {
        {u"asString", 1, false, 121},    {u"abs", 0, false, 17},
        {u"compare", 1, false, 73},      {u"add", 1, false, 73},
        {u"subtract", 1, false, 73},     {u"multiply", 1, false, 197},
        {u"divide", 1, false, 197},      {u"streamRead", 1, false, 114},
        {u"streamWrite", 1, false, 114}, {u"new", 0, true, 32002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.name));
        const OvMethodKey key(c.params, c.name);
        const OvMethodDescriptor* method = c.classMethod
                                               ? spanClass().classMethodDescriptorFind(key, false)
                                               : spanClass().methodDescriptorFind(key, false);
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(method->signatureGet(), c.signature);
        EXPECT_FALSE(method->attributesGet()->hasAttribute(u"help"));
    }
    const OvReflectedClassIntfPtr span = reflectedSpan(1);
    EXPECT_TRUE(span->call(u"hasMethod", OvVariant(u"call"), OvVariant(7u)).asBool());
    EXPECT_FALSE(span->call(u"hasMethod", OvVariant(u"call"), OvVariant(8u)).asBool());
    EXPECT_FALSE(span->call(u"hasMethod", OvVariant(u"asString"), OvVariant(0u)).asBool());
    EXPECT_FALSE(span->call(u"hasMethod", OvVariant(u"new"), OvVariant(0u)).asBool());
    EXPECT_TRUE(span->call(u"hasClassMethod", OvVariant(u"new"), OvVariant(0u)).asBool());
    EXPECT_FALSE(span->isIndexed());
}

TEST(OvTimeSpanClass, Properties) {
    struct Case {
        const char16_t* name;
        std::int32_t reader;
        std::int32_t writer;
    } cases[] = {
        {u"negative", 2, 8},
        {u"days", 31, 33},
        {u"hours", 31, 33},
        {u"minutes", 31, 33},
        {u"seconds", 31, 33},
        {u"milliseconds", 31, 33},
        {u"allDays", 129, -1},
        {u"allHours", 129, -1},
        {u"allMinutes", 129, -1},
        {u"allSeconds", 129, -1},
        {u"allMilliseconds", 129, -1},
    };
    const OvReflectedClassIntfPtr span = reflectedSpan(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.name));
        const OvPropertyDescriptor* property = spanClass().propertyDescriptorGet(c.name, false);
        EXPECT_EQ(property->readerSignatureGet(), c.reader);
        EXPECT_EQ(property->writerSignatureGet(), c.writer);
        EXPECT_TRUE(span->propertyAttributeNamesGet(c.name).empty());
        EXPECT_TRUE(span->propertyCanRead(c.name));
        EXPECT_EQ(span->propertyCanWrite(c.name), c.writer != -1);
    }
    EXPECT_EQ(span->propertyLabelGet(u"type"), u"Type name");
    EXPECT_FALSE(span->propertyCanWrite(u"type"));
}

TEST(OvTimeSpanClass, TotalsKeepTheirSignThroughReflection) {
    struct Case {
        std::int64_t value;
        const char16_t* total;
        std::int64_t expected;
    } cases[] = {
        {50 * 86400000LL, u"allMilliseconds", 50 * 86400000LL},
        {50 * 86400000LL, u"allDays", 50},
        {-50 * 86400000LL, u"allDays", -50},
        {-90061001, u"allHours", -25},
        {-90061001, u"allMinutes", -1501},
        {-1, u"allSeconds", 0},
        {-1, u"allMilliseconds", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << ' ' << ovTestText(c.total));
        const OvVariant total = reflectedSpan(c.value)->propertyGet(c.total);
        EXPECT_EQ(total.typeGet(), OvVariant::VAR_INT64);
        EXPECT_EQ(total.asLLong(), c.expected);
    }
}

TEST(OvTimeSpanClass, CallsByName) {
    const OvReflectedClassIntfPtr span = reflectedSpan(90061001);
    EXPECT_EQ(span->call(u"asString", OvVariant(u"%D %H:%M")).asString(), u"1 01:01");
    EXPECT_EQ(spanValueOf(span->call(u"add", OvVariant(999))), 90062000);
    EXPECT_EQ(spanValueOf(span->call(u"multiply", OvVariant(u"2"))), 180122002);
    EXPECT_EQ(spanValueOf(span->call(u"divide", OvVariant(2.5))), 30020333);
    EXPECT_EQ(span->call(u"compare", OvVariant(90061001)).asLong(), 0);
    EXPECT_EQ(ovThrownMessage([&] { span->call(u"divide", OvVariant()); }), u"No value exists");

    span->propertySet(u"hours", OvVariant(100u));
    EXPECT_EQ(span->propertyGet(u"hours").asULong(), 100u);
    span->propertySet(u"negative", OvVariant(true));
    EXPECT_TRUE(span->propertyGet(u"negative").asBool());
    EXPECT_EQ(span->propertyGet(u"allMilliseconds").asLLong(),
              -(86400000LL + 100 * 3600000LL + 60000 + 1000 + 1));
    EXPECT_EQ(span->propertyGet(u"type").asString(), u"OvTimeSpan");
    EXPECT_EQ(span->typeNameGet(), u"OvTimeSpan");
    EXPECT_EQ(span->classNameGet(), u"OvTimeSpan");
}

TEST(OvTimeSpanClass, CreatedByName) {
    const OvVariant created = spanClass().classCall(u"new");
    EXPECT_EQ(spanValueOf(created), 0);
    EXPECT_EQ(heldAs<OvTimeSpan>(created)->refCountGet(), 1);
    EXPECT_EQ(ovThrownMessage([] { spanClass().classCall(u"new", OvVariant(5)); }),
              u"Class method new, taking 1 parameters, is not found in class OvTimeSpan");
    EXPECT_EQ(spanValueOf(OvVariant(OvMetaclass::instanceGet()->objectCreate(u"OvTimeSpan"))), 0);
}

TEST(OvTimeSpanClass, KindsAndCopies) {
    const OvReflectedClassIntfPtr span = reflectedSpan(5);
    EXPECT_TRUE(span->isKindOf(OvString(u"OvTimeSpan")));
    EXPECT_FALSE(span->isKindOf(OvString(u"OvDateTime")));
    EXPECT_TRUE(span->typeIs(u"OvTimeSpan"));
    EXPECT_FALSE(span->typeIs(u"ovtimespan"));

    // No property is persistent, so a copy from another span changes nothing.
    span->copyFrom(OvTimeSpan::create(99));
    EXPECT_EQ(span->propertyGet(u"allMilliseconds").asLLong(), 5);
    EXPECT_EQ(ovThrownMessage([&] { span->copyFrom(OvDateTime::create(1)); }),
              u"Could not copy from object of different type");
}

} // namespace
