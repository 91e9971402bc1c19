// Operating-system facts: the snapshot of a described system, version comparison, and the
// reflected class and enumerations.

#include "framework/system/OvOsInfo.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/system/OvOsEnumerations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sys/utsname.h>

namespace {

using OvReflection::OvOsArchitecture;
using OvReflection::OvOsPlatfrom;

TEST(OvOsInfoData, LinuxDescription) {
    struct Case {
        const char* release;
        const char* machine;
        std::uint32_t major, minor, build, architecture;
        const char16_t* text;
    } cases[] = {
        {"6.1.0-18-amd64", "x86_64", 6, 1, 0, OvOsArchitecture::IntelAMDx64, u"Linux 6.1.0"},
        {"5.15.153.1-microsoft", "aarch64", 5, 15, 153, OvOsArchitecture::ARM64, u"Linux 5.15.153"},
        {"4.19", "armv7l", 4, 19, 0, OvOsArchitecture::ARM32, u"Linux 4.19.0"},
        {"3.2.0", "i686", 3, 2, 0, OvOsArchitecture::IntelX86, u"Linux 3.2.0"},
        {"2.6.32", "ia64", 2, 6, 32, OvOsArchitecture::IAx64, u"Linux 2.6.32"},
        {"", "riscv64", 0, 0, 0, OvOsArchitecture::Unknown, u"Linux 0.0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.release);
        const OvOsInfoData data = OvOsInfoData::linuxDescribe("Linux", c.release, c.machine);
        EXPECT_EQ(data.platform, OvOsPlatfrom::Linux);
        EXPECT_EQ(data.major, c.major);
        EXPECT_EQ(data.minor, c.minor);
        EXPECT_EQ(data.build, c.build);
        EXPECT_EQ(data.architecture, c.architecture);
        EXPECT_EQ(data.spMajor, 0u);
        EXPECT_EQ(data.spName, OvString());
        EXPECT_EQ(data.text, OvString(c.text));
    }
}

TEST(OvOsInfoData, VersionCompare) {
    OvOsInfoData data;
    data.major = 6;
    data.minor = 1;
    struct Case {
        std::initializer_list<std::uint32_t> version;
        std::int32_t withoutPack;
        std::int32_t withPackOne;
    } cases[] = {
        {{6}, 0, 0},          {{6, 0}, 1, 1},     {{6, 2}, -1, -1},
        {{7}, -1, -1},        {{5, 9}, 1, 1},     {{6, 1, 0}, 0, 1},
        {{6, 1, 0, 0}, 0, 1}, {{6, 1, 1}, -1, 0}, {{6, 1, 1, 1}, -1, -1},
    };
    for (const Case& c : cases) {
        data.spMajor = 0;
        EXPECT_EQ(data.versionCompare(c.version), c.withoutPack);
        data.spMajor = 1;
        EXPECT_EQ(data.versionCompare(c.version), c.withPackOne);
    }
    // The build never counts.
    data.build = 7601;
    EXPECT_EQ(data.versionCompare({6, 1, 1}), 0);
}

TEST(OvOsInfo, RunningSystem) {
    utsname system{};
    ASSERT_EQ(::uname(&system), 0);
    const OvOsInfoData expected =
        OvOsInfoData::linuxDescribe(system.sysname, system.release, system.machine);
    EXPECT_EQ(OvOsInfo::buildGet(), expected.build);
    EXPECT_EQ(OvOsInfo::asString(), expected.text);
    EXPECT_EQ(&OvOsInfo::asString(), &OvOsInfo::asString());
    EXPECT_EQ(OvOsInfo::platformGet(), OvOsPlatfrom::Linux);
    EXPECT_EQ(OvOsInfo::nameGet(), OvString(u"Linux"));
    EXPECT_EQ(OvOsInfo::majorGet(), expected.major);
    EXPECT_EQ(OvOsInfo::minorGet(), expected.minor);
    EXPECT_EQ(OvOsInfo::architectureGet(), expected.architecture);
    EXPECT_EQ(OvOsInfo::compare(expected.major, expected.minor), 0);
    EXPECT_EQ(OvOsInfo::compare(expected.major + 1), -1);
#if defined(__x86_64__)
    EXPECT_EQ(OvOsInfo::architectureGet(), OvOsArchitecture::IntelAMDx64);
#endif
}

TEST(OvOsInfo, Reflection) {
    const OvClassDescriptor& info = OvOsInfo::classInfoGetStatic();
    EXPECT_EQ(OvClassRegistry::find(u"OvOsInfo", false), &info);
    EXPECT_EQ(info.ancestorGet(), nullptr);
    EXPECT_EQ(info.classMethodsGet().size(), 14u);
    EXPECT_TRUE(info.methodsGet().empty());
    EXPECT_EQ(info.classCall(u"compare", OvVariant(OvOsInfo::majorGet())).asLong(), 0);
    EXPECT_EQ(info.classCall(u"compare", OvVariant(0u), OvVariant(0u), OvVariant(0u), OvVariant(0u))
                  .asLong(),
              1);
    EXPECT_EQ(info.classCall(u"compare", OvVariant(999u), OvVariant(0u)).typeGet(),
              OvVariant::VAR_INT);
    EXPECT_EQ(info.classCall(u"asString").asString(), OvOsInfo::asString());
    EXPECT_EQ(info.classCall(u"platformGet").asULong(), OvOsPlatfrom::Linux);
}

TEST(OvOsInfo, Enumerations) {
    struct Case {
        OvEnumerationIntfPtr enumeration;
        const OvClassDescriptor* info;
        const char16_t* name;
        OvStringArray symbols;
    } cases[] = {
        {OvOsPlatfrom::instanceGet(), &OvOsPlatfrom::classInfoGetStatic(), u"OvOsPlatfrom",
         ovTexts({u"Unknown", u"Windows", u"MacOS", u"iOS", u"Android", u"Linux"})},
        {OvOsArchitecture::instanceGet(), &OvOsArchitecture::classInfoGetStatic(),
         u"OvOsArchitecture",
         ovTexts({u"Unknown", u"IntelX86", u"IntelAMDx64", u"IAx64", u"ARM32", u"ARM64"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.name));
        EXPECT_EQ(c.enumeration->symbolsGet(), c.symbols);
        for (std::uint32_t i = 0; i < c.symbols.size(); ++i) {
            const OvVariant value = c.enumeration->valueGet(c.symbols[i]);
            EXPECT_EQ(value.typeGet(), OvVariant::VAR_UINT);
            EXPECT_EQ(value.asULong(), i);
            EXPECT_EQ(c.enumeration->symbolLabelGet(c.symbols[i]), c.symbols[i]);
        }
        EXPECT_EQ(OvClassRegistry::find(c.name, false), c.info);
        EXPECT_EQ(c.info->ancestorGet(), &OvEnumeration::classInfoGetStatic());
        const OvReflectedClassIntfPtr object = c.info->classCall(u"instance").asObject();
        EXPECT_EQ(object->classNameGet(), OvString(c.name));
        EXPECT_EQ(object->typeNameGet(), OvString(c.name));
    }
}

} // namespace
