#include "framework/reflection/tests/OvVariantTestObjects.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <type_traits>
#include <vector>

using namespace ovtest;
using Access = OvVariantTestAccess;

namespace {

// Narrow texts, the plain char and const pointers never convert silently.
static_assert(!std::is_convertible_v<const char*, OvVariant>);
static_assert(!std::is_constructible_v<OvVariant, const char*>);
static_assert(!std::is_constructible_v<OvVariant, char>);
static_assert(!std::is_constructible_v<OvVariant, const int*>);
static_assert(!std::is_assignable_v<OvVariant&, const char*>);
static_assert(!std::is_constructible_v<OvVariant, const char (&)[4]>);
static_assert(!std::is_convertible_v<const char (&)[4], OvVariant>);
static_assert(!std::is_constructible_v<OvVariant, char*>);
static_assert(!std::is_assignable_v<OvVariant&, const char (&)[4]>);
static_assert(!std::is_assignable_v<OvVariant&, char*>);

// Vectors of variants relocate by moving only when the move cannot throw.
static_assert(std::is_nothrow_move_constructible_v<OvVariant>);
static_assert(std::is_nothrow_move_assignable_v<OvVariant>);

struct ScalarCase {
    const char* name;
    OvVariant value;
    OvVariant::Type type;
    std::uint64_t raw;
};

TEST(OvVariantValue, ScalarConstructorsTagAndWiden) {
    const ScalarCase cases[] = {
        {"bool true", OvVariant(true), OvVariant::VAR_BOOL, 1},
        {"bool false", OvVariant(false), OvVariant::VAR_BOOL, 0},
        {"uint8", OvVariant(std::uint8_t{0xFF}), OvVariant::VAR_BYTE, 0xFF},
        {"char16", OvVariant(u'A'), OvVariant::VAR_CHAR, 0x41},
        {"char16 high", OvVariant(char16_t{0xFFFF}), OvVariant::VAR_CHAR, 0xFFFF},
        {"uint16", OvVariant(std::uint16_t{0xFFFF}), OvVariant::VAR_UINT, 0xFFFF},
        {"uint32", OvVariant(std::uint32_t{0xFFFFFFFF}), OvVariant::VAR_UINT, 0xFFFFFFFF},
        {"int8", OvVariant(std::int8_t{-1}), OvVariant::VAR_INT, UINT64_MAX},
        {"int16", OvVariant(std::int16_t{-2}), OvVariant::VAR_INT, UINT64_MAX - 1},
        {"int32", OvVariant(std::int32_t{-1}), OvVariant::VAR_INT, UINT64_MAX},
        {"int32 positive", OvVariant(7), OvVariant::VAR_INT, 7},
        {"uint64", OvVariant(std::uint64_t{1} << 63), OvVariant::VAR_UINT64, 1ull << 63},
        {"unsigned long long", OvVariant(5ull), OvVariant::VAR_UINT64, 5},
        {"int64", OvVariant(std::int64_t{-1}), OvVariant::VAR_INT64, UINT64_MAX},
        {"long long", OvVariant(-2ll), OvVariant::VAR_INT64, UINT64_MAX - 1},
        {"long", OvVariant(-3L), OvVariant::VAR_INT64, UINT64_MAX - 2},
        {"unsigned long", OvVariant(3UL), OvVariant::VAR_UINT64, 3},
    };
    for (const ScalarCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.typeGet(), c.type);
        EXPECT_EQ(Access::raw(c.value), c.raw);
    }
}

TEST(OvVariantValue, OtherConstructors) {
    EXPECT_EQ(OvVariant().typeGet(), OvVariant::VAR_EMPTY);
    EXPECT_EQ(OvVariant(2.5).typeGet(), OvVariant::VAR_DOUBLE);
    EXPECT_EQ(OvVariant(2.5f).asDouble(), 2.5);
    EXPECT_EQ(OvVariant(u"abc").typeGet(), OvVariant::VAR_STRING);
    EXPECT_EQ(OvVariant(OvStringArray{u"a"}).typeGet(), OvVariant::VAR_STRING_COLLECTION);
    EXPECT_EQ(OvVariant(OvVariant::Collection{1, 2}).typeGet(), OvVariant::VAR_VARIANT_COLLECTION);
    int target = 0;
    const OvVariant pointer(&target);
    EXPECT_EQ(pointer.typeGet(), OvVariant::VAR_POINTER);
    EXPECT_EQ(pointer.asPointer(), &target);
}

