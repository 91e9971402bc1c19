// The master as a reflected object: interfaces, class record, properties, methods by name,
// creation by class name and copying.

#include "RpcTestSupport.h"

#include "framework/comm/OvChannelIoUart.h"
#include "framework/comm/OvCommMain.h"
#include "framework/comm/OvNetAddressPool.h"
#include "framework/containers/OvRange.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvMetaclass.h"

using namespace rpctest;

namespace {

OvReflectedClassIntfPtr reflectedOf(const OvRpcMasterIntfPtr& master) {
    return OvReflectedClassIntfPtr(master);
}

OvRpcMasterIntfPtr masterByName() {
    ovCommClassesRegister();
    return OvRpcMasterIntfPtr(
        OvMetaclass::instanceGet()->objectCreate(u"OvRpcMaster").asExistingObject());
}

} // namespace

TEST(RpcMasterReflection, TheCommunicationRegistrarKnowsTheMasterAndThePool) {
    ovCommClassesRegister();
    EXPECT_EQ(OvClassRegistry::find(u"OvRpcMaster", false), &OvRpcMaster::classInfoGetStatic());
    EXPECT_EQ(OvClassRegistry::find(u"OvNetAddressPool", false),
              &OvNetAddressPool::classInfoGetStatic());
    const OvClassDescriptor& master = OvRpcMaster::classInfoGetStatic();
    EXPECT_EQ(master.nameGet(), OvString(u"OvRpcMaster"));
    EXPECT_EQ(master.attributesGet()->attributeGet(u"help").asString(),
              OvString(u"RPC master services over Orvantel protocol."));
}

TEST(RpcMasterReflection, TheMasterAnswersExactlyItsThreeInterfaces) {
    const OvRpcMasterIntfPtr master = OvRpcMaster::create();
    OvBaseIntf* base = master.get();
    EXPECT_EQ(base->requestIntf(OvChannelIoIntf::intfId, true), nullptr);
    EXPECT_EQ(base->refCountGet(), 1);
    EXPECT_EQ(base->requestIntf(OvRpcMasterIntf::intfId, true), static_cast<void*>(master.get()));
    EXPECT_EQ(base->refCountGet(), 2);
    base->decRef();
    EXPECT_NE(base->requestIntf(OvReflectedClassIntf::intfId, false), nullptr);
    EXPECT_NE(base->requestIntf(OvBaseIntf::intfId, false), nullptr);
    EXPECT_EQ(base->refCountGet(), 1);
    EXPECT_EQ(base->typeNameGet(), OvString(u"OvRpcMaster"));
    EXPECT_EQ(base->classNameGet(), OvString(u"OvRpcMaster"));
    EXPECT_TRUE(base->typeIs(u"OvRpcMaster"));
    EXPECT_FALSE(base->typeIs(u"ovrpcmaster"));
}

TEST(RpcMasterReflection, TheMasterIsOnlyOfItsOwnKind) {
    const OvReflectedClassIntfPtr master = reflectedOf(OvRpcMaster::create());
    EXPECT_TRUE(master->isKindOf(OvString(u"OvRpcMaster")));
    EXPECT_FALSE(master->isKindOf(OvString(u"OvChannelIoUart")));
    EXPECT_FALSE(master->isKindOf(OvString(u"OvReflectedClass")));
    EXPECT_FALSE(master->isKindOf(OvReflectedClassIntfPtr()));
    EXPECT_TRUE(master->isKindOf(reflectedOf(OvRpcMaster::create())));
    EXPECT_FALSE(master->isIndexed());
    EXPECT_FALSE(master->isScripted());
}

TEST(RpcMasterReflection, ThePropertiesAreListedInRegistrationOrder) {
    const OvReflectedClassIntfPtr master = reflectedOf(OvRpcMaster::create());
    EXPECT_EQ(master->propertyNamesGet(),
              ovTexts({u"type", u"attributeNames", u"propertyNames", u"persistentPropertyNames",
                       u"weakReference", u"id", u"monitor", u"clientAddr", u"packetTimeout",
                       u"channel"}));
    EXPECT_EQ(master->persistentPropertyNamesGet(),
              ovTexts({u"clientAddr", u"packetTimeout", u"channel"}));
}

