#include "framework/core/registrar/OvCoreMain.h"
#include "framework/reflection/OvClassRegistry.h"

#include <gtest/gtest.h>

namespace {

TEST(OvCoreMain, RegistersTheCoreClassesInOrder) {
    ovCoreClassesRegister();
    const OvStringArray expected = {
        u"OvAssocContainer",
        u"OvEnumeration",
        u"OvPath",
        u"OvPathFlag",
        u"OvFile",
        u"OvFileFlag",
        u"OvStringTokenizer",
        u"OvRange",
        u"OvRegExCompileFlag",
        u"OvRegExMatchFlag",
        u"OvRegExReplaceFlag",
        u"OvRegEx",
        u"OvThreadStateProxy",
        u"OvVariantType",
        u"OvNumericCheck",
        u"OvPathEnumeratorHelper",
        u"OvPathEnumeratorFlag",
        u"OvMetaclass",
        u"OvOsInfo",
        u"OvOsPlatfrom",
        u"OvOsArchitecture",
    };
    const OvStringArray registered = OvClassRegistry::classNamesGet();
    OvStringArray core;
    for (const OvString& name : registered) {
        if (std::find(expected.begin(), expected.end(), name) != expected.end()) {
            core.push_back(name);
        }
    }
    EXPECT_EQ(core, expected);
    for (const OvString& name : expected) {
        EXPECT_NE(OvClassRegistry::find(name, false), nullptr);
    }

    // A second call only returns what is built.
    ovCoreClassesRegister();
    EXPECT_EQ(OvClassRegistry::classNamesGet(), registered);
}

} // namespace