TEST(OvVariantValue, TypeConstructorGivesEmptyValueOfTheType) {
    const OvVariant text(OvVariant::VAR_STRING);
    EXPECT_EQ(text.typeGet(), OvVariant::VAR_STRING);
    EXPECT_TRUE(Access::text(text).empty());
    EXPECT_TRUE(Access::text(text).hashStale());
    EXPECT_EQ(Access::text(text).hashGet(), 0xCBF29CE484222325ull);
    const OvVariant number(OvVariant::VAR_INT);
    EXPECT_EQ(Access::raw(number), 0u);
    const OvVariant object(OvVariant::VAR_OBJECT);
    EXPECT_EQ(Access::object(object), nullptr);
}

TEST(OvVariantValue, SharedConstantValues) {
    EXPECT_EQ(OvVariant::nullGet().typeGet(), OvVariant::VAR_EMPTY);
    EXPECT_EQ(OvVariant::nullObjectGet().typeGet(), OvVariant::VAR_OBJECT);
    EXPECT_EQ(Access::object(OvVariant::nullObjectGet()), nullptr);
    EXPECT_TRUE(Access::own(OvVariant::nullObjectGet()));
    EXPECT_EQ(&OvVariant::nullGet(), &OvVariant::nullGet());
}

TEST(OvVariantValue, CopyOfTextCarriesItsHashState) {
    OvString hashed(u"key");
    hashed.hashGet();
    const OvVariant source(hashed);
    const OvVariant copy(source);
    EXPECT_FALSE(Access::text(copy).hashStale());
    EXPECT_EQ(Access::text(copy).hashGet(), hashed.hashGet());
    const OvVariant stale(u"key");
    EXPECT_TRUE(Access::text(OvVariant(stale)).hashStale());
}

struct BufferCase {
    std::uint32_t length;
    std::uint32_t capacity;
};

TEST(OvVariantValue, BufferCapacityFollowsPowersOfTwo) {
    const BufferCase cases[] = {{0, 32}, {10, 32}, {32, 32}, {33, 64}, {64, 64}, {100, 128}};
    for (const BufferCase& c : cases) {
        SCOPED_TRACE(c.length);
        const OvVariant v{OvBinBuffer(c.length)};
        EXPECT_EQ(Access::buffer(v).capacity(), c.capacity);
        EXPECT_EQ(Access::buffer(v).isInline(), c.capacity == 32);
        EXPECT_EQ(Access::buffer(OvVariant(v)).capacity(), c.capacity);
    }
}

TEST(OvVariantValue, CopyOfBufferDropsSpareCapacity) {
    OvVariant v{OvBinBuffer(1024)};
    v.countSet(10);
    EXPECT_EQ(Access::buffer(v).capacity(), 1024u);
    EXPECT_EQ(Access::buffer(OvVariant(v)).capacity(), 32u);
}

TEST(OvVariantValue, AssigningEmptyBufferKeepsHeapBlockUntilReset) {
    OvVariant v{OvBinBuffer(100)};
    v = OvBinBuffer();
    EXPECT_EQ(Access::buffer(v).length(), 0u);
    EXPECT_EQ(Access::buffer(v).capacity(), 128u);
    v.typeReset();
    EXPECT_EQ(v.typeGet(), OvVariant::VAR_BIN_BUFFER);
    EXPECT_TRUE(Access::buffer(v).isInline());
    EXPECT_EQ(Access::buffer(v).capacity(), 32u);
}

