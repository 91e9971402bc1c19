#include "framework/reflection/tests/OvVariantTestObjects.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace ovtest;

namespace {

OvVariant bytes(std::initializer_list<ovU8> list) {
    return OvVariant(OvBinBuffer(list.begin(), static_cast<std::uint32_t>(list.size())));
}

OvVariant list(std::initializer_list<OvVariant> items) {
    return OvVariant(OvVariant::Collection(items));
}

struct HasCase {
    const char* name;
    OvVariant value;
    OvVariant item;
    bool expected;
};

TEST(OvVariantHas, Table) {
    const HasCase cases[] = {
        {"text has unit text", OvVariant(u"ab"), OvVariant(u"b"), true},
        {"text has char", OvVariant(u"ab"), OvVariant(u'b'), true},
        {"text is no substring search", OvVariant(u"ab"), OvVariant(u"ab"), false},
        {"buffer has number", bytes({0x01, 0xFF}), OvVariant(255), true},
        {"buffer lacks number", bytes({0x01, 0xFF}), OvVariant(2), false},
        {"nested collection is no element", list({1, list({2, 3})}), list({2, 3}), false},
        {"collection has all items", list({1, 2, 3}), list({2, 3}), true},
        {"collection lacks one item", list({1, 2, 3}), list({2, 4}), false},
        {"string array item", OvVariant(OvStringArray{u"a", u"b"}), OvVariant(OvStringArray{u"b"}),
         true},
        {"empty item in empty value", OvVariant(), list({}), true},
        {"empty item in number", OvVariant(5), list({}), true},
        {"number has itself", OvVariant(5), OvVariant(5), true},
        {"number has its text", OvVariant(5), OvVariant(u"5"), true},
        {"number lacks other", OvVariant(5), OvVariant(6), false},
        {"empty has empty", OvVariant(), OvVariant(), true},
        {"empty text has nothing", OvVariant(u""), OvVariant(u""), false},
        {"empty buffer has nothing", bytes({}), OvVariant(0), false},
        {"empty collection has nothing", list({}), OvVariant(), false},
        {"collection has empty element", list({OvVariant()}), OvVariant(), true},
    };
    for (const HasCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.has(c.item), c.expected);
    }
}

TEST(OvVariantHas, ObjectsAnswerByIndexThenHasThenEquality) {
    Scripted both = scriptedMake();
    both.object->methodAdd(u"countGet", 0, [](const auto&) { return OvVariant(2); })
        .methodAdd(u"itemGet", 1,
                   [](const ScriptedObject::Arguments& a) { return OvVariant(a[0].asLong() * 10); })
        .methodAdd(u"has", 1, [](const auto&) { return OvVariant(true); });
    const OvVariant indexed(both.pointer);
    EXPECT_TRUE(indexed.has(10));
    EXPECT_FALSE(indexed.has(5));
    EXPECT_EQ(both.object->callsOf(u"has"), 0);

    Scripted onlyHas = scriptedMake();
    onlyHas.object->methodAdd(u"has", 1, [](const ScriptedObject::Arguments& a) {
        return OvVariant(a[0].asLong() > 100 ? u"1" : u"0");
    });
    EXPECT_TRUE(OvVariant(onlyHas.pointer).has(101));
    EXPECT_FALSE(OvVariant(onlyHas.pointer).has(99));

    Scripted neither = scriptedMake();
    const OvVariant plainObject(neither.pointer);
    EXPECT_TRUE(plainObject.has(plainObject));
    EXPECT_FALSE(plainObject.has(1));
}

TEST(OvVariantHas, Failures) {
    EXPECT_EQ(thrownMessage([] { OvVariant::nullObjectGet().has(1); }),
              OvString(u"No value exists"));
    EXPECT_EQ(thrownMessage([] { OvVariant(ovCreate<OvBaseIntf, PlainObject>()).has(1); }),
              OvString(u"Object is not of reflected kind"));
    // A failing comparison of an element passes through.
    int target = 0;
    EXPECT_EQ(thrownMessage([&] { list({OvVariant(&target)}).has(5); }),
              OvString(u"Could not convert variant to generic pointer"));
}

TEST(OvVariantItemAdd, AppendsAndPrepends) {
    OvVariant items = list({1, 2});
    EXPECT_EQ(&items.itemAdd(0, true), &items);
    EXPECT_EQ(items.asString(), OvString(u"0;1;2"));

    OvVariant built(OvVariant::VAR_VARIANT_COLLECTION);
    built.itemAdd(u"a").itemAdd(u"b").itemAdd(u"c");
    EXPECT_EQ(built.asString(), OvString(u"a;b;c"));

    built.itemAdd(built);
    EXPECT_EQ(built.countGet(), 4);
    EXPECT_EQ(built.itemGet(3).asString(), OvString(u"a;b;c"));
}

TEST(OvVariantItemAdd, RefusesOtherTypes) {
    OvVariant text(u"abc");
    EXPECT_EQ(thrownMessage([&] { text.itemAdd(1); }),
              OvString(u"Operation 'itemAdd' is not supported for this type"));
    EXPECT_EQ(text.asString(), OvString(u"abc"));
}

TEST(OvVariantHeldObject, KindAndMethodTests) {
    Scripted made = scriptedMake();
    made.object->methodAdd(u"twice", 1, [](const ScriptedObject::Arguments& a) {
        return OvVariant(a[0].asLong() * 2);
    });
    const OvVariant object(made.pointer);
    EXPECT_TRUE(object.isKindOf(u"ScriptedObject"));
    EXPECT_FALSE(object.isKindOf(u"OvUUID"));
    EXPECT_TRUE(object.hasMethod(u"twice", 1));
    EXPECT_FALSE(object.hasMethod(u"twice", 2));
    EXPECT_EQ(object.call(u"twice", 21).asLong(), 42);

    const OvVariant others[] = {OvVariant(5), OvVariant(), OvVariant::nullObjectGet(),
                                OvVariant(ovCreate<OvBaseIntf, PlainObject>())};
    for (const OvVariant& other : others) {
        SCOPED_TRACE(other.typeGet());
        EXPECT_FALSE(other.isKindOf(u"ScriptedObject"));
        EXPECT_FALSE(other.hasMethod(u"twice", 1));
    }
}

TEST(OvVariantHeldObject, CallFailures) {
    EXPECT_EQ(thrownMessage([] { OvVariant(u"x").call(u"twice", 1); }),
              OvString(u"Value is not an object instance"));
    EXPECT_EQ(thrownMessage([] { OvVariant::nullObjectGet().call(u"twice", 1); }),
              OvString(u"Object is not of reflected kind"));
    Scripted made = scriptedMake();
    EXPECT_EQ(thrownMessage([&] { OvVariant(made.pointer).call(u"twice", 1); }),
              OvString(u"Method twice, taking 1 parameters, is not found in class "
                       u"ScriptedObject"));
}

} // namespace
