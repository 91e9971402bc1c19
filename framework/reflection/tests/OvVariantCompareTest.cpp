#include "framework/reflection/tests/OvVariantTestObjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using namespace ovtest;

namespace {

OvVariant bytes(std::initializer_list<ovU8> list) {
    return OvVariant(OvBinBuffer(list.begin(), static_cast<std::uint32_t>(list.size())));
}

OvVariant list(std::initializer_list<OvVariant> items) {
    return OvVariant(OvVariant::Collection(items));
}

OvVariant texts(std::initializer_list<OvString> items) {
    return OvVariant(OvStringArray(items));
}

// The three relations of one ordered pair.
struct Relation {
    bool equal;
    bool less;
    bool greater;
};

struct RelationCase {
    const char* name;
    OvVariant left;
    OvVariant right;
    Relation expected;
};

constexpr Relation equal{true, false, false};
constexpr Relation less{false, true, false};
constexpr Relation greater{false, false, true};
constexpr Relation none{false, false, false};

void expectRelations(const RelationCase& c) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.left == c.right, c.expected.equal);
    EXPECT_EQ(c.left < c.right, c.expected.less);
    EXPECT_EQ(c.left > c.right, c.expected.greater);
}

TEST(OvVariantCompare, PromotionTable) {
    int target = 0;
    const RelationCase cases[] = {
        {"empty empty", OvVariant(), OvVariant(), equal},
        {"empty int 0", OvVariant(), OvVariant(0), less},
        {"int 0 empty", OvVariant(0), OvVariant(), greater},
        {"empty null object", OvVariant(), OvVariant::nullObjectGet(), less},
        {"bool false true", OvVariant(false), OvVariant(true), less},
        {"bool true int 1", OvVariant(true), OvVariant(1), equal},
        {"int 1 double 1.0", OvVariant(1), OvVariant(1.0), equal},
        {"char A int 65", OvVariant(u'A'), OvVariant(65), equal},
        {"char order", OvVariant(u'a'), OvVariant(u'b'), less},
        {"int -1 uint 1", OvVariant(-1), OvVariant(1u), less},
        {"int64 exact up to 2^53", OvVariant(std::int64_t{1} << 53),
         OvVariant((std::int64_t{1} << 53) - 1), greater},
        {"uint64 max double", OvVariant(UINT64_MAX), OvVariant(1.8e19), greater},
        {"NaN NaN", OvVariant(std::nan("")), OvVariant(std::nan("")), none},
        {"NaN int", OvVariant(std::nan("")), OvVariant(1), none},
        {"int 5 text 5", OvVariant(5), OvVariant(u"5"), equal},
        {"int 10 text 9", OvVariant(10), OvVariant(u"9"), less},
        {"text 9 int 9", OvVariant(u"9"), OvVariant(9), equal},
        {"int 9 int 10", OvVariant(9), OvVariant(10), less},
        {"double text", OvVariant(2.5), OvVariant(u"2.5"), equal},
        {"abc ABC", OvVariant(u"abc"), OvVariant(u"ABC"), greater},
        {"empty text a", OvVariant(u""), OvVariant(u"a"), less},
        {"ab abc", OvVariant(u"ab"), OvVariant(u"abc"), less},
        {"buffer prefix", bytes({1, 2}), bytes({1, 2, 0}), less},
        {"buffer length first", bytes({2}), bytes({1, 2}), less},
        {"buffer content", bytes({1, 0xFF}), bytes({1, 2}), greater},
        {"buffer equal", bytes({1, 2}), bytes({1, 2}), equal},
        {"buffers empty", bytes({}), bytes({}), equal},
        {"int 1 buffer", OvVariant(1), bytes({1, 0, 0, 0}), equal},
        {"arrays prefix", texts({u"a", u"b"}), texts({u"a", u"b", u"c"}), less},
        {"arrays element decides", texts({u"b"}), texts({u"a", u"z"}), greater},
        {"array text", texts({u"x"}), OvVariant(u"x"), equal},
        {"arrays equal", texts({u"x", u"y"}), texts({u"x", u"y"}), equal},
        {"empty arrays", texts({}), texts({}), equal},
        {"collection mixed", list({1, u"a"}), list({1.0, u"a"}), equal},
        {"collection order", list({1, 2}), list({1, 3}), less},
        {"empty collection", list({}), list({0}), less},
        {"collection int", list({5}), OvVariant(5), equal},
        {"collection NaN skipped", list({std::nan(""), 1}), list({0, 2}), less},
        {"collection nested", list({list({1, 2})}), list({list({1, 3})}), less},
        {"pointers", OvVariant(&target), OvVariant(&target), equal},
    };
    for (const RelationCase& c : cases) {
        expectRelations(c);
    }
}

TEST(OvVariantCompare, PointerEqualityNeedsPointers) {
    int target = 0;
    const OvVariant pointer(&target);
    EXPECT_EQ(thrownMessage([&] { (void)(pointer == OvVariant(5)); }),
              OvString(u"Could not convert variant to generic pointer"));
    EXPECT_EQ(thrownMessage([&] { (void)(OvVariant(5) == pointer); }),
              OvString(u"Could not convert variant to generic pointer"));
    const auto address = static_cast<double>(reinterpret_cast<std::uintptr_t>(&target));
    EXPECT_TRUE(pointer < OvVariant(address + 1));
    EXPECT_TRUE(pointer > OvVariant(1));
    EXPECT_EQ(thrownMessage([&] { (void)(pointer < OvVariant(u"abc")); }),
              OvString(u"Could not convert string 'abc' to floating point value"));
}

