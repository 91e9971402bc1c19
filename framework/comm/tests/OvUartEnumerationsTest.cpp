// The reflected enumerations of the parity and stop-bit settings and of the receive
// outcomes.

#include "CommTestSupport.h"

#include "framework/comm/OvByteReadStatus.h"
#include "framework/comm/OvUartIoParity.h"
#include "framework/comm/OvUartIoStopBits.h"
#include "framework/reflection/OvClassDescriptor.h"
#include "framework/reflection/OvEnumeration.h"

using namespace OvReflection;

namespace {

struct Enumeration {
    const char16_t* name;
    OvEnumerationIntfPtr (*instanceGet)();
    const OvClassDescriptor& (*classGet)();
    const char16_t* description;
    OvStringArray symbols;
    OvStringArray labels;
};

const Enumeration enumerations[] = {
    {u"OvUartIoParity", &OvUartIoParity::instanceGet, &OvUartIoParity::classInfoGetStatic,
     u"UART parity enumeration", ovTexts({u"None", u"Odd", u"Even", u"Mark", u"Space"}),
     ovTexts({u"None", u"Odd", u"Even", u"Mark", u"Space"})},
    {u"OvUartIoStopBits", &OvUartIoStopBits::instanceGet, &OvUartIoStopBits::classInfoGetStatic,
     u"UART stop bits enumeration", ovTexts({u"_1", u"_1_5", u"_2"}),
     ovTexts({u"1 Stop Bit", u"1.5 Stop Bits", u"2 Stop Bits"})},
    // No labels: the symbols stand for them.
    {u"OvByteReadStatus", &OvByteReadStatus::instanceGet, &OvByteReadStatus::classInfoGetStatic,
     u"OvByteReadStatus", ovTexts({u"Expired", u"Cancelled", u"Success"}),
     ovTexts({u"Expired", u"Cancelled", u"Success"})},
};

} // namespace

TEST(OvUartEnumerations, ItemsNamesAndClasses) {
    for (const Enumeration& e : enumerations) {
        SCOPED_TRACE(ovTestText(e.name));
        const OvEnumerationIntfPtr instance = e.instanceGet();
        ASSERT_EQ(instance->countGet(), static_cast<std::int32_t>(e.symbols.size()));
        for (std::int32_t i = 0; i < instance->countGet(); ++i) {
            EXPECT_EQ(instance->itemGet(i).typeGet(), OvVariant::VAR_UINT);
            EXPECT_EQ(instance->itemGet(i).asLong(), i);
            EXPECT_EQ(instance->valueSymbolGet(OvVariant(static_cast<std::uint32_t>(i))),
                      e.symbols[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(instance->symbolsGet(), e.symbols);
        EXPECT_EQ(instance->labelsGet(), e.labels);
        EXPECT_EQ(instance->typeNameGet(), e.name);
        EXPECT_EQ(instance->classNameGet(), e.name);
        const OvClassDescriptor& described = e.classGet();
        EXPECT_EQ(&described, &e.classGet());
        EXPECT_EQ(described.nameGet(), e.name);
        EXPECT_EQ(described.descriptionGet(), e.description);
        EXPECT_EQ(described.ancestorGet(), &OvEnumeration::classInfoGetStatic());
        // One instance, shared, never freed by its references.
        const OvVariant first = described.classCall(u"instance");
        EXPECT_TRUE(first.asObject() == instance);
        EXPECT_TRUE(described.classCall(u"instance").asObject() == first.asObject());
        EXPECT_EQ(e.instanceGet()->countGet(), instance->countGet());
        EXPECT_EQ(ovThrownMessage([&] { described.classCall(u"instance", OvVariant(1)); }),
                  OvString(u"Class method instance, taking 1 parameters, is not found in class ") +
                      e.name);
    }
}

TEST(OvUartEnumerations, LookUpsByValueAndSymbol) {
    const OvEnumerationIntfPtr parity = OvUartIoParity::instanceGet();
    EXPECT_EQ(parity->valueSymbolGet(OvVariant(3u)), u"Mark");
    EXPECT_EQ(parity->valueSymbolGet(OvVariant(4u)), u"Space");
    EXPECT_EQ(ovThrownMessage([&] { parity->valueIndexGet(OvVariant(5u)); }),
              u"Could not find value index in enumeration 'OvUartIoParity'");
    const OvEnumerationIntfPtr stopBits = OvUartIoStopBits::instanceGet();
    EXPECT_EQ(stopBits->valueSymbolGet(OvVariant(1u)), u"_1_5");
    EXPECT_EQ(stopBits->valueLabelGet(OvVariant(1u)), u"1.5 Stop Bits");
    EXPECT_EQ(stopBits->valueLabelGet(OvVariant(0u)), u"1 Stop Bit");
    EXPECT_EQ(stopBits->valueGet(u"_2").asLong(), 2);
    EXPECT_EQ(OvByteReadStatus::instanceGet()->valueSymbolGet(OvVariant(1u)), u"Cancelled");
}
