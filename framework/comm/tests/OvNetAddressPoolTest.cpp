// The device address pool, through its interface and by name.

#include "RpcTestSupport.h"

#include "framework/comm/OvCommMain.h"
#include "framework/comm/OvNetAddressPool.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/reflection/OvMetaclass.h"

using namespace rpctest;

namespace {

// A new pool made by class name, as its clients make one.
OvNetAddressPoolIntfPtr poolByName() {
    ovCommClassesRegister();
    return OvNetAddressPoolIntfPtr(
        OvMetaclass::instanceGet()->objectCreate(u"OvNetAddressPool").asExistingObject());
}

class AddressPool : public ::testing::Test {
protected:
    OvNetAddressPoolIntfPtr pool = poolByName();

    OvString boundsMessage(ovU32 rank) const {
        return OvString::format(OvLocale::defaultGet(), u"Address pool index %d is out of bounds",
                                OvVariant(rank));
    }
};

} // namespace

TEST_F(AddressPool, ANewPoolHoldsTheAddresses0To254) {
    ASSERT_FALSE(pool.isNull());
    EXPECT_EQ(pool.get()->refCountGet(), 1);
    EXPECT_EQ(pool->countGet(), 255u);
    EXPECT_FALSE(pool->isEmpty());
    EXPECT_EQ(pool->peek(), 0u);
    EXPECT_EQ(pool->peekAt(254), 254u);
    const OvException failure = ovThrownBy([&] { pool->peekAt(255); });
    EXPECT_EQ(failure.messageGet(), boundsMessage(255));
    EXPECT_EQ(failure.facilityGet(), OvException::facilityGeneric);
    EXPECT_EQ(pool->countGet(), 255u);
}

TEST_F(AddressPool, AcquiringHandsOutTheLowestAddressesUntilNoneIsLeft) {
    for (ovU32 expected = 0; expected <= 254; ++expected) {
        ASSERT_EQ(pool->acquire(), expected);
    }
    EXPECT_TRUE(pool->isEmpty());
    EXPECT_EQ(pool->countGet(), 0u);
    EXPECT_EQ(ovThrownMessage([&] { pool->acquire(); }), boundsMessage(0));
    EXPECT_EQ(ovThrownMessage([&] { pool->peek(); }), boundsMessage(0));
    EXPECT_TRUE(pool->isEmpty());
}

TEST_F(AddressPool, AcquiringByRankTakesThatAddressOnly) {
    EXPECT_EQ(pool->acquireAt(3), 3u);
    EXPECT_EQ(pool->peekAt(3), 4u);
    EXPECT_EQ(pool->countGet(), 254u);
    EXPECT_EQ(ovThrownMessage([&] { pool->acquireAt(254); }), boundsMessage(254));
    EXPECT_EQ(pool->countGet(), 254u);
}

TEST_F(AddressPool, ALeasedAddressIsSkippedUntilReleased) {
    pool->lease(7);
    pool->lease(7);
    pool->lease(300);
    EXPECT_EQ(pool->countGet(), 254u);
    for (ovU32 expected : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 8u}) {
        EXPECT_EQ(pool->acquire(), expected);
    }
    pool->release(7);
    EXPECT_EQ(pool->acquire(), 7u);
    EXPECT_EQ(pool->acquire(), 9u);
}

TEST_F(AddressPool, AnyReleasedValueJoinsInItsSortedPlace) {
    pool->release(5);
    EXPECT_EQ(pool->countGet(), 255u);
    pool->release(300);
    EXPECT_EQ(pool->countGet(), 256u);
    EXPECT_EQ(pool->peekAt(255), 300u);
    pool->release(4294967295u);
    EXPECT_EQ(pool->peekAt(256), 4294967295u);
    pool->initialize();
    EXPECT_EQ(pool->countGet(), 255u);
    EXPECT_EQ(pool->peekAt(254), 254u);
}

TEST_F(AddressPool, InitializeRefillsAfterAnyUse) {
    pool->acquireAt(10);
    pool->lease(200);
    pool->release(1000);
    pool->initialize();
    EXPECT_EQ(pool->countGet(), 255u);
    for (ovU32 rank : {0u, 10u, 200u, 254u}) {
        EXPECT_EQ(pool->peekAt(rank), rank);
    }
}

TEST_F(AddressPool, ThePoolIsReachedByName) {
    const OvReflectedClassIntfPtr reflected(pool);
    EXPECT_EQ(reflected->propertyNamesGet(),
              ovTexts({u"type", u"attributeNames", u"propertyNames", u"persistentPropertyNames",
                       u"weakReference", u"empty", u"count"}));
    EXPECT_TRUE(reflected->persistentPropertyNamesGet().empty());
    EXPECT_FALSE(reflected->propertyCanWrite(u"count"));
    EXPECT_EQ(reflected->propertyGet(u"count").asULong(), 255u);
    EXPECT_FALSE(reflected->propertyGet(u"empty").asBool());
    EXPECT_EQ(reflected->call(u"acquireAt", OvVariant(2u)).asULong(), 2u);
    reflected->call(u"lease", OvVariant(0u));
    EXPECT_EQ(reflected->call(u"peek").asULong(), 1u);
    EXPECT_EQ(reflected->call(u"peekAt", OvVariant(1u)).asULong(), 3u);
    reflected->call(u"release", OvVariant(2u));
    EXPECT_EQ(reflected->call(u"acquire").asULong(), 1u);
    reflected->call(u"initialize");
    EXPECT_EQ(pool->countGet(), 255u);
    EXPECT_FALSE(reflected->isIndexed());
    EXPECT_EQ(reflected->propertyGet(u"type").asString(), OvString(u"OvNetAddressPool"));
    EXPECT_FALSE(reflected->hasAttribute(u"help"));
}

TEST_F(AddressPool, CopyingAcceptsOnlyAPoolAndCopiesNothing) {
    const OvReflectedClassIntfPtr reflected(pool);
    pool->acquire();
    const OvNetAddressPoolIntfPtr other = poolByName();
    other->acquireAt(100);
    other->acquireAt(100);
    reflected->copyFrom(OvBaseIntfPtr(other));
    EXPECT_EQ(pool->countGet(), 254u);
    EXPECT_EQ(other->countGet(), 253u);
    for (const OvBaseIntfPtr& source : {OvBaseIntfPtr(), OvBaseIntfPtr(OvRpcMaster::create())}) {
        EXPECT_EQ(ovThrownMessage([&] { reflected->copyFrom(source); }),
                  OvString(u"Could not copy from object of different type"));
    }
}
