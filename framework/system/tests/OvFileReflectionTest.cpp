// OvFile and OvFileFlag through reflection: the class records, the members by name, the
// property attributes and defaults, and the enumeration singleton.

#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvMethodDescriptor.h"
#include "framework/reflection/OvPropertyDescriptor.h"
#include "framework/reflection/OvReflectedClassIntf.h"
#include "framework/system/OvFile.h"
#include "framework/system/OvFileFlag.h"
#include "framework/system/tests/OvSystemTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Flag = OvReflection::OvFileFlag;

const OvClassDescriptor& fileClass() {
    return OvFile::classInfoGetStatic();
}

TEST(OvFileFlagReflection, Items) {
    const OvEnumerationIntfPtr flags = Flag::instanceGet();
    EXPECT_EQ(flags->countGet(), 5);
    EXPECT_EQ(flags->symbolsGet(), ovTexts({u"Read", u"Write", u"Append", u"Exclusive", u"Text"}));
    const std::uint32_t values[] = {1, 2, 4, 8, 16};
    for (std::int32_t i = 0; i < 5; ++i) {
        const OvVariant value = flags->valueGet(flags->symbolsGet()[i]);
        EXPECT_EQ(value.typeGet(), OvVariant::VAR_UINT);
        EXPECT_EQ(value.asULong(), values[i]);
    }
    EXPECT_EQ(flags->valueSymbolGet(4u), OvString(u"Append"));
    EXPECT_EQ(flags->symbolLabelGet(u"Text"), OvString(u"File is of text type"));
}

TEST(OvFileFlagReflection, Singleton) {
    const OvClassDescriptor& info = Flag::classInfoGetStatic();
    EXPECT_EQ(OvClassRegistry::find(u"OvFileFlag", false), &info);
    EXPECT_EQ(info.ancestorGet(), &OvEnumeration::classInfoGetStatic());
    EXPECT_FALSE(info.attributesGet()->hasAttribute(u"help"));
    const OvVariant first = info.classCall(u"instance");
    const OvVariant second = info.classCall(u"instance");
    ASSERT_EQ(first.typeGet(), OvVariant::VAR_OBJECT);
    EXPECT_EQ(first.asObject().get(), second.asObject().get());
    const OvReflectedClassIntfPtr object = first.asObject();
    EXPECT_EQ(object->typeNameGet(), OvString(u"OvFileFlag"));
    EXPECT_EQ(object->classNameGet(), OvString(u"OvFileFlag"));
    EXPECT_TRUE(object->isKindOf(OvString(u"OvEnumeration")));

    // Another object is no enumeration, and asking takes no reference.
    OvFile file(u"x", 0);
    const OvEnumerationIntfPtr none(file.asWeakReference());
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(file.refCountGet(), 1);
}

TEST(OvFileReflection, ClassRecord) {
    const OvClassDescriptor& info = fileClass();
    EXPECT_EQ(OvClassRegistry::find(u"OvFile", false), &info);
    EXPECT_EQ(info.ancestorGet(), nullptr);
    EXPECT_TRUE(info.attributesGet()->attributeNamesGet().empty());
    EXPECT_EQ(&OvFile::classInfoGetStatic(), &info);

    OvFile file(u"x", 0);
    EXPECT_EQ(file.propertyGet(u"type").asString(), OvString(u"OvFile"));
    EXPECT_TRUE(file.isKindOf(OvString(u"OvFile")));
    EXPECT_FALSE(file.isKindOf(OvString(u"OvPath")));
    EXPECT_EQ(file.propertyNamesGet(),
              ovTexts({u"type", u"attributeNames", u"propertyNames", u"persistentPropertyNames",
                       u"weakReference", u"name", u"opened", u"eof", u"length", u"offset",
                       u"recentErrorString", u"flags", u"delimiters"}));
    EXPECT_EQ(file.persistentPropertyNamesGet(), ovTexts({u"delimiters"}));
}

TEST(OvFileReflection, Properties) {
    struct Case {
        const char16_t* name;
        std::int32_t reader;
        std::int32_t writer;
        const char16_t* label; // nullptr: none
    } cases[] = {
        {u"name", 5, 6, u"File Name"}, {u"opened", 2, -1, nullptr},
        {u"eof", 2, -1, nullptr},      {u"length", 128, 238, nullptr},
        {u"offset", 129, -1, nullptr}, {u"recentErrorString", 5, -1, nullptr},
        {u"flags", 31, 33, nullptr},   {u"delimiters", 5, 6, u"Input text delimiters"},
    };
    OvFile file(u"x", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.name));
        const OvPropertyDescriptor* property = fileClass().propertyDescriptorGet(c.name, false);
        EXPECT_EQ(property->readerSignatureGet(), c.reader);
        EXPECT_EQ(property->writerSignatureGet(), c.writer);
        EXPECT_EQ(file.propertyCanWrite(c.name), c.writer >= 0);
        EXPECT_TRUE(file.propertyCanRead(c.name));
        EXPECT_EQ(file.propertyLabelGet(c.name), OvString(c.label ? c.label : c.name));
        EXPECT_EQ(file.propertyDescriptionGet(c.name), OvString(c.name));
    }
    EXPECT_EQ(file.propertyAttributeGet(u"delimiters", u"default").asString(),
              OvString(u" \t\r\n"));
    EXPECT_TRUE(file.propertyHasAttribute(u"delimiters", u"persistent"));
    EXPECT_FALSE(file.propertyHasAttribute(u"name", u"persistent"));
    EXPECT_FALSE(file.propertyHasAttribute(u"opened", u"default"));
}

