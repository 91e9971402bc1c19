#include "framework/reflection/tests/OvVariantTestObjects.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace ovtest;
using Access = OvVariantTestAccess;

namespace {

OvVariant bytes(std::initializer_list<ovU8> list) {
    return OvVariant(OvBinBuffer(list.begin(), static_cast<std::uint32_t>(list.size())));
}

std::vector<ovU8> bytesOf(const OvVariant& v) {
    const OvBinBuffer& buffer = Access::buffer(v);
    return std::vector<ovU8>(buffer.data(), buffer.data() + buffer.length());
}

struct BitwiseCase {
    const char* name;
    OvVariant result;
    OvVariant::Type type;
    std::uint64_t raw;
};

TEST(OvVariantBitwise, CommonTypeDecidesKindAndResultType) {
    const std::uint8_t low = 0x0F;
    const BitwiseCase cases[] = {
        {"byte | byte", OvVariant(low) | OvVariant(std::uint8_t{0xF0}), OvVariant::VAR_BYTE, 0xFF},
        {"byte | int", OvVariant(low) | OvVariant(0x100), OvVariant::VAR_INT, 0x10F},
        {"int & int", OvVariant(-1) & OvVariant(0xFF), OvVariant::VAR_INT, 255},
        {"uint ^ int", OvVariant(5u) ^ OvVariant(3), OvVariant::VAR_INT, 6},
        {"int | int negative", OvVariant(-2) | OvVariant(1), OvVariant::VAR_INT, UINT64_MAX},
        {"uint | uint", OvVariant(0x80000000u) | OvVariant(1u), OvVariant::VAR_UINT, 0x80000001},
        {"char & char", OvVariant(u'a') & OvVariant(u'\xFFDF'), OvVariant::VAR_CHAR, u'A'},
        {"double | int", OvVariant(2.0) | OvVariant(1), OvVariant::VAR_UINT64, 3},
        {"texts", OvVariant(u"12") | OvVariant(u"3"), OvVariant::VAR_UINT64, 15},
        {"int64 ^ int", OvVariant(std::int64_t{-1}) ^ OvVariant(1), OvVariant::VAR_INT64,
         UINT64_MAX - 1},
        {"uint64 & negative double", OvVariant(UINT64_MAX) & OvVariant(-2.0), OvVariant::VAR_UINT64,
         UINT64_MAX - 1},
        {"bool | empty", OvVariant(true) | OvVariant(), OvVariant::VAR_BOOL, 1},
        {"empty & bool", OvVariant() & OvVariant(true), OvVariant::VAR_BOOL, 0},
        {"bool ^ bool", OvVariant(true) ^ OvVariant(true), OvVariant::VAR_BOOL, 0},
        {"bool ^ bool different", OvVariant(false) ^ OvVariant(true), OvVariant::VAR_BOOL, 1},
    };
    for (const BitwiseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result.typeGet(), c.type);
        EXPECT_EQ(Access::raw(c.result), c.raw);
    }
}

TEST(OvVariantBitwise, ByteBuffersCombineByteByByte) {
    const OvVariant left = bytes({0x0F, 0x0F});
    const OvVariant right = bytes({0xF0, 0x01});
    EXPECT_EQ(bytesOf(left | right), (std::vector<ovU8>{0xFF, 0x0F}));
    EXPECT_EQ(bytesOf(left & right), (std::vector<ovU8>{0x00, 0x01}));
    EXPECT_EQ(bytesOf(left ^ right), (std::vector<ovU8>{0xFF, 0x0E}));
    EXPECT_EQ(bytesOf(bytes({}) | bytes({})), std::vector<ovU8>{});
    EXPECT_EQ(bytesOf(bytes({1, 2, 3, 4}) | OvVariant(0x10)), (std::vector<ovU8>{0x11, 2, 3, 4}));
    EXPECT_EQ(thrownMessage([&] {
                  (void)(left | bytes({1, 2, 3}));
              }),
              OvString(u"Sizes of items are different, 2 and 3"));
}

TEST(OvVariantBitwise, Failures) {
    int target = 0;
    EXPECT_EQ(thrownMessage([] { (void)(OvVariant() | OvVariant(1)); }),
              OvString(u"No value exists"));
    EXPECT_EQ(thrownMessage([] { (void)(OvVariant() | OvVariant()); }),
              OvString(u"No value exists"));
    EXPECT_EQ(thrownMessage([] { (void)(OvVariant(u"x") | OvVariant(1)); }).view().substr(0, 27),
              u"Could not convert string 'x");
    // The left operand is converted first.
    EXPECT_EQ(thrownMessage([] { (void)(OvVariant() | OvVariant(u"x")); }),
              OvString(u"No value exists"));
    const OvVariant pointer(&target);
    const OvVariant partners[] = {OvVariant(1), OvVariant(u"1"), pointer, bytes({1})};
    for (const OvVariant& partner : partners) {
        EXPECT_EQ(thrownMessage([&] { (void)(pointer & partner); }),
                  OvString(u"Operation is not supported for this type"));
        EXPECT_EQ(thrownMessage([&] { (void)(partner ^ pointer); }),
                  OvString(u"Operation is not supported for this type"));
    }
    EXPECT_EQ(thrownMessage([] { (void)(OvVariant(OvStringArray{u"1"}) | OvVariant(1)); }),
              OvString(u"Could not convert variant of type 'VAR_STRING_COLLECTION' to quad word"));
}

TEST(OvVariantBitwise, HeldObjectsTakePartThroughTheirValue) {
    const OvVariant six = valueObject(OvVariant(6));
    const OvVariant result = six & OvVariant(3);
    EXPECT_EQ(result.typeGet(), OvVariant::VAR_INT);
    EXPECT_EQ(result.asLong(), 2);
    EXPECT_EQ((six | valueObject(OvVariant(std::uint8_t{1}))).asLong(), 7);
    // A value that is itself an object is combined by its own value.
    EXPECT_EQ((valueObject(six) ^ OvVariant(5)).asLong(), 3);
    EXPECT_EQ(thrownMessage([&] { (void)(OvVariant(3) & six); }),
              OvString(u"Could not convert variant of type 'VAR_INT' to interface reference"));
    EXPECT_EQ(thrownMessage([&] { (void)(OvVariant() & six); }), OvString(u"No value exists"));
    EXPECT_EQ(thrownMessage([&] { (void)(six & OvVariant::nullObjectGet()); }),
              OvString(u"No value exists"));
    const OvVariant plain(ovCreate<OvBaseIntf, PlainObject>());
    EXPECT_EQ(thrownMessage([&] { (void)(plain & OvVariant(1)); }),
              OvString(u"Object is not of reflected kind"));
}

using OvVariantBitwiseLookups = MarkingTranslator;

TEST_F(OvVariantBitwiseLookups, SizeMessageIsLookedUp) {
    EXPECT_EQ(thrownMessage([] {
                  (void)(bytes({1}) | bytes({1, 2}));
              }),
              OvString(u"T:Sizes of items are different, 1 and 2"));
}

} // namespace