TEST(OvVariantCompare, NullAndPlainObjectReferences) {
    const OvVariant null = OvVariant::nullObjectGet();
    const OvVariant plain(ovCreate<OvBaseIntf, PlainObject>());
    const RelationCase cases[] = {
        {"null null", null, null, equal},          {"null int", null, OvVariant(0), less},
        {"int null", OvVariant(0), null, greater}, {"plain null", plain, null, equal},
        {"null plain", null, plain, equal},        {"plain text", plain, OvVariant(u"x"), less},
    };
    for (const RelationCase& c : cases) {
        expectRelations(c);
    }
}

class OvVariantCompareObjects : public ::testing::Test {
protected:
    // An object whose "compare" answers its number minus the argument's number.
    static Scripted numbered(std::int32_t number) {
        Scripted made = scriptedMake();
        made.object->methodAdd(u"compare", 1, [number](const ScriptedObject::Arguments& args) {
            return OvVariant(number - args[0].asLong());
        });
        made.object->propertyAdd(u"value", OvVariant(number));
        return made;
    }
};

TEST_F(OvVariantCompareObjects, SameObjectIsEqualWithoutCallingCompare) {
    Scripted made = numbered(3);
    const OvVariant object(made.pointer);
    const OvVariant weak(made.pointer.weakGet());
    expectRelations({"same", object, weak, equal});
    EXPECT_EQ(made.object->callsOf(u"compare"), 0);
}

TEST_F(OvVariantCompareObjects, LeftObjectAnswersWithItsCompare) {
    Scripted made = numbered(3);
    const OvVariant object(made.pointer);
    expectRelations({"object 3 vs 3", object, OvVariant(3), equal});
    expectRelations({"object 3 vs 5", object, OvVariant(5), less});
    expectRelations({"object 3 vs text 1", object, OvVariant(u"1"), greater});
    EXPECT_EQ(made.object->callsOf(u"compare"), 9);
}

TEST_F(OvVariantCompareObjects, RightObjectAnswersNegated) {
    Scripted made = numbered(3);
    const OvVariant object(made.pointer);
    expectRelations({"2 vs object 3", OvVariant(2), object, less});
    expectRelations({"4 vs object 3", OvVariant(4), object, greater});
    expectRelations({"3 vs object 3", OvVariant(3), object, equal});
}

TEST_F(OvVariantCompareObjects, LowestCompareResultStillOrders) {
    Scripted made = scriptedMake();
    made.object->methodAdd(u"compare", 1, [](const auto&) {
        return OvVariant(std::numeric_limits<std::int32_t>::min());
    });
    const OvVariant object(made.pointer);
    EXPECT_TRUE(OvVariant(1) > object);
    EXPECT_FALSE(OvVariant(1) < object);
}

TEST_F(OvVariantCompareObjects, TwoObjectsAskTheLeftOne) {
    Scripted three = numbered(3);
    Scripted five = numbered(5);
    const OvVariant left(three.pointer);
    const OvVariant right(five.pointer);
    EXPECT_TRUE(left < right);
    EXPECT_FALSE(left > right);
    EXPECT_EQ(three.object->callsOf(u"compare"), 2);
    EXPECT_EQ(five.object->callsOf(u"compare"), 0);
    EXPECT_TRUE(right > left);
    EXPECT_EQ(five.object->callsOf(u"compare"), 1);
}

TEST_F(OvVariantCompareObjects, WithoutCompareEqualityIsFalseAndOrderFails) {
    Scripted bare = scriptedMake();
    const OvVariant object(bare.pointer);
    EXPECT_FALSE(object == OvVariant(1));
    EXPECT_FALSE(OvVariant(1) == object);
    const char16_t* missing = u"Method compare, taking 1 parameters, is not found in class "
                              u"ScriptedObject";
    EXPECT_EQ(thrownMessage([&] { (void)(object < OvVariant(1)); }), OvString(missing));
    EXPECT_EQ(thrownMessage([&] { (void)(object > OvVariant(1)); }), OvString(missing));
    EXPECT_EQ(thrownMessage([&] { (void)(OvVariant(1) < object); }), OvString(missing));
    // Against a collection the object is the one-element collection [object].
    EXPECT_TRUE(object == list({object}));

    // Equality of two objects consults only the left object's class.
    Scripted withCompare = numbered(0);
    EXPECT_FALSE(object == OvVariant(withCompare.pointer));
}

TEST_F(OvVariantCompareObjects, CompareFailurePropagates) {
    Scripted made = scriptedMake();
    made.object->methodAdd(u"compare", 1, [](const auto&) { return OvVariant(u"nonsense"); });
    const OvVariant object(made.pointer);
    const std::string message = narrow(thrownMessage([&] { (void)(object == OvVariant(1)); }));
    EXPECT_EQ(message.rfind("Could not convert string 'nonsense' to ", 0), 0u) << message;
}

} // namespace
