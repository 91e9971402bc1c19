// Variant, object and pointer words: variants cross unconverted, object references keep
// their own flag and give back every reference taken, pointers cross as addresses.

#include "OvMethodDispatchProbe.h"

#include <gtest/gtest.h>

using namespace dispatchtest;

TEST(OvMethodDispatchObject, VariantArgumentsCrossUnconverted) {
    const OvVariant three = collection({1, 2, 3});
    const OvVariant cases[] = {OvVariant(), OvVariant::nullObjectGet(), three, OvVariant(u"x"),
                               OvVariant(sampleObject())};
    for (const OvVariant& item : cases) {
        // 24 "void Object.Method(cr_OvVariant)", given the item in a one-item collection
        probeCall(24, collection({item}));
        EXPECT_TRUE(sameValue(receivedAt<OvVariant>(0), item));
    }
    // A bare collection is the argument list: one item is the argument, others are refused.
    probeCall(24, collection({OvVariant(u"only")}));
    EXPECT_TRUE(sameValue(receivedAt<OvVariant>(0), OvVariant(u"only")));
    EXPECT_EQ(thrownMessage([&] { probeCall(24, three); }),
              u"Wrong parameters count in call to DispatchProbe.m24 of type void "
              u"Object.Method(cr_OvVariant); expected 1, got 3");
    // The caller's variant is left as it was.
    EXPECT_TRUE(sameValue(three, collection({1, 2, 3})));
}

TEST(OvMethodDispatchObject, ObjectArguments) {
    // 114 "void Object.Method(cr_OvBaseIntfPtr)"
    const OvBaseIntfPtr weak(sampleObject().get(), false, false);
    const struct {
        OvVariant item;
        ObjectSeen seen;
    } cases[] = {
        {OvVariant(), {nullptr, true}},
        {OvVariant(OvBaseIntfPtr(nullptr, false, false)), {nullptr, false}},
        {OvVariant(sampleObject()), {sampleObject().get(), true}},
        {OvVariant(weak), {sampleObject().get(), false}},
    };
    for (const auto& c : cases) {
        probeCall(114, collection({c.item}));
        EXPECT_EQ(receivedAt<ObjectSeen>(0), c.seen);
    }
    EXPECT_EQ(thrownMessage([] { probeCall(114, OvVariant(u"x")); }),
              u"Could not convert variant of type 'VAR_STRING' to interface reference");
    EXPECT_EQ(thrownMessage([] { probeCall(114, OvVariant()); }),
              u"Parameter list expected in call to DispatchProbe.m114 of type void "
              u"Object.Method(cr_OvBaseIntfPtr)");
}

TEST(OvMethodDispatchObject, PointerArguments) {
    // 11 "void Object.Method(p_void)"
    probeCall(11, OvVariant(sampleObject()));
    EXPECT_EQ(receivedAt<void*>(0), static_cast<void*>(sampleObject().get()));
    EXPECT_EQ(thrownMessage([] { probeCall(11, collection({OvVariant()})); }), u"No value exists");
    EXPECT_EQ(thrownMessage([] { probeCall(11, OvVariant(5)); }),
              u"Could not convert variant to generic pointer");
}

class ObjectKeeper : public ::testing::Test {
protected:
    OvIntfPtr<Keeper> keeper = ovCreate<Keeper, Keeper>();
    OvIntfPtr<OvReflectedClassIntf> reflected = OvIntfPtr<OvReflectedClassIntf>(keeper);
};

TEST_F(ObjectKeeper, ReferencesTakenForTheCallAreGivenBack) {
    const OvBaseIntfPtr object = Gadget::create();
    const OvVariant owning(object);
    const std::int32_t before = object->refCountGet();
    reflected->callMethod(u"look", owning);
    // The taken item and the converted reference each hold one during the call.
    EXPECT_EQ(keeper->lookedCount, before + 2);
    EXPECT_TRUE(keeper->lookedOwn);
    EXPECT_EQ(object->refCountGet(), before);

    // A weak reference is counted nowhere.
    reflected->callMethod(u"look", OvVariant(OvBaseIntfPtr(object.get(), false, false)));
    EXPECT_EQ(keeper->lookedCount, before);
    EXPECT_FALSE(keeper->lookedOwn);
    EXPECT_EQ(object->refCountGet(), before);
}

TEST_F(ObjectKeeper, ObjectResults) {
    const int liveBefore = Gadget::liveCount;
    {
        const OvVariant owning = reflected->call(u"made");
        EXPECT_EQ(owning.typeGet(), OvVariant::VAR_OBJECT);
        EXPECT_EQ(static_cast<OvBaseIntf*>(owning.asPointer())->refCountGet(), 1);
        EXPECT_EQ(Gadget::liveCount, liveBefore + 1);
    }
    EXPECT_EQ(Gadget::liveCount, liveBefore);

    keeper->madeKind = Keeper::Made::none;
    const OvVariant none = reflected->call(u"made");
    EXPECT_EQ(none.typeGet(), OvVariant::VAR_OBJECT);
    EXPECT_EQ(none.asPointer(), nullptr);

    keeper->madeKind = Keeper::Made::weak;
    const std::int32_t before = sampleObject()->refCountGet();
    const OvVariant weak = reflected->call(u"made");
    EXPECT_EQ(weak.asPointer(), sampleObject().get());
    EXPECT_FALSE(weak.asObject().ownGet());
    EXPECT_EQ(sampleObject()->refCountGet(), before);
}

TEST_F(ObjectKeeper, VariantResults) {
    EXPECT_EQ(reflected->call(u"nothing").typeGet(), OvVariant::VAR_EMPTY);
    keeper->keptValueSet(collection({1, 2, 3}));
    const OvVariant kept = reflected->call(u"keptValue");
    keeper->keptValueSet(OvVariant(u"changed"));
    EXPECT_TRUE(sameValue(kept, collection({1, 2, 3})));
}