TEST(OvVariantValue, AssigningBufferToOtherTypeStartsInline) {
    OvVariant v(5);
    const ovU8 bytes[] = {1, 2, 3};
    v = OvBinBuffer(bytes, 3);
    EXPECT_EQ(v.typeGet(), OvVariant::VAR_BIN_BUFFER);
    EXPECT_TRUE(Access::buffer(v).isInline());
    EXPECT_EQ(v.asString(), OvString(u"010203"));
}

TEST(OvVariantValue, MoveConstructionLeavesSourceEmpty) {
    const ovU8 bytes[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    OvVariant v{OvBinBuffer(bytes, 10)};
    OvVariant w(std::move(v));
    EXPECT_EQ(v.typeGet(), OvVariant::VAR_EMPTY);
    EXPECT_EQ(w.typeGet(), OvVariant::VAR_BIN_BUFFER);
    EXPECT_TRUE(Access::buffer(w).isInline());
    EXPECT_EQ(Access::buffer(w).length(), 10u);
    EXPECT_EQ(w.itemGet(9).asByte(), 10);

    OvVariant big{OvBinBuffer(100)};
    const ovU8* heap = Access::buffer(big).data();
    OvVariant taken(std::move(big));
    EXPECT_EQ(Access::buffer(taken).data(), heap);
    EXPECT_EQ(big.typeGet(), OvVariant::VAR_EMPTY);
}

// Short texts live inside the library string itself: a bit copy would leave them pointing
// into the moved-from variant.
TEST(OvVariantValue, MovedTextsAndCollectionsSurviveRelocation) {
    const OvString shortText(u"ab");
    const OvString longText(u"a text far longer than any inline storage of a string");
    std::vector<OvVariant> values;
    for (int i = 0; i < 100; ++i) {
        values.emplace_back(i % 2 == 0 ? shortText : longText);
        values.emplace_back(OvStringArray{shortText, longText});
        values.emplace_back(OvVariant::Collection{OvVariant(shortText), OvVariant(i)});
    }
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(values[3 * i].asString(), i % 2 == 0 ? shortText : longText);
        EXPECT_EQ(values[3 * i + 1].asStringCollection(), (OvStringArray{shortText, longText}));
        EXPECT_EQ(values[3 * i + 2].itemGet(0).asString(), shortText);
        EXPECT_EQ(values[3 * i + 2].itemGet(1).asLong(), i);
    }

    OvVariant source(shortText);
    OvVariant moved(std::move(source));
    source = OvVariant(u"zz");
    EXPECT_EQ(moved.asString(), shortText);
}

TEST(OvVariantValue, MoveAssignmentReleasesTargetAndEmptiesSource) {
    int destroyed = 0;
    Scripted made = scriptedMake(&destroyed);
    OvVariant target(made.pointer);
    made.pointer.reset();
    OvVariant source(u"text");
    target = std::move(source);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(target.asString(), OvString(u"text"));
    EXPECT_EQ(source.typeGet(), OvVariant::VAR_EMPTY);
    source = OvVariant(3);
    EXPECT_EQ(source.asLong(), 3);
}

TEST(OvVariantValue, MovingOntoItselfEmpties) {
    OvVariant v(u"abc");
    OvVariant& alias = v;
    v = std::move(alias);
    EXPECT_EQ(v.typeGet(), OvVariant::VAR_EMPTY);
}

TEST(OvVariantValue, CopyAssigningToItselfKeepsEveryType) {
    Scripted made = scriptedMake();
    const std::vector<OvVariant> values = {
        OvVariant(),
        OvVariant(7),
        OvVariant(2.5),
        OvVariant(OvBinBuffer(40)),
        OvVariant(u"abc"),
        OvVariant(OvStringArray{u"a", u"b"}),
        OvVariant(made.pointer),
        OvVariant(OvVariant::Collection{1, u"x"}),
    };
    for (const OvVariant& value : values) {
        SCOPED_TRACE(value.typeGet());
        OvVariant v(value);
        const OvVariant& alias = v;
        v = alias;
        EXPECT_EQ(v.typeGet(), value.typeGet());
        EXPECT_TRUE(v == value);
    }
    EXPECT_EQ(made.object->refCountGet(), 2);
}