TEST(OvFileReflection, MethodKeys) {
    struct Case {
        const char16_t* name;
        std::uint32_t params;
        bool classMethod;
        bool present;
    } cases[] = {
        {u"remove", 0, false, true},  {u"open", 0, false, true},  {u"seek", 1, false, true},
        {u"remove", 1, false, false}, {u"open", 1, false, false}, {u"new", 2, true, true},
        {u"remove", 1, true, true},   {u"new", 0, true, false},   {u"new", 1, true, false},
    };
    OvFile file(u"x", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.name));
        const OvMethodKey key(c.params, c.name);
        EXPECT_EQ(c.classMethod ? file.hasClassMethod(key) : file.hasMethod(key), c.present);
    }
}

TEST(OvFileReflection, CallsByName) {
    OvTempFolder folder;
    folder.fileMake("f", std::string("\x05\x00\x00\x00", 4));
    const OvVariant made = fileClass().classCall(u"new", OvVariant(folder.textGet("f")),
                                                 OvVariant(Flag::Read | Flag::Write));
    ASSERT_EQ(made.typeGet(), OvVariant::VAR_OBJECT);
    const OvReflectedClassIntfPtr file = made.asObject();
    EXPECT_EQ(file->propertyGet(u"delimiters").asString(), OvString(u" \t\r\n"));
    EXPECT_EQ(file->propertyGet(u"name").asString(), folder.textGet("f"));

    EXPECT_FALSE(ovThrownMessage([&] { file->call(u"open", OvVariant(1)); }).empty());
    EXPECT_FALSE(file->propertyGet(u"opened").asBool());

    struct Case {
        const char16_t* name;
        OvVariant::Type type;
    } results[] = {
        {u"open", OvVariant::VAR_BOOL},
        {u"uint32Read", OvVariant::VAR_UINT},
        {u"readAllAsBinBuffer", OvVariant::VAR_BIN_BUFFER},
        {u"int8Read", OvVariant::VAR_INT},
        {u"int64Read", OvVariant::VAR_INT64},
        {u"uint64Read", OvVariant::VAR_UINT64},
        {u"stringRead", OvVariant::VAR_STRING},
        {u"close", OvVariant::VAR_EMPTY},
    };
    for (const Case& c : results) {
        SCOPED_TRACE(ovTestText(c.name));
        EXPECT_EQ(file->call(c.name).typeGet(), c.type);
    }
    file->call(u"open");
    EXPECT_EQ(file->call(u"seekEnd", OvVariant(0)).typeGet(), OvVariant::VAR_INT64);
    EXPECT_EQ(file->call(u"uint8Write", OvVariant(7u)).asULLong(), 1u);
    EXPECT_EQ(file->propertyGet(u"length").typeGet(), OvVariant::VAR_UINT64);
    EXPECT_EQ(file->propertyGet(u"length").asULLong(), 5u);
    file->propertySet(u"length", OvVariant(2u));
    EXPECT_EQ(file->propertyGet(u"offset").asLLong(), 2);
    file->call(u"close");
    EXPECT_EQ(fileClass().classCall(u"extGet", OvVariant(u"/a/b.csv")).asString(),
              OvString(u"csv"));
    fileClass().classCall(u"remove", OvVariant(folder.textGet("f")));
    EXPECT_FALSE(std::filesystem::exists(folder.pathGet() / "f"));
}

TEST(OvFileReflection, CopyTakesTheDelimitersOnly) {
    OvFile source(u"a", Flag::Read);
    source.delimitersSet(u";");
    auto target = ovCreate<OvReflectedClassIntf, OvFile>(OvString(u"b"), Flag::Write);
    target->copyFrom(source.asWeakReference());
    EXPECT_EQ(target->propertyGet(u"delimiters").asString(), OvString(u";"));
    EXPECT_EQ(target->propertyGet(u"name").asString(), OvString(u"b"));
    EXPECT_EQ(target->propertyGet(u"flags").asULong(), Flag::Write);
}

} // namespace