TEST(RpcMasterReflection, PropertiesCarryTheirAccessorsLabelsAndRanges) {
    const OvReflectedClassIntfPtr master = reflectedOf(OvRpcMaster::create());
    const struct {
        const char16_t* name;
        bool readable;
        bool writable;
        const char16_t* label;
    } cases[] = {
        {u"type", true, false, u"Type name"},
        {u"weakReference", true, false, u"Weak reference to the object itself"},
        {u"id", true, false, u"Unique Id string"},
        {u"monitor", false, true, u"Protocol io monitor"},
        {u"clientAddr", true, true, u"Client address"},
        {u"packetTimeout", true, true, u"Packet timeout, ms"},
        {u"channel", true, true, u"Master channel"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(master->propertyCanRead(c.name), c.readable) << ovTestText(c.name);
        EXPECT_EQ(master->propertyCanWrite(c.name), c.writable) << ovTestText(c.name);
        EXPECT_EQ(master->propertyLabelGet(c.name), OvString(c.label)) << ovTestText(c.name);
        EXPECT_FALSE(master->propertyHasAttribute(c.name, u"help")) << ovTestText(c.name);
    }
    const struct {
        const char16_t* name;
        std::uint32_t max;
    } ranges[] = {{u"clientAddr", 255}, {u"packetTimeout", 60000}};
    for (const auto& r : ranges) {
        const OvVariant restriction = master->propertyAttributeGet(r.name, u"restriction");
        const OvIntfPtr<OvRange> range(restriction.asExistingObject());
        ASSERT_FALSE(range.isNull());
        EXPECT_EQ(range->minGet().asULong(), 0u);
        EXPECT_EQ(range->maxGet().asULong(), r.max);
        EXPECT_EQ(range->maxGet().typeGet(), OvVariant::VAR_UINT);
        EXPECT_FALSE(range->isStrictMinGet());
        EXPECT_FALSE(range->isStrictMaxGet());
        EXPECT_EQ(master->propertyAttributeGet(r.name, u"default").typeGet(), OvVariant::VAR_INT);
    }
    EXPECT_FALSE(master->propertyHasAttribute(u"channel", u"default"));
    EXPECT_FALSE(master->propertyHasAttribute(u"id", u"persistent"));
    EXPECT_EQ(ovThrownMessage([&] { master->propertyGet(u"baud"); }),
              OvString(u"There is no 'baud' property in class 'OvRpcMaster'"));
    EXPECT_EQ(ovThrownMessage([&] { master->attributeGet(u"color"); }),
              OvString(u"Attribute 'color' could not be found in 'OvRpcMaster'"));
}

TEST(RpcMasterReflection, PropertiesReachTheMasterByName) {
    const OvRpcMasterIntfPtr master = masterByName();
    const OvReflectedClassIntfPtr reflected = reflectedOf(master);
    EXPECT_EQ(reflected->propertyGet(u"clientAddr").asULong(), 255u);
    EXPECT_EQ(reflected->propertyGet(u"packetTimeout").asULong(), 100u);
    reflected->propertySet(u"clientAddr", OvVariant(0x1207u));
    EXPECT_EQ(master->clientAddrGet(), 0x07);
    reflected->propertySet(u"packetTimeout", OvVariant(70000u));
    EXPECT_EQ(master->packetTimeoutGet(), 70000u);
    EXPECT_EQ(reflected->propertyGet(u"id").asString(), master->idGet());
    EXPECT_EQ(reflected->propertyGet(u"type").asString(), OvString(u"OvRpcMaster"));

    Made<FakeChannel, OvChannelIoIntf> channel;
    reflected->propertySet(u"channel", OvVariant(OvBaseIntfPtr(channel.ref)));
    EXPECT_EQ(master->channelGet().get(), channel.ref.get());
    EXPECT_EQ(reflected->propertyGet(u"channel").asExistingObject().get(),
              OvBaseIntfPtr(channel.ref).get());
    // An object that is no channel sets none, and the previous one is closed.
    Made<PlainObject> plain;
    reflected->propertySet(u"channel", OvVariant(plain.ref));
    EXPECT_FALSE(master->hasChannel());
    EXPECT_EQ(channel->closes, 1);

    Made<TypedProtocolMonitor> monitor;
    reflected->propertySet(u"monitor", OvVariant(monitor.ref));
    EXPECT_EQ(master->monitorGet().get(), monitor.ref.get());
}

TEST(RpcMasterReflection, MethodsAreKeyedByNameAndParameterCount) {
    const OvReflectedClassIntfPtr master = reflectedOf(OvRpcMaster::create());
    const struct {
        const char16_t* name;
        std::uint32_t count;
        bool declared;
    } cases[] = {
        {u"VOID_Call", 1, true},
        {u"VOID_Call", 0, false},
        {u"VOID_Call_ovU8_ovU8_ovU16", 4, true},
        {u"call", 7, true},
        {u"classCall", 7, true},
        {u"call", 8, false},
        {u"ping", 0, true},
        {u"rateSet", 2, true},
        {u"tryLock", 0, true},
        {u"deviceDateTimeGet", 0, false},
        {u"deviceDateTimeSet", 1, false},
        {u"monitorGet", 0, false},
        {u"idGet", 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(master->hasMethod(OvMethodKey(c.count, c.name)), c.declared)
            << ovTestText(c.name) << " " << c.count;
    }
    EXPECT_TRUE(master->hasClassMethod(OvMethodKey(0, u"new")));
    EXPECT_EQ(ovThrownMessage([&] { master->call(u"ping", OvVariant(1)); }),
              OvString(u"Method ping, taking 1 parameters, is not found in class OvRpcMaster"));
}

TEST(RpcMasterReflection, EachNewIsADistinctMasterWithTheDefaults) {
    const OvRpcMasterIntfPtr first = masterByName();
    const OvRpcMasterIntfPtr second = masterByName();
    ASSERT_FALSE(first.isNull());
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first.get()->refCountGet(), 1);
    EXPECT_EQ(first->clientAddrGet(), 255);
    EXPECT_EQ(first->packetTimeoutGet(), 100u);
}

namespace {

OvVariant callByName(const OvReflectedClassIntfPtr& object, const OvString& name,
                     const OvVariant& rpcId, const std::vector<OvVariant>& args) {
    switch (args.size()) {
    case 0:
        return object->call(name, rpcId);
    case 1:
        return object->call(name, rpcId, args[0]);
    case 2:
        return object->call(name, rpcId, args[0], args[1]);
    default:
        return object->call(name, rpcId, args[0], args[1], args[2]);
    }
}

} // namespace

TEST(RpcMasterReflection, TheTypedCallsCarryTheirWireSignaturesWhenCalledByName) {
    const OvVariant n(0);
    const OvVariant a(bufferOf({1, 2}));
    // In wire signature order, 1 to 32; a for a byte-array parameter, n for a number.
    const struct {
        const char16_t* name;
        std::vector<OvVariant> args;
    } calls[] = {
        {u"VOID_Call", {}},
        {u"ovU8_Call", {}},
        {u"ovU16_Call", {}},
        {u"ovU32_Call", {}},
        {u"ovU64_Call", {}},
        {u"ovI8_Call", {}},
        {u"ovI16_Call", {}},
        {u"ovI32_Call", {}},
        {u"ovI64_Call", {}},
        {u"ovBL_Call", {}},
        {u"ovDT_Call", {}},
        {u"ovBA_Call", {}},
        {u"ovF_Call", {}},
        {u"VOID_Call_ovBA", {a}},
        {u"VOID_Call_ovU16", {n}},
        {u"VOID_Call_ovF", {n}},
        {u"ovBL_Call_ovDT", {n}},
        {u"ovBA_Call_ovU16", {n}},
        {u"VOID_Call_ovU8", {n}},
        {u"VOID_Call_ovU32", {n}},
        {u"VOID_Call_ovBL", {n}},
        {u"VOID_Call_ovU8_ovF", {n, n}},
        {u"ovF_Call_ovU8", {n}},
        {u"ovU16_Call_ovBA", {a}},
        {u"ovU16_Call_ovBA_ovBL", {a, n}},
        {u"ovBA_Call_ovBA", {a}},
        {u"VOID_Call_ovU8_ovBA", {n, a}},
        {u"ovBA_Call_ovU32", {n}},
        {u"ovBA_Call_ovU32_ovU32", {n, n}},
        {u"VOID_Call_ovU32_ovBA", {n, a}},
        {u"ovBA_Call_ovU8", {n}},
        {u"VOID_Call_ovU8_ovU8_ovU16", {n, n, n}},
    };
    MasterOnFakeChannel link;
    const OvReflectedClassIntfPtr reflected = reflectedOf(link.master);
    link.fake().device.procedures[0x0102] = {0, Bytes(8, 0)};
    for (std::size_t index = 0; index < std::size(calls); ++index) {
        callByName(reflected, calls[index].name, OvVariant(0x0102), calls[index].args);
        const Bytes sent = link.fake().device.rpcRequests.back().data();
        EXPECT_EQ(sent[2], index + 1) << ovTestText(calls[index].name);
        EXPECT_EQ(sent[0] | (sent[1] << 8), 0x0102) << ovTestText(calls[index].name);
    }
    EXPECT_EQ(link.fake().device.rpcRequests[13].data(),
              (Bytes{0x02, 0x01, 14, 0, 2, 0, 0, 0, 1, 2}));
    EXPECT_TRUE(reflected->call(u"ping").asBool());
    EXPECT_TRUE(reflected->call(u"isActive").asBool());
}

TEST(RpcMasterReflection, CopyingRefusesOtherKindsAndLeavesTheTargetAsItWas) {
    MasterOnFakeChannel target;
    target.master->clientAddrSet(9);
    const OvReflectedClassIntfPtr reflected = reflectedOf(target.master);
    Made<PlainObject> plain;
    const OvChannelIoIntfPtr uart = ovCreate<OvChannelIoIntf, OvChannelIoUart>();
    for (const OvBaseIntfPtr& source : {OvBaseIntfPtr(), plain.ref, OvBaseIntfPtr(uart)}) {
        EXPECT_EQ(ovThrownMessage([&] { reflected->copyFrom(source); }),
                  OvString(u"Could not copy from object of different type"));
    }
    EXPECT_EQ(target.master->clientAddrGet(), 9);
    EXPECT_EQ(target.master->channelGet().get(), target.channel.ref.get());
    EXPECT_TRUE(target.master->isActive());
}

TEST(RpcMasterReflection, CopyingTakesTheSourcesAddressTimeOutAndChannel) {
    MasterOnFakeChannel source;
    source.master->clientAddrSet(7);
    source.master->packetTimeoutSet(250);
    MasterOnFakeChannel target;
    Made<TypedProtocolMonitor> monitor;
    target.master->monitorSet(monitor.ref);
    reflectedOf(target.master)->copyFrom(OvBaseIntfPtr(source.master));
    EXPECT_EQ(target.master->clientAddrGet(), 7);
    EXPECT_EQ(target.master->packetTimeoutGet(), 250u);
    EXPECT_EQ(target.master->channelGet().get(), source.channel.ref.get());
    EXPECT_EQ(target.fake().closes, 1);
    EXPECT_EQ(target.master->monitorGet().get(), monitor.ref.get());
    EXPECT_NE(target.master->idGet(), source.master->idGet());

    const OvRpcMasterIntfPtr empty = OvRpcMaster::create();
    reflectedOf(target.master)->copyFrom(OvBaseIntfPtr(empty));
    EXPECT_FALSE(target.master->hasChannel());
    EXPECT_EQ(source.fake().closes, 1);
    EXPECT_EQ(target.master->clientAddrGet(), 255);
}

TEST(RpcMasterReflection, CopyingAMasterOntoItselfKeepsItsChannelOpen) {
    MasterOnFakeChannel link;
    link.master->clientAddrSet(3);
    reflectedOf(link.master)->copyFrom(OvBaseIntfPtr(link.master));
    EXPECT_EQ(link.master->clientAddrGet(), 3);
    EXPECT_EQ(link.fake().closes, 0);
    EXPECT_TRUE(link.master->isActive());
    EXPECT_EQ(link.fake().adapterFills, 1);
}
