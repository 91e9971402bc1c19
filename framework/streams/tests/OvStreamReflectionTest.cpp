// Streams as reflected objects: the class records, calls by name, the standard members, and
// the OvStreamFlag enumeration.

#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvEnumerationIntf.h"
#include "framework/reflection/OvMetaclass.h"
#include "framework/reflection/OvMethodKey.h"
#include "framework/streams/tests/StreamTestSupport.h"

namespace streamtest {
namespace {

class ReflectionTest : public StreamTest {
protected:
    void TearDown() override {
        stream.reset();
        reflected.reset();
        StreamTest::TearDown();
    }
    OvStreamIntfPtr stream = memoryStream();
    OvReflectedClassIntfPtr reflected = OvReflectedClassIntfPtr(stream);
};

TEST_F(ReflectionTest, TheClassRecordsAreBuiltOnce) {
    const OvClassDescriptor& record = OvStream::classInfoGetStatic();
    EXPECT_EQ(&record, &OvStream::classInfoGetStatic());
    EXPECT_EQ(OvClassRegistry::find(u"OvStream", true), &record);
    EXPECT_EQ(record.ancestorGet(), nullptr);
    EXPECT_EQ(record.methodsGet().size(), 73u);
    EXPECT_TRUE(record.classMethodsGet().empty());
    EXPECT_EQ(record.propertyNamesGet(false, true),
              ovTexts({u"type", u"attributeNames", u"propertyNames", u"persistentPropertyNames",
                       u"weakReference", u"empty", u"factory"}));
    EXPECT_TRUE(record.propertyNamesGet(true, true).empty());
    const std::pair<const char16_t*, std::uint32_t> present[] = {
        {u"reset", 0},     {u"reset", 1},     {u"call", 1},       {u"call", 7},
        {u"valueRead", 0}, {u"valueRead", 2}, {u"valueWrite", 1}, {u"valueWrite", 2},
        {u"isKindOf", 1},  {u"copyFrom", 1},  {u"fromStream", 1}, {u"itemsWrite", 1},
        {u"asString", 0}};
    for (const auto& [name, count] : present) {
        EXPECT_TRUE(record.hasMethod(OvMethodKey(count, name), false)) << ovTestText(name) << count;
    }
    const std::pair<const char16_t*, std::uint32_t> absent[] = {
        {u"reset", 2}, {u"call", 8}, {u"isKindOf", 0}, {u"copyFrom", 2}};
    for (const auto& [name, count] : absent) {
        EXPECT_FALSE(record.hasMethod(OvMethodKey(count, name), false));
    }

    const OvClassDescriptor& xml = OvStreamXml::classInfoGetStatic();
    EXPECT_EQ(xml.ancestorGet(), &record);
    EXPECT_EQ(xml.methodsGet().size(), 1u);
    EXPECT_EQ(xml.classMethodsGet().size(), 2u);
    EXPECT_TRUE(xml.propertiesGet().empty());
}

TEST_F(ReflectionTest, EveryOperationAnswersByName) {
    EXPECT_TRUE(reflected->call(u"contextOpenCreate", OvVariant(u"A"), OvVariant(4u)).asBool());
    reflected->call(u"valueWrite", OvVariant(u"x"), OvVariant(5));
    EXPECT_TRUE(reflected->call(u"valueExists", OvVariant(u"x")).asBool());
    EXPECT_EQ(reflected->call(u"valueRead", OvVariant(u"x"), OvVariant()).asLong(), 5);
    EXPECT_EQ(reflected->call(u"contextCurrentVersionGet").asULong(), 4u);
    EXPECT_EQ(reflected->call(u"contextCurrentNameGet").asString(), u"A");
    reflected->call(u"rewind");
    EXPECT_FALSE(reflected->propertyGet(u"empty").asBool());
    reflected->call(u"reset", OvVariant(2u));
    EXPECT_TRUE(reflected->propertyGet(u"empty").asBool());
    EXPECT_EQ(reflected->call(u"rootVersionGet").asULong(), 2u);

    reflected->call(u"objectWrite", OvVariant(Probe::create()));
    EXPECT_TRUE(
        reflected
            ->call(u"rootObjectTypeEntryLocate", OvVariant(u"TestStreamProbe"), OvVariant(true))
            .asBool());
    const OvBaseIntfPtr created = reflected->call(u"objectCreate").asExistingObject();
    EXPECT_EQ(OvReflectedClassIntfPtr(created)->classNameGet(), u"TestStreamProbe");
    EXPECT_EQ(reflected->call(u"asString").asString(), stream->asString());

    const OvStreamIntfPtr copy = memoryStream();
    OvReflectedClassIntfPtr(copy)->call(u"fromStream", OvVariant(stream));
    EXPECT_EQ(copy->asString(), stream->asString());
}

TEST_F(ReflectionTest, TheFactoryProperty) {
    EXPECT_TRUE(reflected->propertyGet(u"factory").asObject().isNull());
    const OvBaseIntfPtr factory = ovCreate<OvBaseIntf, Factory>();
    reflected->propertySet(u"factory", OvVariant(factory));
    EXPECT_EQ(reflected->propertyGet(u"factory").asObject().get(), factory.get());
    reflected->propertySet(u"factory", OvVariant(ovCreate<OvBaseIntf, Unreflected>()));
    EXPECT_TRUE(reflected->propertyGet(u"factory").asObject().isNull());
}

TEST_F(ReflectionTest, TheXmlFormIsCreatedAndSavedByName) {
    const OvClassDescriptor& xml = OvStreamXml::classInfoGetStatic();
    const OvBaseIntfPtr created =
        xml.classCall(u"new", OvVariant(readWrite), OvVariant(7u), OvVariant(OvString()))
            .asExistingObject();
    EXPECT_EQ(OvStreamIntfPtr(created)->rootVersionGet(), 7u);
    EXPECT_EQ(
        ovThrownMessage([&] { OvReflectedClassIntfPtr(created)->call(u"save", OvVariant(u"")); }),
        u"Could not save the document to default file, document must be saved to the file "
        u"at list once first");
    const OvBaseIntfPtr plain =
        xml.classCall(u"new", OvVariant(readWrite), OvVariant(OvString())).asExistingObject();
    EXPECT_TRUE(OvStreamIntfPtr(plain)->isEmpty());
    EXPECT_EQ(ovThrownMessage([] { OvMetaclass::instanceGet()->objectCreate(u"OvStream"); }),
              u"Class method new, taking 0 parameters, is not found in class OvStream");
}

TEST_F(ReflectionTest, StandardMembersOfAStream) {
    EXPECT_EQ(stream->typeNameGet(), u"OvStreamXml");
    EXPECT_TRUE(stream->typeIs(u"OvStreamXml"));
    EXPECT_FALSE(stream->typeIs(u"OvStream"));
    EXPECT_FALSE(stream->typeIs(u"ovstreamxml"));
    EXPECT_EQ(reflected->classNameGet(), u"OvStreamXml");
    EXPECT_TRUE(reflected->isKindOf(u"OvStream"));
    EXPECT_TRUE(reflected->isKindOf(u"OvStreamXml"));
    EXPECT_FALSE(reflected->isKindOf(OvReflectedClassIntfPtr()));
    EXPECT_FALSE(reflected->isIndexed());
    EXPECT_FALSE(reflected->isScripted());
    const std::int32_t count = stream->refCountGet();
    const OvVariant weak = reflected->propertyGet(u"weakReference");
    EXPECT_EQ(reflected->asWeakReference().get(), weak.asObject().get());
    EXPECT_EQ(stream->refCountGet(), count);
    EXPECT_FALSE(ovThrownMessage([&] { reflected->attributeGet(u"none"); }).empty());
    EXPECT_EQ(OvStreamIntfPtr(OvBaseIntfPtr(Probe::create())).get(), nullptr);
}

TEST_F(ReflectionTest, TheFlagEnumeration) {
    const OvEnumerationIntfPtr flags = OvStreamFlag::instanceGet();
    EXPECT_EQ(flags.get(), OvStreamFlag::instanceGet().get());
    EXPECT_EQ(flags->symbolsGet(), ovTexts({u"Read", u"Write", u"File", u"Encrypted", u"Compressed",
                                            u"NonStrictProperties", u"NonStrictFields"}));
    EXPECT_EQ(flags->valueSymbolGet(OvVariant(64u)), u"NonStrictFields");
    EXPECT_EQ(flags->valueGet(u"File").asULong(), OvStreamFlag::File);
    EXPECT_EQ(flags->symbolLabelGet(u"Read"), u"Stream with read access");
    const OvClassDescriptor& record = OvStreamFlag::classInfoGetStatic();
    EXPECT_EQ(record.nameGet(), u"OvStreamFlag");
    const OvBaseIntfPtr instance = record.classCall(u"instance").asExistingObject();
    EXPECT_EQ(OvEnumerationIntfPtr(instance).get(), flags.get());
}

} // namespace
} // namespace streamtest
