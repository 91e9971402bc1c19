// Framework classes that persist through their reflected members, through both storage forms
// and a settings file.

#include "framework/core/OvRegEx.h"
#include "framework/core/OvRegExCompileFlag.h"
#include "framework/streams/OvStreamBinary.h"
#include "framework/streams/OvStreamContextScope.h"
#include "framework/streams/tests/StreamTestSupport.h"

namespace streamtest {
namespace {

using FrameworkObjectTest = StreamFileTest;

OvBaseIntfPtr regexMake() {
    const OvBaseIntfPtr regex = ovCreate<OvBaseIntf, OvRegEx>(
        u"^(\\d+) & <\"x\">$", OvReflection::OvRegExCompileFlag::ICASE);
    as<OvRegEx>(regex).matchFlagsSet(4);
    return regex;
}

void regexExpect(const OvVariant& read) {
    const OvRegEx& regex = as<OvRegEx>(read.asExistingObject());
    EXPECT_EQ(regex.patternGet(), u"^(\\d+) & <\"x\">$");
    EXPECT_EQ(regex.compileFlagsGet(), OvReflection::OvRegExCompileFlag::ICASE);
    EXPECT_EQ(regex.matchFlagsGet(), 4u);
}

TEST_F(FrameworkObjectTest, RegularExpressionsRoundTrip) {
    OvRegEx::classInfoGetStatic();
    const OvStreamIntfPtr stream = memoryStream();
    stream->valueWrite(u"regex", OvVariant(regexMake()));
    stream->valueWrite(u"list", OvVariant(OvVariant::Collection{OvVariant(regexMake())}));
    const OvStreamIntfPtr binary =
        OvStreamBinary::create(readWrite, OvString(), OvBaseIntfPtr(), OvString());
    binary->fromStream(stream);
    const OvStreamIntfPtr copies[] = {
        textStream(textOf(stream->asString())),
        OvStreamBinary::create(readWrite, binary->asString(), OvBaseIntfPtr(), OvString())};
    for (const OvStreamIntfPtr& copy : copies) {
        regexExpect(copy->valueRead(u"regex", OvVariant()));
        regexExpect(copy->valueRead(u"list", OvVariant()).itemGet(0));
    }
}

TEST_F(FrameworkObjectTest, RegularExpressionsInASettingsFile) {
    OvRegEx::classInfoGetStatic();
    {
        const OvStreamIntfPtr stream =
            OvStreamXml::create(settingsFlags, fileOf("settings.xml"), OvBaseIntfPtr());
        OvStreamContextOpenCreateScope group(stream, u"Filters");
        stream->objectWrite(regexMake());
    }
    const OvStreamIntfPtr stream =
        OvStreamXml::create(settingsFlags, fileOf("settings.xml"), OvBaseIntfPtr());
    ASSERT_TRUE(stream->contextOpenExisting(u"Filters"));
    ASSERT_TRUE(stream->rootObjectTypeEntryLocate(u"OvRegEx", true));
    regexExpect(OvVariant(stream->objectCreate()));
}

} // namespace
} // namespace streamtest
