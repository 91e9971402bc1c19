// The channel factory: the listed classes, their descriptions and creation by name.

#include "CommTestSupport.h"

#include "framework/comm/OvChannelIoFactory.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/reflection/OvClassDescriptor.h"
#include "framework/reflection/OvMethodKey.h"

using namespace commtest;

namespace {

OvString translatedLoudly(const OvString& source) {
    return OvString(u"!") + source;
}

class Factory : public ::testing::Test {
protected:
    void SetUp() override {
        OvChannelIoUart::classInfoGetStatic();
        OvChannelIoFactory::classInfoGetStatic();
    }
    void TearDown() override { OvCoreHooks::translatorSet(nullptr); }
};

} // namespace

TEST_F(Factory, ListsTheSerialChannelOnceHoweverOftenItRegisters) {
    OvChannelIoFactory::classInfoGetStatic();
    OvStringArray names = OvChannelIoFactory::channelNamesGet();
    EXPECT_EQ(names, ovTexts({u"OvChannelIoUart"}));
    names.push_back(u"Other");
    EXPECT_EQ(OvChannelIoFactory::channelNamesGet().size(), 1u);
    EXPECT_EQ(OvChannelIoFactory::channelDescriptionGet(u"OvChannelIoUart"),
              u"UART direct connection channel");
    EXPECT_EQ(OvChannelIoFactory::channelDescriptionsGet(),
              ovTexts({u"UART direct connection channel"}));
    OvCoreHooks::translatorSet(&translatedLoudly);
    EXPECT_EQ(OvChannelIoFactory::channelDescriptionsGet(),
              ovTexts({u"!UART direct connection channel"}));
}

TEST_F(Factory, CreatesANewClosedChannelWithItsDefaults) {
    const OvBaseIntfPtr first = OvChannelIoFactory::channelCreate(u"OvChannelIoUart");
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first.ownGet());
    EXPECT_EQ(first.get()->refCountGet(), 1);
    const OvReflectedClassIntfPtr reflected(first);
    ASSERT_FALSE(reflected.isNull());
    reflected->propertySet(u"port", OvVariant(u"/dev/ttyUSB0"));
    EXPECT_EQ(reflected->propertyGet(u"baud").asLong(), 9600);
    EXPECT_FALSE(reflected->call(u"isOpen").asBool());
    OvBaseIntfPtr second = OvChannelIoFactory::channelCreate(u"OvChannelIoUart");
    EXPECT_FALSE(second == first);
    second.reset();
    EXPECT_EQ(reflected->propertyGet(u"port").asString(), u"/dev/ttyUSB0");
}

TEST_F(Factory, NamesNotOnTheListAreRefusedAsGiven) {
    for (const char16_t* name : {u"ovchanneliouart", u"OvChannelIoUart ", u"", u"OvRange"}) {
        SCOPED_TRACE(ovTestText(name));
        const OvString expected = OvString(u"Channel name '") + name + u"' is not registered";
        EXPECT_EQ(ovThrownMessage([&] { OvChannelIoFactory::channelCreate(name); }), expected);
        EXPECT_EQ(ovThrownMessage([&] { OvChannelIoFactory::channelDescriptionGet(name); }),
                  expected);
    }
    OvCoreHooks::translatorSet(&translatedLoudly);
    EXPECT_EQ(ovThrownMessage([] { OvChannelIoFactory::channelCreate(u"x"); }),
              u"!Channel name 'x' is not registered");
}

TEST_F(Factory, ClassMethodsByName) {
    const OvClassDescriptor& factory = OvChannelIoFactory::classInfoGetStatic();
    EXPECT_EQ(factory.descriptionGet(), u"Communication channel factory");
    const OvVariant created = factory.classCall(u"channelCreate", OvVariant(u"OvChannelIoUart"));
    EXPECT_EQ(created.typeGet(), OvVariant::VAR_OBJECT);
    EXPECT_FALSE(OvChannelIoIntfPtr(created.asExistingObject()).isNull());
    EXPECT_EQ(factory.classCall(u"channelNamesGet").typeGet(), OvVariant::VAR_STRING_COLLECTION);
    EXPECT_EQ(factory.classCall(u"channelDescriptionGet", OvVariant(u"OvChannelIoUart")).asString(),
              u"UART direct connection channel");
    EXPECT_EQ(ovThrownMessage([&] { factory.classCall(u"channelCreate"); }),
              u"Class method channelCreate, taking 0 parameters, is not found in class "
              u"OvChannelIoFactory");
    EXPECT_THROW(factory.classCall(u"channelCreate", OvVariant(u"a"), OvVariant(u"b")),
                 OvException);
    EXPECT_FALSE(factory.hasClassMethod(OvMethodKey(0, u"new"), true));
}
