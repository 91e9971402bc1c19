// The channel as reflection presents it: properties and their attributes, methods, calls by
// name, copying, kinds and interfaces.

#include "CommTestSupport.h"

#include "framework/comm/OvBreakerIntf.h"
#include "framework/comm/OvUartIoParity.h"
#include "framework/comm/OvUartIoStopBits.h"
#include "framework/core/OvOsErrorText.h"
#include "framework/reflection/OvClassDescriptor.h"
#include "framework/reflection/OvMetaclass.h"
#include "framework/reflection/OvMethodKey.h"

#include <cerrno>
#include <thread>

using namespace commtest;

namespace {

class Reflected : public ::testing::Test {
protected:
    UartHolder holder;
    OvReflectedClassIntfPtr object{holder.channel};
};

} // namespace

TEST_F(Reflected, PropertiesInRegistrationOrderAndTheEightPersistentOnes) {
    EXPECT_EQ(object->propertyNamesGet(),
              ovTexts({u"type", u"attributeNames", u"propertyNames", u"persistentPropertyNames",
                       u"weakReference", u"port", u"baud", u"bits", u"parity", u"stopBits",
                       u"rxBuffLen", u"txBuffLen", u"resetOnRxTmo", u"monitor", u"breaker"}));
    EXPECT_EQ(object->persistentPropertyNamesGet(),
              ovTexts({u"port", u"baud", u"bits", u"parity", u"stopBits", u"rxBuffLen",
                       u"txBuffLen", u"resetOnRxTmo"}));
    // A second registration call builds nothing.
    EXPECT_EQ(&OvChannelIoUart::classInfoGetStatic(), &object->classInfoGet());
    EXPECT_EQ(object->propertyNamesGet().size(), 15u);
}

TEST_F(Reflected, PropertyAccessAndAttributes) {
    struct Access {
        const char16_t* name;
        bool canRead;
        bool canWrite;
    };
    for (const Access& access : {Access{u"monitor", false, true}, Access{u"breaker", false, true},
                                 Access{u"port", true, true}, Access{u"type", true, false}}) {
        SCOPED_TRACE(ovTestText(access.name));
        EXPECT_EQ(object->propertyCanRead(access.name), access.canRead);
        EXPECT_EQ(object->propertyCanWrite(access.name), access.canWrite);
    }
    struct Attribute {
        const char16_t* property;
        const char16_t* attribute;
        bool present;
    };
    const Attribute attributes[] = {
        {u"port", u"default", true},
        {u"monitor", u"label", false},
        {u"monitor", u"persistent", false},
        {u"baud", u"persistent", true},
        {u"rxBuffLen", u"restriction", true},
        {u"port", u"restriction", false},
        {u"baud", u"help", false},
        {u"resetOnRxTmo", u"help", false},
    };
    for (const Attribute& a : attributes) {
        SCOPED_TRACE(ovTestText(a.property) + "." + ovTestText(a.attribute));
        EXPECT_EQ(object->propertyHasAttribute(a.property, a.attribute), a.present);
    }
    const OvVariant portDefault = object->propertyAttributeGet(u"port", u"default");
    EXPECT_EQ(portDefault.typeGet(), OvVariant::VAR_STRING);
    EXPECT_EQ(portDefault.asString(), u"");
    EXPECT_EQ(object->propertyAttributeGet(u"parity", u"default").typeGet(), OvVariant::VAR_UINT);
    EXPECT_TRUE(object->propertyAttributeGet(u"baud", u"restriction") ==
                OvChannelIoUart::supportedRatesList());
    EXPECT_TRUE(object->propertyAttributeGet(u"bits", u"restriction") ==
                OvChannelIoUart::byteSizesList());
    EXPECT_TRUE(object->propertyAttributeGet(u"parity", u"restriction").asObject() ==
                OvReflection::OvUartIoParity::instanceGet());
    EXPECT_TRUE(object->propertyAttributeGet(u"stopBits", u"restriction").asObject() ==
                OvReflection::OvUartIoStopBits::instanceGet());
    const OvVariant range = object->propertyAttributeGet(u"txBuffLen", u"restriction");
    EXPECT_TRUE(range.has(OvVariant(512)));
    EXPECT_TRUE(range.has(OvVariant(65536)));
    EXPECT_FALSE(range.has(OvVariant(511)));
    EXPECT_EQ(object->propertyLabelGet(u"resetOnRxTmo"),
              u"Automatically reset channel on RX timeout");
    // Restrictions are not enforced by a write.
    object->propertySet(u"bits", OvVariant(9));
    EXPECT_EQ(object->propertyGet(u"bits").asLong(), 9);
    EXPECT_EQ(ovThrownMessage([&] { object->propertyGet(u"speed"); }),
              u"There is no 'speed' property in class 'OvChannelIoUart'");
}

