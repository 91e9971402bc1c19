#include "framework/reflection/tests/OvVariantTestObjects.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

using namespace ovtest;
using Access = OvVariantTestAccess;

namespace {

OvVariant bytes(std::initializer_list<ovU8> list) {
    return OvVariant(OvBinBuffer(list.begin(), static_cast<std::uint32_t>(list.size())));
}

OvVariant list(std::initializer_list<OvVariant> items) {
    return OvVariant(OvVariant::Collection(items));
}

std::vector<ovU8> bytesOf(const OvVariant& v) {
    const OvBinBuffer& buffer = Access::buffer(v);
    return std::vector<ovU8>(buffer.data(), buffer.data() + buffer.length());
}

// One sequence of each indexed kind, with its elements 1, 2, 3 in the kind's own type.
std::vector<OvVariant> threeElementSequences() {
    return {bytes({1, 2, 3}), OvVariant(u"\x0001\x0002\x0003"),
            OvVariant(OvStringArray{u"1", u"2", u"3"}), list({1, 2, 3})};
}

TEST(OvVariantElements, CountsAndIndexedKinds) {
    for (const OvVariant& sequence : threeElementSequences()) {
        SCOPED_TRACE(sequence.typeGet());
        EXPECT_TRUE(sequence.isIndexed());
        EXPECT_EQ(sequence.countGet(), 3);
    }
    // A surrogate pair counts two units.
    EXPECT_EQ(OvVariant(u"\xD83D\xDE00").countGet(), 2);
}

TEST(OvVariantElements, PositionsCountFromEitherEnd) {
    for (const OvVariant& sequence : threeElementSequences()) {
        SCOPED_TRACE(sequence.typeGet());
        EXPECT_EQ(sequence.itemGet(0).asLong(), 1);
        EXPECT_EQ(sequence.itemGet(-1).asLong(), 3);
        EXPECT_EQ(sequence.itemGet(-3).asLong(), 1);
        EXPECT_EQ(sequence.itemGet(OvVariant(u"2")).asLong(), 3);
        EXPECT_EQ(thrownMessage([&] { sequence.itemGet(3); }),
                  OvString(u"Value 3 is out of [-3, 2] range"));
        EXPECT_EQ(thrownMessage([&] { sequence.itemGet(-4); }),
                  OvString(u"Value -4 is out of [-3, 2] range"));
        EXPECT_EQ(thrownFacility([&] { sequence.itemGet(3); }), OvException::facilityNumeric);
    }
}

TEST(OvVariantElements, ElementTypes) {
    EXPECT_EQ(OvVariant(u"AB").itemGet(1).typeGet(), OvVariant::VAR_CHAR);
    EXPECT_EQ(OvVariant(u"AB").itemGet(1).asChar(), u'B');
    const OvVariant last = bytes({0x01, 0xFF}).itemGet(-1);
    EXPECT_EQ(last.typeGet(), OvVariant::VAR_BYTE);
    EXPECT_EQ(last.asLong(), 255);
    OvString hashed(u"x");
    hashed.hashGet();
    const OvVariant text = OvVariant(OvStringArray{hashed}).itemGet(0);
    EXPECT_EQ(text.typeGet(), OvVariant::VAR_STRING);
    EXPECT_FALSE(Access::text(text).hashStale());
    EXPECT_EQ(list({2.5}).itemGet(0).typeGet(), OvVariant::VAR_DOUBLE);
}

TEST(OvVariantElements, EmptySequencesRejectEveryPosition) {
    const OvVariant empties[] = {bytes({}), OvVariant(u""), OvVariant(OvStringArray{}),
                                 OvVariant(OvVariant::VAR_VARIANT_COLLECTION)};
    for (const OvVariant& empty : empties) {
        SCOPED_TRACE(empty.typeGet());
        EXPECT_EQ(thrownMessage([&] { empty.itemGet(0); }),
                  OvString(u"Value 0 is out of [0, -1] range"));
        EXPECT_EQ(thrownMessage([&] { empty.itemGet(-1); }),
                  OvString(u"Value -1 is out of [0, -1] range"));
    }
}

TEST(OvVariantElements, UnconvertiblePositionFailsBeforeTheType) {
    EXPECT_EQ(thrownMessage([] { list({1}).itemGet(OvVariant()); }), OvString(u"No value exists"));
    EXPECT_EQ(thrownMessage([] { OvVariant(5).itemGet(OvVariant()); }),
              OvString(u"No value exists"));
}

TEST(OvVariantElements, NonIndexedTypesFail) {
    int target = 0;
    const OvVariant values[] = {OvVariant(), OvVariant(5), OvVariant(2.5), OvVariant(&target)};
    for (const OvVariant& value : values) {
        SCOPED_TRACE(value.typeGet());
        EXPECT_FALSE(value.isIndexed());
        OvVariant changing(value);
        const std::function<void()> calls[] = {
            [&] { value.countGet(); },
            [&] { value.itemGet(0); },
            [&] { changing.itemSet(0, 1); },
            [&] { changing.countSet(1); },
        };
        for (const auto& call : calls) {
            EXPECT_EQ(thrownMessage(call), OvString(u"Item is not of indexed type"));
        }
    }
}

TEST(OvVariantElements, ItemSetConvertsToTheElementKind) {
    OvVariant buffer = bytes({0, 0});
    buffer.itemSet(-1, OvVariant(u"0x7F"));
    EXPECT_EQ(bytesOf(buffer), (std::vector<ovU8>{0, 0x7F}));

    OvVariant text(u"ab");
    text.itemSet(0, OvVariant(65));
    EXPECT_EQ(text.asString(), OvString(u"Ab"));

    OvVariant texts(OvStringArray{u"a"});
    texts.itemSet(0, OvVariant(12));
    EXPECT_EQ(texts.itemGet(0).typeGet(), OvVariant::VAR_STRING);
    EXPECT_EQ(texts.asString(), OvString(u"12"));

    OvVariant items = list({1, 2});
    items.itemSet(1, OvVariant(u"x"));
    EXPECT_EQ(items.itemGet(1).typeGet(), OvVariant::VAR_STRING);
}

TEST(OvVariantElements, ItemSetMarksTextHashStale) {
    OvString hashed(u"ab");
    hashed.hashGet();
    OvVariant text(hashed);
    text.itemSet(1, OvVariant(u'c'));
    EXPECT_TRUE(Access::text(text).hashStale());
    EXPECT_EQ(Access::text(text).hashGet(), OvString(u"ac").hashGet());
}

TEST(OvVariantElements, FailedItemSetChangesNothing) {
    OvString hashed(u"ab");
    hashed.hashGet();
    OvVariant text(hashed);
    EXPECT_EQ(thrownMessage([&] { text.itemSet(0, OvVariant(u"xy")); }),
              OvString(u"Could not convert 'xy' to a single character"));
    EXPECT_EQ(Access::text(text).view(), u"ab");
    EXPECT_FALSE(Access::text(text).hashStale());

    // The position is checked before the value is converted.
    EXPECT_EQ(thrownMessage([&] { text.itemSet(5, OvVariant(u"xy")); }),
              OvString(u"Value 5 is out of [-2, 1] range"));

    OvVariant buffer = bytes({1});
    EXPECT_EQ(thrownMessage([&] { buffer.itemSet(0, OvVariant(300)); }),
              OvString(u"Value 300 is out of [0, 255] range"));
    EXPECT_EQ(bytesOf(buffer), (std::vector<ovU8>{1}));
}

TEST(OvVariantElements, ItemSetOfTheCollectionIntoItself) {
    OvVariant items = list({1, 2});
    items.itemSet(0, items);
    EXPECT_EQ(items.countGet(), 2);
    EXPECT_EQ(items.itemGet(0).asString(), OvString(u"1;2"));
}

TEST(OvVariantElements, CountSetResizes) {
    OvVariant buffer = bytes({1, 2});
    buffer.countSet(5);
    EXPECT_EQ(bytesOf(buffer), (std::vector<ovU8>{1, 2, 0, 0, 0}));
    buffer.countSet(0);
    EXPECT_TRUE(bytesOf(buffer).empty());
    buffer.countSet(40);
    EXPECT_EQ(Access::buffer(buffer).capacity(), 64u);

    OvVariant text(u"abcdef");
    text.countSet(3);
    EXPECT_EQ(Access::text(text).view(), u"abc");
    OvVariant shortText(u"ab");
    shortText.countSet(4);
    EXPECT_EQ(Access::text(shortText).view(), std::u16string_view(u"ab\0\0", 4));
    EXPECT_TRUE(Access::text(shortText).hashStale());

    OvVariant texts(OvStringArray{u"a"});
    texts.countSet(3);
    EXPECT_EQ(texts.asString(), OvString(u"a;;"));

    OvVariant five = list({1, 2, 3, 4, 5});
    five.countSet(2);
    EXPECT_EQ(five.asString(), OvString(u"1;2"));
    OvVariant empty(OvVariant::VAR_VARIANT_COLLECTION);
    empty.countSet(4);
    EXPECT_EQ(empty.countGet(), 4);
    EXPECT_EQ(empty.itemGet(3).typeGet(), OvVariant::VAR_EMPTY);
}

TEST(OvVariantElements, CountSetRefusesNegativeCount) {
    OvVariant text(u"ab");
    EXPECT_EQ(thrownMessage([&] { text.countSet(-1); }),
              OvString(u"Value -1 is out of [0, 2147483647] range"));
    EXPECT_EQ(Access::text(text).view(), u"ab");
}

TEST(OvVariantElements, CountSetReleasesDroppedObjects) {
    int destroyed = 0;
    Scripted made = scriptedMake(&destroyed);
    OvVariant items = list({1, OvVariant(made.pointer)});
    made.pointer.reset();
    items.countSet(1);
    EXPECT_EQ(destroyed, 1);
}

class OvVariantIndexedObject : public ::testing::Test {
protected:
    void SetUp() override {
        made_ = scriptedMake();
        made_.object->methodAdd(u"countGet", 0, [](const auto&) { return OvVariant(u"2"); });
        made_.object->methodAdd(u"countSet", 1, [this](const ScriptedObject::Arguments& a) {
            received_ = a;
            return OvVariant();
        });
        made_.object->methodAdd(u"itemGet", 1, [this](const ScriptedObject::Arguments& a) {
            received_ = a;
            return OvVariant(u"element");
        });
        made_.object->methodAdd(u"itemSet", 2, [this](const ScriptedObject::Arguments& a) {
            received_ = a;
            return OvVariant();
        });
        object_ = OvVariant(made_.pointer);
    }

