// OvPath through reflection: its class record, the properties and methods by name, and the
// heap paths that its reflected creators make.

#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvMethodDescriptor.h"
#include "framework/reflection/OvReflectedClassIntf.h"
#include "framework/system/OvPath.h"
#include "framework/system/tests/OvSystemTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

const OvClassDescriptor& pathClass() {
    return OvPath::classInfoGetStatic();
}

OvReflectedClassIntfPtr reflectedOf(const OvVariant& object) {
    EXPECT_EQ(object.typeGet(), OvVariant::VAR_OBJECT);
    return object.asObject();
}

TEST(OvPathReflection, ClassRecord) {
    const OvClassDescriptor& info = pathClass();
    EXPECT_EQ(OvClassRegistry::find(u"OvPath", false), &info);
    EXPECT_EQ(info.ancestorGet(), nullptr);
    EXPECT_FALSE(info.attributesGet()->hasAttribute(u"help"));

    const OvPath path;
    EXPECT_EQ(path.typeNameGet(), OvString(u"OvPath"));
    EXPECT_EQ(path.classNameGet(), OvString(u"OvPath"));
    EXPECT_TRUE(path.typeIs(u"OvPath"));
    EXPECT_FALSE(path.typeIs(u"ovpath"));
    EXPECT_EQ(path.propertyNamesGet(),
              ovTexts({u"type", u"attributeNames", u"propertyNames", u"persistentPropertyNames",
                       u"weakReference", u"isOk", u"isUNC", u"isRemote", u"isRelative",
                       u"isAbsolute", u"hasVars", u"isFile", u"hasDirs", u"root", u"volume",
                       u"dirs", u"fileName", u"fileExt", u"fileNameExt"}));
    EXPECT_TRUE(path.persistentPropertyNamesGet().empty());
    for (const OvString& name : ovTexts({u"isOk", u"root", u"fileName"})) {
        EXPECT_EQ(path.propertyLabelGet(name), name);
        EXPECT_EQ(path.propertyDescriptionGet(name), name);
        EXPECT_TRUE(path.propertyAttributeNamesGet(name).empty());
        EXPECT_FALSE(path.propertyHasAttribute(name, u"default"));
    }
}

TEST(OvPathReflection, MemberSignatures) {
    struct Case {
        const char16_t* name;
        std::uint32_t params;
        bool classMethod;
        std::int32_t signature;
    } cases[] = {
        {u"exists", 1, false, 25},
        {u"fileExists", 1, false, 25},
        {u"dirExists", 1, false, 25},
        {u"separatorGet", 0, false, 5},
        {u"pathCreate", 1, false, 134},
        {u"pathGet", 2, false, 204},
        {u"create", 3, true, 32082},
        {u"createFromPath", 1, true, 32037},
        {u"createFromFilePath", 1, true, 32037},
        {u"fileRemove", 1, true, 32006},
        {u"dirRemove", 1, true, 32006},
        {u"cwdGet", 0, true, 32079},
        {u"cwdSet", 1, true, 32006},
        {u"exists", 2, true, 32080},
        {u"fileExists", 2, true, 32080},
        {u"dirExists", 2, true, 32080},
        {u"pathCreate", 2, true, 32081},
        {u"stdAppPathGet", 0, true, 32079},
        {u"stdAppDataGet", 0, true, 32079},
        {u"stdLocalAppDataGet", 0, true, 32079},
        {u"stdHomeGet", 0, true, 32079},
        {u"stdDocsGet", 0, true, 32079},
        {u"stdPublicDocsGet", 0, true, 32079},
        {u"stdDownloadsGet", 0, true, 32079},
        {u"stdPublicDownloadsGet", 0, true, 32079},
        {u"stdSysRootGet", 0, true, 32079},
        {u"makeSafe", 1, true, 32029},
        {u"makeSafe", 3, true, 32090},
        {u"stdDriveNamesGet", 0, true, 32020},
        {u"stdDataRootsGet", 0, true, 32020},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.name));
        const OvMethodKey key(c.params, c.name);
        const OvMethodDescriptor* method = c.classMethod
                                               ? pathClass().classMethodDescriptorFind(key, false)
                                               : pathClass().methodDescriptorFind(key, false);
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(method->signatureGet(), c.signature);
        EXPECT_FALSE(method->attributesGet()->hasAttribute(u"help"));
    }
}

TEST(OvPathReflection, CreatorsMakeHeapPaths) {
    const OvVariant folder = pathClass().classCall(u"createFromPath", OvVariant(u"/a/b.txt"));
    const OvVariant file = pathClass().classCall(u"createFromFilePath", OvVariant(u"/a/b.txt"));
    EXPECT_EQ(reflectedOf(folder)->propertyGet(u"dirs").asStringCollection(),
              ovTexts({u"a", u"b.txt"}));
    EXPECT_FALSE(reflectedOf(folder)->propertyGet(u"isFile").asBool());
    EXPECT_EQ(reflectedOf(file)->propertyGet(u"fileName").asString(), OvString(u"b"));
    EXPECT_EQ(reflectedOf(file)->propertyGet(u"fileExt").asString(), OvString(u"txt"));

    OvVariant made =
        pathClass().classCall(u"create", OvVariant(u"/x"), OvVariant(u"f"), OvVariant(u"csv"));
    OvBaseIntf* object = made.asObject().get();
    EXPECT_EQ(object->refCountGet(), 1);
    EXPECT_EQ(reflectedOf(made)->propertyGet(u"fileNameExt").asString(), OvString(u"f.csv"));
    made = OvVariant();

    EXPECT_EQ(ovThrownMessage([] {
                  pathClass().classCall(u"create", OvVariant(u"/x"), OvVariant(u"a/b"),
                                        OvVariant(u"csv"));
              }),
              OvString(u"File name contains invalid symbols"));
    EXPECT_EQ(
        ovThrownMessage([] { pathClass().classCall(u"createFromPath", OvVariant(u"a/./b")); }),
        OvString(u"Current directory specifier '.' is valid only at the beginning of the path"));
}

