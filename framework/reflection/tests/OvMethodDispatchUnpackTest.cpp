// How a call's one argument variant is taken apart: nothing for no parameter, the value
// itself or a one-item collection's item for one, the items in order for more.

#include "OvMethodDispatchProbe.h"

#include <gtest/gtest.h>

using namespace dispatchtest;

TEST(OvMethodDispatchUnpack, NoArgumentInThreeForms) {
    for (const OvVariant& none : {OvVariant(), OvVariant::nullObjectGet(), collection({})}) {
        received() = {};
        probeCall(0, none);
        EXPECT_EQ(received().calls, 1);
        EXPECT_TRUE(received().args.empty());
    }
}

TEST(OvMethodDispatchUnpack, ABareValueIsPassedWhole) {
    // 6 "void Object.Method(cr_OvString)" and 32076 "OvVariant Object::Method(cr_OvString)"
    for (const std::int32_t id : {6, 32076}) {
        probeCall(id, OvVariant(u"whole"));
        EXPECT_EQ(receivedAt<OvString>(0), u"whole") << id;
        probeCall(id, collection({OvVariant(u"whole")}));
        EXPECT_EQ(receivedAt<OvString>(0), u"whole") << id;
    }
    const ovU8 two[] = {1, 2};
    probeCall(135, OvVariant(OvBinBuffer(two, 2)));
    EXPECT_EQ(receivedAt<OvBinBuffer>(0), OvBinBuffer(two, 2));
    probeCall(124, OvVariant(reflecttest::texts({u"a", u"b"})));
    EXPECT_EQ(receivedAt<OvStringArray>(0), reflecttest::texts({u"a", u"b"}));
}

TEST(OvMethodDispatchUnpack, AnItemThatIsACollectionIsOneArgument) {
    // 169 "OvVariant Object.Method(cr_OvString, cr_OvVariant)"
    const OvVariant inner = collection({1, 2});
    probeCall(169, collection({OvVariant(u"name"), inner}));
    EXPECT_TRUE(sameValue(receivedAt<OvVariant>(1), inner));
    EXPECT_EQ(thrownMessage([] { probeCall(169, OvVariant(sampleObject())); }),
              u"Parameter list expected in call to DispatchProbe.m169 of type OvVariant "
              u"Object.Method(cr_OvString, cr_OvVariant)");
}

// 32086 "void Object::Method(long, long, long, cr_OvString)": each meter logs when its value
// is read, so the log shows which arguments were converted, and in which order.
TEST(OvMethodDispatchUnpack, ArgumentsAreConvertedInOrderUntilOneFails) {
    const OvVariant a(Meter::create(u'A', 1));
    const OvVariant b(Meter::create(u'B', 2));
    const OvVariant c(Meter::create(u'C', 3));
    const OvVariant d(Meter::create(u'D', 4));
    Meter::log().clear();
    received() = {};
    probeCall(32086, collection({c, a, b, d}));
    EXPECT_EQ(Meter::log(), u"CABD");
    EXPECT_EQ(receivedAt<std::int32_t>(1), 1);

    Meter::log().clear();
    received() = {};
    EXPECT_EQ(thrownMessage([&] {
                  probeCall(32086, collection({a, b, OvVariant(u"x"), d}));
              }),
              u"Could not convert string 'x' to int32_t");
    EXPECT_EQ(Meter::log(), u"AB");
    EXPECT_EQ(received().calls, 0);
}