TEST(OvVariantValue, OwningObjectCopiesCount) {
    int destroyed = 0;
    Scripted made = scriptedMake(&destroyed);
    {
        const OvVariant v(made.pointer);
        EXPECT_EQ(made.object->refCountGet(), 2);
        EXPECT_TRUE(Access::own(v));
        {
            const OvVariant copy(v);
            EXPECT_EQ(made.object->refCountGet(), 3);
            OvVariant assigned;
            assigned = v;
            EXPECT_EQ(made.object->refCountGet(), 4);
        }
        EXPECT_EQ(made.object->refCountGet(), 2);
    }
    EXPECT_EQ(made.object->refCountGet(), 1);
    made.pointer.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST(OvVariantValue, WeakObjectNeverCounts) {
    Scripted made = scriptedMake();
    const OvVariant weak(made.pointer.weakGet());
    EXPECT_FALSE(Access::own(weak));
    {
        const OvVariant copy(weak);
        OvVariant moved{OvVariant(weak)};
        EXPECT_EQ(made.object->refCountGet(), 1);
    }
    EXPECT_EQ(made.object->refCountGet(), 1);
}

TEST(OvVariantValue, TypedPointerIsHeldByItsBaseInterface) {
    Scripted made = scriptedMake();
    const OvReflectedClassIntfPtr reflected(made.pointer);
    EXPECT_EQ(made.object->refCountGet(), 2);
    {
        const OvVariant owning(reflected);
        EXPECT_EQ(Access::object(owning), static_cast<OvBaseIntf*>(made.object));
        EXPECT_TRUE(Access::own(owning));
        EXPECT_EQ(made.object->refCountGet(), 3);
    }
    EXPECT_EQ(made.object->refCountGet(), 2);
    const OvVariant weak(reflected.weakGet());
    EXPECT_EQ(Access::object(weak), static_cast<OvBaseIntf*>(made.object));
    EXPECT_FALSE(Access::own(weak));
    EXPECT_EQ(made.object->refCountGet(), 2);

    OvVariant assigned;
    assigned = reflected;
    EXPECT_EQ(made.object->refCountGet(), 3);
    EXPECT_EQ(Access::object(assigned), static_cast<OvBaseIntf*>(made.object));
}

TEST(OvVariantValue, AssigningReferenceToObjectWhoseLastReferenceTargetHoldsKeepsIt) {
    int destroyed = 0;
    Scripted made = scriptedMake(&destroyed);
    OvVariant holder(made.pointer);
    made.pointer.reset();
    OvVariant collection(OvVariant::Collection{holder});
    holder = collection.itemGet(0);
    EXPECT_EQ(destroyed, 0);
    collection.typeReset();
    holder.typeReset(OvVariant::VAR_EMPTY);
    EXPECT_EQ(destroyed, 1);
}

TEST(OvVariantValue, TypeResetGivesEmptyValueOfType) {
    OvVariant text(u"abc");
    text.typeReset();
    EXPECT_EQ(text.typeGet(), OvVariant::VAR_STRING);
    EXPECT_TRUE(Access::text(text).empty());
    EXPECT_TRUE(Access::text(text).hashStale());

    OvVariant real(2.5);
    real.typeReset(OvVariant::typeCurrent);
    EXPECT_EQ(real.typeGet(), OvVariant::VAR_DOUBLE);
    EXPECT_EQ(real.asDouble(), 0.0);

    int destroyed = 0;
    Scripted made = scriptedMake(&destroyed);
    OvVariant object(made.pointer);
    made.pointer.reset();
    object.typeReset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(object.typeGet(), OvVariant::VAR_OBJECT);
    EXPECT_EQ(Access::object(object), nullptr);

    OvVariant list(3);
    list.typeReset(OvVariant::VAR_VARIANT_COLLECTION);
    EXPECT_EQ(list.countGet(), 0);
    EXPECT_EQ(Access::itemsCapacity(list), 16u);
}

TEST(OvVariantValue, TypeResetAcceptsUnknownCode) {
    OvVariant v(u"abc");
    v.typeReset(static_cast<OvVariant::Type>(40));
    EXPECT_EQ(v.typeGet(), 40u);
    EXPECT_EQ(Access::raw(v), 0u);
    const OvVariant copy(v);
    EXPECT_EQ(copy.typeGet(), 40u);
}

TEST(OvVariantValue, SimpleValueSetStoresRawScalar) {
    OvVariant v(u"text");
    EXPECT_EQ(&v.simpleValueSet(UINT64_MAX, OvVariant::VAR_INT), &v);
    EXPECT_EQ(v.typeGet(), OvVariant::VAR_INT);
    EXPECT_EQ(v.asLong(), -1);
    v.simpleValueSet(65, OvVariant::VAR_CHAR);
    EXPECT_EQ(v.asChar(), u'A');
}

TEST(OvVariantValue, NativeAssignmentsTagAsTheirConstructors) {
    OvVariant v;
    v = 2.5;
    EXPECT_EQ(v.typeGet(), OvVariant::VAR_DOUBLE);
    v = 5;
    EXPECT_EQ(v.typeGet(), OvVariant::VAR_INT);
    v = std::uint8_t{5};
    EXPECT_EQ(v.typeGet(), OvVariant::VAR_BYTE);
    v = true;
    EXPECT_EQ(v.typeGet(), OvVariant::VAR_BOOL);
    v = u'x';
    EXPECT_EQ(v.typeGet(), OvVariant::VAR_CHAR);
    v = std::int64_t{-1};
    EXPECT_EQ(v.typeGet(), OvVariant::VAR_INT64);
    v = 1.5f;
    EXPECT_EQ(v.typeGet(), OvVariant::VAR_DOUBLE);
    v = u"abc";
    EXPECT_EQ(v.typeGet(), OvVariant::VAR_STRING);
    v = OvStringArray{u"a"};
    EXPECT_EQ(v.typeGet(), OvVariant::VAR_STRING_COLLECTION);
    int target = 0;
    v = &target;
    EXPECT_EQ(v.typeGet(), OvVariant::VAR_POINTER);
    v = OvBaseIntfPtr();
    EXPECT_EQ(v.typeGet(), OvVariant::VAR_OBJECT);
}

TEST(OvVariantValue, TextAssignmentReusesTextAndCopiesHash) {
    OvVariant v(u"old");
    OvString hashed(u"new");
    hashed.hashGet();
    v = hashed;
    EXPECT_EQ(Access::text(v).view(), u"new");
    EXPECT_FALSE(Access::text(v).hashStale());
}

TEST(OvVariantValue, DestroyingNestedCollectionReleasesEverything) {
    int destroyed = 0;
    Scripted made = scriptedMake(&destroyed);
    {
        OvVariant inner(OvVariant::VAR_VARIANT_COLLECTION);
        inner.itemAdd(OvVariant(made.pointer)).itemAdd(OvVariant(OvBinBuffer(100)));
        OvVariant outer(OvVariant::VAR_VARIANT_COLLECTION);
        outer.itemAdd(OvVariant(u"text")).itemAdd(inner);
        made.pointer.reset();
        inner.typeReset();
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(OvVariantValue, CollectionCopyIsIndependent) {
    Scripted made = scriptedMake();
    OvVariant original(OvVariant::Collection{OvVariant(OvVariant::Collection{1, 2}),
                                             OvVariant(u"s"), OvVariant(made.pointer)});
    EXPECT_EQ(made.object->refCountGet(), 2);
    OvVariant copy(original);
    EXPECT_EQ(made.object->refCountGet(), 3);
    copy.itemSet(0, OvVariant(9));
    EXPECT_EQ(original.itemGet(0).typeGet(), OvVariant::VAR_VARIANT_COLLECTION);
    EXPECT_EQ(copy.itemGet(0).asLong(), 9);
}

} // namespace