    Scripted made_;
    OvVariant object_;
    ScriptedObject::Arguments received_;
};

TEST_F(OvVariantIndexedObject, OperationsGoToTheObjectUnconverted) {
    EXPECT_TRUE(object_.isIndexed());
    EXPECT_EQ(object_.countGet(), 2);

    EXPECT_EQ(object_.itemGet(OvVariant(u"key")).asString(), OvString(u"element"));
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].typeGet(), OvVariant::VAR_STRING);

    object_.itemGet(-7);
    EXPECT_EQ(received_[0].asLong(), -7);

    object_.itemSet(OvVariant(9.5), OvVariant(u"v"));
    ASSERT_EQ(received_.size(), 2u);
    EXPECT_EQ(received_[0].typeGet(), OvVariant::VAR_DOUBLE);
    EXPECT_EQ(received_[1].asString(), OvString(u"v"));

    object_.countSet(-1);
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].typeGet(), OvVariant::VAR_INT);
    EXPECT_EQ(received_[0].asLong(), -1);
}

TEST(OvVariantElementsObjects, NullAndForeignObjects) {
    const OvVariant null = OvVariant::nullObjectGet();
    EXPECT_FALSE(null.isIndexed());
    EXPECT_EQ(thrownMessage([&] { null.countGet(); }), OvString(u"No value exists"));
    EXPECT_EQ(thrownMessage([&] { null.itemGet(0); }), OvString(u"No value exists"));

    const OvVariant plain(ovCreate<OvBaseIntf, PlainObject>());
    EXPECT_FALSE(plain.isIndexed());
    EXPECT_EQ(thrownMessage([&] { plain.countGet(); }),
              OvString(u"Object is not of reflected kind"));

    Scripted bare = scriptedMake();
    OvVariant notIndexed(bare.pointer);
    EXPECT_FALSE(notIndexed.isIndexed());
    EXPECT_EQ(thrownMessage([&] { notIndexed.countSet(1); }),
              OvString(u"Method countSet, taking 1 parameters, is not found in class "
                       u"ScriptedObject"));
}

} // namespace