TEST(OvPathReflection, PropertiesByName) {
    const OvReflectedClassIntfPtr path =
        reflectedOf(pathClass().classCall(u"createFromPath", OvVariant(u"/a")));
    struct Case {
        const char16_t* name;
        OvVariant::Type type;
    } types[] = {{u"isOk", OvVariant::VAR_BOOL},
                 {u"root", OvVariant::VAR_STRING},
                 {u"dirs", OvVariant::VAR_STRING_COLLECTION}};
    for (const Case& c : types) {
        EXPECT_EQ(path->propertyGet(c.name).typeGet(), c.type);
    }
    path->propertySet(u"root", OvVariant(u"C:"));
    EXPECT_EQ(path->propertyGet(u"root").asString(), OvString(u"/"));
    EXPECT_EQ(ovThrownMessage([&] { path->propertySet(u"fileName", OvVariant(u"a/b")); }),
              OvString(u"File name contains invalid symbols"));
    EXPECT_FALSE(path->propertyGet(u"isFile").asBool());
    path->propertySet(u"fileName", OvVariant(u"plain"));
    EXPECT_TRUE(path->propertyGet(u"isFile").asBool());
    EXPECT_EQ(ovThrownMessage([&] { path->propertyGet(u"nothing"); }),
              OvString(u"There is no 'nothing' property in class 'OvPath'"));

    // Only persistent properties are copied, and a path has none.
    const OvReflectedClassIntfPtr other =
        reflectedOf(pathClass().classCall(u"createFromPath", OvVariant(u"/b/c")));
    path->copyFrom(other);
    EXPECT_EQ(path->propertyGet(u"dirs").asStringCollection(), ovTexts({u"a"}));
}

TEST(OvPathReflection, MethodsByName) {
    OvTempFolder folder;
    folder.fileMake("f.txt", "x");
    const OvReflectedClassIntfPtr path =
        reflectedOf(pathClass().classCall(u"createFromFilePath", OvVariant(u"f.txt")));
    EXPECT_TRUE(path->call(u"exists", OvVariant(folder.textGet())).asBool());
    EXPECT_TRUE(path->call(u"fileExists", OvVariant(folder.textGet())).asBool());
    EXPECT_EQ(ovThrownMessage([&] {
                  path->call(u"exists", OvVariant(folder.textGet()), OvVariant(OvString()));
              }),
              OvString(u"Method exists, taking 2 parameters, is not found in class OvPath"));
    EXPECT_TRUE(pathClass()
                    .classCall(u"exists", OvVariant(folder.textGet("f.txt")), OvVariant(OvString()))
                    .asBool());
    EXPECT_EQ(path->call(u"separatorGet").asString(), OvString(u"/"));
    // The flags convert from any variant that reads as an unsigned number.
    EXPECT_EQ(path->call(u"pathGet", OvVariant(u"32"), OvVariant(OvString())).asString(),
              OvString(u"f.txt"));
    EXPECT_EQ(path->call(u"pathGet", OvVariant(6), OvVariant(folder.textGet())).asString(),
              folder.textGet("f.txt"));

    pathClass().classCall(u"pathCreate", OvVariant(u"a/b"), OvVariant(folder.textGet()));
    EXPECT_TRUE(std::filesystem::is_directory(folder.pathGet() / "a" / "b"));
    pathClass().classCall(u"dirRemove", OvVariant(folder.textGet("a/b")));
    pathClass().classCall(u"fileRemove", OvVariant(folder.textGet("f.txt")));
    EXPECT_FALSE(path->call(u"exists", OvVariant(folder.textGet())).asBool());

    EXPECT_EQ(pathClass().classCall(u"makeSafe", OvVariant(u"a:b")).asString(),
              pathClass()
                  .classCall(u"makeSafe", OvVariant(u"a:b"), OvVariant(OvString()), OvVariant(u"_"))
                  .asString());
    EXPECT_EQ(pathClass()
                  .classCall(u"makeSafe", OvVariant(u"a:b"), OvVariant(OvString()), OvVariant(u"-"))
                  .asString(),
              OvString(u"a-b"));
    EXPECT_EQ(
        ovThrownMessage(
            [] { pathClass().classCall(u"makeSafe", OvVariant(u"a"), OvVariant(u"b")); }),
        OvString(u"Class method makeSafe, taking 2 parameters, is not found in class OvPath"));
    EXPECT_EQ(pathClass().classCall(u"stdDriveNamesGet").typeGet(),
              OvVariant::VAR_STRING_COLLECTION);
}

TEST(OvPathReflection, ValueLifetime) {
    OvPath value = OvPath::createFromPath(u"/a/b/c");
    value.destroy();
    EXPECT_TRUE(value.destroyingGet());
    EXPECT_EQ(value.dirsGet(), ovTexts({u"a", u"b", u"c"}));
    OvPath copy = value;
    EXPECT_EQ(copy.refCountGet(), 1);
    EXPECT_EQ(copy.pathGet(0, OvString()), OvString(u"/a/b/c"));
    EXPECT_EQ(copy.requestIntf(OvIntfId{1, 2, 3, 4}, true), nullptr);
    EXPECT_EQ(copy.refCountGet(), 1);
}

} // namespace