TEST_F(Reflected, MethodsAndClassMethodsByNameAndParameterCount) {
    struct Key {
        const char16_t* name;
        std::uint32_t count;
        bool method;
        bool classMethod;
    };
    const Key keys[] = {
        {u"call", 7, true, false},        {u"call", 8, false, false},
        {u"open", 0, true, false},        {u"open", 1, false, false},
        {u"new", 0, false, true},         {u"getMaxByteTmo", 4, false, true},
        {u"enumerate", 2, false, true},   {u"bytesPut", 2, true, false},
        {u"bytesPut", 3, false, false},   {u"channelAdapterGet", 1, false, false},
        {u"monitorSet", 1, false, false}, {u"rateSet", 1, true, false},
    };
    for (const Key& key : keys) {
        SCOPED_TRACE(ovTestText(key.name) + "|" + std::to_string(key.count));
        EXPECT_EQ(object->hasMethod(OvMethodKey(key.count, key.name)), key.method);
        EXPECT_EQ(object->hasClassMethod(OvMethodKey(key.count, key.name)), key.classMethod);
    }
    EXPECT_EQ(object->call(u"hasMethod", OvVariant(u"call"), OvVariant(7u)).asBool(), true);
}

TEST_F(Reflected, CallsByNameReachTheOperations) {
    EXPECT_EQ(object->call(u"txTimeEstimateGet", OvVariant(12u)).asULong(), 12u);
    EXPECT_EQ(ovThrownMessage([&] { object->call(u"txTimeEstimateGet"); }),
              u"Method txTimeEstimateGet, taking 0 parameters, is not found in class "
              u"OvChannelIoUart");
    const OvVariant errors = object->call(u"errorStringGet");
    EXPECT_EQ(errors.typeGet(), OvVariant::VAR_STRING);
    EXPECT_FALSE(object->call(u"isOpen").asBool());
    EXPECT_TRUE(object->call(u"rateSet", OvVariant(57600u)).asBool());
    EXPECT_EQ(object->call(u"rateGet").asULong(), 57600u);
    EXPECT_EQ(object->call(u"defaultRateGet").asULong(), 9600u);
    EXPECT_TRUE(object->call(u"isRateSupported", OvVariant(128000u)).asBool());
    EXPECT_EQ(object->call(u"supportedRatesGet").countGet(), 13);
    object->propertySet(u"baud", OvVariant(u"19200"));
    EXPECT_EQ(object->propertyGet(u"baud").asLong(), 19200);
    EXPECT_EQ(object->call(u"idGet").asString(), u"OvChannelIoUart-");
    EXPECT_EQ(object
                  ->classCall(u"getMaxByteTmo", OvVariant(2400u), OvVariant(8u), OvVariant(false),
                              OvVariant(0u))
                  .asULong(),
              6u);
    // An empty port cannot be opened; the error text says why, as a caller by name reads it.
    EXPECT_FALSE(object->call(u"open").asBool());
    EXPECT_EQ(object->call(u"errorStringGet").asString(), osErrorStringGet(ENOENT));
    object->call(u"reset");
    object->call(u"close");
}

TEST_F(ScriptedUart, BytesTravelByName) {
    OvReflectedClassIntfPtr object(holder.channel);
    const Bytes data = patternBytes(3);
    EXPECT_EQ(object->call(u"bytesPut", OvVariant(bufferOf(data)), OvVariant(100u)).asULong(), 3u);
    EXPECT_EQ(pty.receive(3), data);
    pty.send({4, 5});
    arrived(2);
    const OvVariant received = object->call(u"bytesGet", OvVariant(4u), OvVariant(20u));
    EXPECT_EQ(received.typeGet(), OvVariant::VAR_BIN_BUFFER);
    EXPECT_EQ(bytesOf(received.asBinBuffer()), (Bytes{4, 5}));
    // The write-only properties reach monitorSet and breakerSet.
    Made<FlagBreaker> breaker;
    object->propertySet(u"breaker", OvVariant(breaker.ref));
    EXPECT_TRUE(uart.breakerGet() == breaker.ref);
    object->propertySet(u"monitor", OvVariant(OvBaseIntfPtr()));
    EXPECT_TRUE(uart.monitorGet().isNull());
}

