// The communication registrar.

#include "CommTestSupport.h"

#include "framework/comm/OvCommMain.h"
#include "framework/comm/OvUartIoParity.h"
#include "framework/comm/OvUartIoStopBits.h"
#include "framework/reflection/OvClassDescriptor.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvMetaclass.h"
#include "framework/reflection/OvPropertyDescriptor.h"

TEST(OvCommMain, RegistersEveryCommunicationClassOnce) {
    ovCommClassesRegister();
    const OvStringArray before = OvClassRegistry::classNamesGet();
    ovCommClassesRegister();
    EXPECT_EQ(OvClassRegistry::classNamesGet(), before);
    for (const char16_t* name : {u"OvUartIoParity", u"OvUartIoStopBits", u"OvChannelIoUart",
                                 u"OvChannelIoFactory", u"OvCommUtils", u"OvByteReadStatus"}) {
        EXPECT_NE(OvClassRegistry::find(name, false), nullptr) << ovTestText(name);
    }
    // The enumeration objects exist and serve as the restrictions.
    const OvClassDescriptor& uart = OvChannelIoUart::classInfoGetStatic();
    EXPECT_TRUE(uart.propertyDescriptorGet(u"parity", true)->restrictionGet().asObject() ==
                OvReflection::OvUartIoParity::instanceGet());
    EXPECT_TRUE(uart.propertyDescriptorGet(u"stopBits", true)->restrictionGet().asObject() ==
                OvReflection::OvUartIoStopBits::instanceGet());
    const OvChannelIoIntfPtr channel(
        OvMetaclass::instanceGet()->objectCreate(u"OvChannelIoUart").asExistingObject());
    ASSERT_FALSE(channel.isNull());
    EXPECT_EQ(channel->txTimeEstimateGet(12), 12u);
}
