#include "framework/core/registrar/OvCoreMain.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/reflection/OvClassRegistry.h"

#include <gtest/gtest.h>

namespace {

TEST(OvCoreMain, RegistersTheCoreClassesInOrder) {
    ovCoreClassesRegister();
    const OvStringArray expected = {
        u"OvAssocContainer",
        u"OvCRC8",
        u"OvChecksum16",
        u"OvCRC16_CCIITT",
        u"OvCRC32_IEEE802_3",
        u"OvTimeSpan",
        u"OvDateTime",
        u"OvRange", // the date-time restrictions are ranges, so it registers with them
        u"OvEnumeration",
        u"OvEvent",
        u"OvPath",
        u"OvPathFlag",
        u"OvFile",
        u"OvFileFlag",
        u"OvProgressMonitor",
        u"OvProgressMonitorTask",
        u"OvStream",
        u"OvStreamXml",
        u"OvStreamFlag",
        u"OvStringTokenizer",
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
        u"OvUUID",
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