TEST_F(Reflected, CopyFromTakesTheEightSettingsOfAnotherChannelOnly) {
    UartHolder source;
    source.uart.portSet(u"/dev/ttyUSB3");
    source.uart.baudSet(115200);
    source.uart.bitsSet(7);
    source.uart.paritySet(2);
    source.uart.stopBitsSet(2);
    source.uart.rxBuffLenSet(1024);
    source.uart.txBuffLenSet(2048);
    source.uart.resetOnRxTmoSet(true);
    Made<TypedMonitor> monitor;
    holder.uart.monitorSet(monitor.ref);
    object->copyFrom(source.channel);
    OvChannelIoUart& copy = holder.uart;
    EXPECT_EQ(copy.portGet(), u"/dev/ttyUSB3");
    EXPECT_EQ(copy.baudGet(), 115200);
    EXPECT_EQ(copy.bitsGet(), 7);
    EXPECT_EQ(copy.parityGet(), 2);
    EXPECT_EQ(copy.stopBitsGet(), 2);
    EXPECT_EQ(copy.rxBuffLenGet(), 1024);
    EXPECT_EQ(copy.txBuffLenGet(), 2048);
    EXPECT_TRUE(copy.resetOnRxTmoGet());
    EXPECT_TRUE(copy.monitorGet() == monitor.ref);
    for (const OvBaseIntfPtr& other :
         {OvBaseIntfPtr(), Made<PlainObject>().ref, Made<NamedBreaker>().ref}) {
        EXPECT_EQ(ovThrownMessage([&] { object->copyFrom(other); }),
                  u"Could not copy from object of different type");
    }
}

TEST_F(ScriptedUart, CopyIntoAnOpenChannelIsRefusedWholeAtTheFirstGuardedDifference) {
    UartHolder source;
    source.uart.portSet(pty.pathGet());
    source.uart.baudSet(115200);
    source.uart.resetOnRxTmoSet(true);
    EXPECT_EQ(ovThrownMessage([&] { uart.copyFrom(source.channel); }),
              u"Cannot change baud rate while channel is active.");
    EXPECT_EQ(uart.baudGet(), 9600);
    EXPECT_FALSE(uart.resetOnRxTmoGet());
}

TEST_F(Reflected, KindNamesInterfacesAndCreationByClassName) {
    EXPECT_TRUE(object->isKindOf(OvString(u"OvChannelIoUart")));
    EXPECT_FALSE(object->isKindOf(OvString(u"OvEnumeration")));
    EXPECT_EQ(holder.uart.typeNameGet(), u"OvChannelIoUart");
    EXPECT_EQ(holder.uart.classNameGet(), u"OvChannelIoUart");
    EXPECT_EQ(object->classInfoGet().descriptionGet(), u"UART direct connection channel");
    EXPECT_FALSE(object->isIndexed());
    EXPECT_FALSE(object->isScripted());
    const OvBaseIntfPtr weak = object->asWeakReference();
    EXPECT_FALSE(weak.ownGet());
    EXPECT_EQ(weak.get()->refCountGet(), 2);
    OvBaseIntf& base = *holder.channel.get();
    EXPECT_EQ(base.requestIntf(OvBreakerIntf::intfId, false), nullptr);
    for (const OvIntfId& id : {OvChannelIoIntf::intfId, OvRateCtlIntf::intfId,
                               OvReflectedClassIntf::intfId, OvBaseIntf::intfId}) {
        EXPECT_NE(base.requestIntf(id, false), nullptr);
    }
    const OvVariant created = OvMetaclass::instanceGet()->objectCreate(u"OvChannelIoUart");
    const OvChannelIoIntfPtr channel(created.asExistingObject());
    ASSERT_FALSE(channel.isNull());
    EXPECT_FALSE(channel->isOpen());
    EXPECT_EQ(channel.get()->refCountGet(), 2);
}
