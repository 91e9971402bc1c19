#include "framework/reflection/tests/OvVariantTestObjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

using namespace ovtest;

namespace {

OvVariant bytes(std::initializer_list<ovU8> list) {
    return OvVariant(OvBinBuffer(list.begin(), static_cast<std::uint32_t>(list.size())));
}

OvVariant int64Of(std::int64_t value) {
    return OvVariant(value);
}
OvVariant uint64Of(std::uint64_t value) {
    return OvVariant(value);
}

struct FailureCase {
    const char* name;
    std::function<void()> call;
    const char16_t* message;
};

struct BoolCase {
    const char* name;
    OvVariant value;
    bool expected;
};

TEST(OvVariantAsBool, Table) {
    int target = 0;
    Scripted made = scriptedMake();
    const BoolCase cases[] = {
        {"empty", OvVariant(), false},
        {"int 0", OvVariant(0), false},
        {"int 5", OvVariant(5), true},
        {"int64 high bit", uint64Of(1ull << 40), true},
        {"char 0", OvVariant(char16_t{0}), false},
        {"char '0'", OvVariant(u'0'), false},
        {"char '1'", OvVariant(u'1'), true},
        {"double 0", OvVariant(0.0), false},
        {"double -0", OvVariant(-0.0), false},
        {"double NaN", OvVariant(std::nan("")), true},
        {"double 0.1", OvVariant(0.1), true},
        {"empty buffer", bytes({}), false},
        {"buffer 30", bytes({0x30}), false},
        {"buffer 00", bytes({0x00}), false},
        {"buffer 66", bytes({0x66}), true},
        {"buffer false", bytes({'f', 'a', 'l', 's', 'e'}), false},
        {"buffer 00 00", bytes({0, 0}), true},
        {"text false", OvVariant(u"false"), false},
        {"text 0", OvVariant(u"0"), false},
        {"text empty", OvVariant(u""), false},
        {"text U+0000", OvVariant(OvString::fromUnits(std::u16string_view(u"\0", 1))), false},
        {"text False", OvVariant(u"False"), true},
        {"text 00", OvVariant(u"00"), true},
        {"text no", OvVariant(u"no"), true},
        {"text true", OvVariant(u"true"), true},
        {"text blank 0", OvVariant(u" 0"), true},
        {"empty string array", OvVariant(OvStringArray{}), false},
        {"string array", OvVariant(OvStringArray{u""}), true},
        {"empty collection", OvVariant(OvVariant::VAR_VARIANT_COLLECTION), false},
        {"collection", OvVariant(OvVariant::Collection{OvVariant()}), true},
        {"null pointer", OvVariant(static_cast<void*>(nullptr)), false},
        {"pointer", OvVariant(&target), true},
        {"null object", OvVariant::nullObjectGet(), false},
        {"object", OvVariant(made.pointer), true},
    };
    for (const BoolCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.asBool(), c.expected);
    }
}

TEST(OvVariantConversions, EmptyFailsEverywhereButAsBool) {
    const OvVariant empty;
    const std::function<void()> calls[] = {
        [&] { empty.asChar(); },  [&] { empty.asByte(); },   [&] { empty.asDWord(); },
        [&] { empty.asQWord(); }, [&] { empty.asLong(); },   [&] { empty.asULong(); },
        [&] { empty.asLLong(); }, [&] { empty.asULLong(); }, [&] { empty.asDouble(); },
    };
    for (const auto& call : calls) {
        EXPECT_EQ(thrownMessage(call), OvString(u"No value exists"));
    }
}

TEST(OvVariantAsChar, Values) {
    EXPECT_EQ(OvVariant(-1).asChar(), u'\xFFFF');
    EXPECT_EQ(OvVariant(-32768).asChar(), u'\x8000');
    EXPECT_EQ(OvVariant(65535).asChar(), u'\xFFFF');
    EXPECT_EQ(OvVariant(true).asChar(), u'\x0001');
    EXPECT_EQ(OvVariant(2.5).asChar(), u'\x0003');
    EXPECT_EQ(OvVariant(-0.5).asChar(), u'\xFFFF');
    EXPECT_EQ(OvVariant(u"Z").asChar(), u'Z');
    EXPECT_EQ(bytes({0x41}).asChar(), u'A');
    EXPECT_EQ(bytes({0xD0, 0x96}).asChar(), u'\x0416');
    EXPECT_EQ(bytes({0xE2, 0x82, 0xAC}).asChar(), u'\x20AC');
}

TEST(OvVariantAsChar, Failures) {
    EXPECT_EQ(thrownMessage([] { OvVariant(65536).asChar(); }),
              OvString(u"Could not convert '65536' to a single character"));
    EXPECT_EQ(thrownMessage([] { OvVariant(-32769).asChar(); }),
              OvString(u"Could not convert '-32769' to a single character"));
    EXPECT_EQ(thrownMessage([] { OvVariant(65535.4).asChar(); }),
              OvString(u"Could not convert '65535.4' to a single character"));
    // The length is tested before the bytes are decoded.
    EXPECT_EQ(thrownMessage([] {
                  bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF}).asChar();
              }),
              OvString(u"Could not convert binary buffer 5 bytes long to a single character"));
    // Bytes that are no UTF-8 fail with the converter's own message.
    const std::string invalid = narrow(thrownMessage([] { bytes({0xFF}).asChar(); }));
    EXPECT_EQ(invalid.rfind("One or more characters", 0), 0u) << invalid;
    EXPECT_EQ(thrownMessage([] { bytes({}).asChar(); }),
              OvString(u"Could not convert binary buffer 0 bytes long to a single character"));
    // Two characters decoded from two bytes.
    EXPECT_EQ(thrownMessage([] {
                  bytes({0x41, 0x42}).asChar();
              }),
              OvString(u"Could not convert binary buffer 2 bytes long to a single character"));
    // A character outside the basic plane needs two units.
    EXPECT_EQ(thrownMessage([] {
                  bytes({0xF0, 0x9F, 0x98, 0x80}).asChar();
              }),
              OvString(u"Could not convert binary buffer 4 bytes long to a single character"));
    EXPECT_EQ(thrownMessage([] { OvVariant(u"ab").asChar(); }),
              OvString(u"Could not convert 'ab' to a single character"));
    EXPECT_EQ(thrownMessage([] { OvVariant(OvStringArray{u"a"}).asChar(); }),
              OvString(u"Could not convert variant of type 'VAR_STRING_COLLECTION' to a single "
                       u"character"));
}

TEST(OvVariantAsByte, Values) {
    EXPECT_EQ(OvVariant(u"0x1F").asByte(), 31);
    EXPECT_EQ(OvVariant(u"0377").asByte(), 255);
    EXPECT_EQ(OvVariant(255).asByte(), 255);
    EXPECT_EQ(OvVariant(255.0).asByte(), 255);
    EXPECT_EQ(OvVariant(254.6).asByte(), 255);
    EXPECT_EQ(OvVariant(u'\x00FF').asByte(), 255);
    EXPECT_EQ(OvVariant(true).asByte(), 1);
    EXPECT_EQ(bytes({0x7F}).asByte(), 0x7F);
}

TEST(OvVariantAsByte, Failures) {
    EXPECT_EQ(thrownMessage([] { OvVariant(u"256").asByte(); }),
              OvString(u"Could not convert '256' to a byte"));
    EXPECT_EQ(thrownMessage([] { OvVariant(u'\x0100').asByte(); }),
              OvString(u"Could not convert 256 to a byte"));
    EXPECT_EQ(thrownMessage([] {
                  bytes({1, 2}).asByte();
              }),
              OvString(u"Could not convert binary buffer 2 bytes long to a byte"));
    // The range check precedes rounding.
    EXPECT_EQ(thrownMessage([] { OvVariant(255.6).asByte(); }),
              OvString(u"Value 255.600000 is out of [0.000000, 255.000000] range"));
    EXPECT_EQ(thrownMessage([] { OvVariant(-0.4).asByte(); }),
              OvString(u"Value -0.400000 is out of [0.000000, 255.000000] range"));
    EXPECT_EQ(thrownFacility([] { OvVariant(-0.4).asByte(); }), OvException::facilityNumeric);
    EXPECT_EQ(thrownMessage([] { OvVariant(256).asByte(); }),
              OvString(u"Value 256 is out of [0, 255] range"));
    EXPECT_EQ(thrownMessage([] { OvVariant(-1).asByte(); }),
              OvString(u"Value -1 is out of [0, 255] range"));
    // A NaN has no byte value.
    EXPECT_EQ(thrownMessage([] { OvVariant(std::nan("")).asByte(); }),
              OvString(u"Value nan is out of [0.000000, 255.000000] range"));
}

TEST(OvVariantIntegers, SixtyFourBitValuesWithinThirtyTwoBitsNarrow) {
    EXPECT_EQ(int64Of(std::numeric_limits<std::int32_t>::min()).asLong(),
              std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(int64Of(std::numeric_limits<std::int32_t>::max()).asLong(),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(uint64Of(2147483647u).asLong(), 2147483647);
    EXPECT_EQ(uint64Of(0xFFFFFFFFu).asULong(), 0xFFFFFFFFu);
    EXPECT_EQ(int64Of(0xFFFFFFFF).asULong(), 0xFFFFFFFFu);
    EXPECT_EQ(int64Of(0).asULong(), 0u);
}

// Cutting to the low 32 bits would read 2^32 + 5 as 5: such values fail like every other
// value out of range.
TEST(OvVariantIntegers, SixtyFourBitValuesOutsideThirtyTwoBitsFail) {
    const FailureCase cases[] = {
        {"int64 2^32 + 5 to long", [] { int64Of((std::int64_t{1} << 32) + 5).asLong(); },
         u"Could not convert '4294967301' to signed integer"},
        {"int64 2^31 to long", [] { int64Of(std::int64_t{1} << 31).asLong(); },
         u"Could not convert '2147483648' to signed integer"},
        {"int64 -2^31 - 1 to long", [] { int64Of(-(std::int64_t{1} << 31) - 1).asLong(); },
         u"Could not convert '-2147483649' to signed integer"},
        {"uint64 2^32 + 7 to ulong", [] { uint64Of((std::uint64_t{1} << 32) + 7).asULong(); },
         u"Could not convert '4294967303' to unsigned integer"},
        {"uint64 max to ulong", [] { uint64Of(UINT64_MAX).asULong(); },
         u"Could not convert '18446744073709551615' to unsigned integer"},
        {"int64 2^32 to ulong", [] { int64Of(std::int64_t{1} << 32).asULong(); },
         u"Could not convert '4294967296' to unsigned integer"},
        {"int64 -1 to ulong", [] { int64Of(-1).asULong(); },
         u"Could not convert '-1' to unsigned integer"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(narrow(thrownMessage(c.call)), narrow(OvString(c.message)));
    }
}

TEST(OvVariantIntegers, NarrowingWithoutRangeTest) {
    EXPECT_EQ(bytes({0xFF, 0xFF, 0xFF, 0xFF}).asLong(), -1);
    EXPECT_EQ(bytes({0x01, 0x02}).asULong(), 0x0201u);
    EXPECT_EQ(bytes({1, 0, 0, 0, 0, 0, 0, 0x80}).asULLong(), 0x8000000000000001ull);
    EXPECT_EQ(bytes({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}).asLLong(), -2);
    EXPECT_EQ(OvVariant(u'A').asLLong(), 65);
    EXPECT_EQ(OvVariant(-1).asLLong(), -1);
    EXPECT_EQ(OvVariant(std::uint32_t{0xFFFFFFFF}).asULong(), 0xFFFFFFFFu);
    EXPECT_EQ(OvVariant(u"-0x10").asLong(), -16);
    EXPECT_EQ(OvVariant(u"010").asULong(), 8u);
}

TEST(OvVariantIntegers, DoublesAreRoundedHalfAwayFromZero) {
    EXPECT_EQ(OvVariant(2147483647.4).asLong(), 2147483647);
    EXPECT_EQ(OvVariant(-2.5).asLong(), -3);
    EXPECT_EQ(OvVariant(2.5).asLong(), 3);
    EXPECT_EQ(OvVariant(0.49999999999999994).asLong(), 0);
    EXPECT_EQ(OvVariant(-0.4).asULong(), 0u);
    EXPECT_EQ(OvVariant(4294967295.0).asULong(), 4294967295u);
    EXPECT_EQ(OvVariant(-9223372036854775808.0).asLLong(),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(OvVariant(18446744073709549568.0).asULLong(), 18446744073709549568ull);
}

TEST(OvVariantIntegers, PointerRows) {
    int target = 0;
    const OvVariant pointer(&target);
    const auto address = reinterpret_cast<std::uintptr_t>(&target);
    EXPECT_EQ(pointer.asULong(), static_cast<std::uint32_t>(address));
    EXPECT_EQ(pointer.asDWord(), static_cast<std::uint32_t>(address));
    EXPECT_EQ(pointer.asDouble(), static_cast<double>(address));
    EXPECT_EQ(thrownMessage([&] { pointer.asLong(); }), OvString(u"No value exists"));
    EXPECT_EQ(thrownMessage([&] { pointer.asLLong(); }), OvString(u"No value exists"));
    EXPECT_EQ(thrownMessage([&] { pointer.asULLong(); }),
              OvString(u"Operation is not supported for this type"));
    EXPECT_EQ(thrownMessage([&] { pointer.asQWord(); }),
              OvString(u"Operation is not supported for this type"));
}

TEST(OvVariantIntegers, Failures) {
    const FailureCase cases[] = {
        {"double to long", [] { OvVariant(2147483647.5).asLong(); },
         u"Could not convert '2147483648' to signed integer"},
        {"uint to long", [] { OvVariant(std::uint32_t{2147483648u}).asLong(); },
         u"Could not convert '2147483648' to signed integer"},
        {"negative to ulong", [] { OvVariant(-1).asULong(); },
         u"Could not convert '-1' to unsigned integer"},
        {"double to ulong", [] { OvVariant(-0.5).asULong(); },
         u"Could not convert '-1' to unsigned integer"},
        {"NaN to ulong", [] { OvVariant(std::nan("")).asULong(); },
         u"Could not convert 'nan' to unsigned integer"},
        {"uint64 to llong", [] { uint64Of(1ull << 63).asLLong(); },
         u"Could not convert '9223372036854775808' to 64 bit signed integer"},
        {"int64 to ullong", [] { int64Of(-5).asULLong(); },
         u"Could not convert '-5' to 64 bit unsigned integer"},
        {"double to llong", [] { OvVariant(9223372036854775808.0).asLLong(); },
         u"Could not convert '9223372036854775808' to 64 bit signed integer"},
        {"double to ullong", [] { OvVariant(18446744073709551616.0).asULLong(); },
         u"Could not convert '18446744073709551616' to 64 bit unsigned integer"},
        {"5 bytes to long",
         [] {
             bytes({1, 2, 3, 4, 5}).asLong();
         },
         u"Could not convert binary buffer 5 bytes long to signed integer"},
        {"0 bytes to ulong", [] { bytes({}).asULong(); },
         u"Could not convert binary buffer 0 bytes long to unsigned integer"},
        {"9 bytes to llong",
         [] {
             bytes({1, 2, 3, 4, 5, 6, 7, 8, 9}).asLLong();
         },
         u"Could not convert binary buffer 9 bytes long to 64 bit signed integer"},
        {"0 bytes to ullong", [] { bytes({}).asULLong(); },
         u"Could not convert binary buffer 0 bytes long to 64 bit unsigned integer"},
        {"string array to ulong", [] { OvVariant(OvStringArray{u"1"}).asULong(); },
         u"Could not convert variant of type 'VAR_STRING_COLLECTION' to unsigned integer"},
        {"collection to llong", [] { OvVariant(OvVariant::Collection{1}).asLLong(); },
         u"Could not convert variant of type 'VAR_VARIANT_COLLECTION' to 64 bit signed integer"},
        {"null object to long", [] { OvVariant::nullObjectGet().asLong(); },
         u"Could not convert variant of type 'VAR_OBJECT' to signed integer"},
        {"4 bytes to double",
         [] {
             bytes({1, 2, 3, 4}).asDouble();
         },
         u"Could not convert binary buffer 4 bytes long to floating point number, 8 bytes "
         u"expected"},
        {"string array to double", [] { OvVariant(OvStringArray{}).asDouble(); },
         u"Could not convert variant of type 'VAR_STRING_COLLECTION' to floating point"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(narrow(thrownMessage(c.call)), narrow(OvString(c.message)));
    }
}

TEST(OvVariantWords, Values) {
    EXPECT_EQ(OvVariant(-1).asDWord(), 0xFFFFFFFFu);
    EXPECT_EQ(OvVariant(-1.0).asDWord(), 0xFFFFFFFFu);
    EXPECT_EQ(OvVariant(4294967295.0).asDWord(), 0xFFFFFFFFu);
    EXPECT_EQ(OvVariant(-2147483648.0).asDWord(), 0x80000000u);
    EXPECT_EQ(OvVariant(-1).asQWord(), UINT64_MAX);
    EXPECT_EQ(OvVariant(-1.0).asQWord(), UINT64_MAX);
    EXPECT_EQ(OvVariant(18446744073709549568.0).asQWord(), 18446744073709549568ull);
    EXPECT_EQ(OvVariant(u"0xFFFFFFFF").asDWord(), 0xFFFFFFFFu);
    EXPECT_EQ(bytes({1, 2, 3}).asDWord(), 0x030201u);
    EXPECT_EQ(thrownMessage([] { int64Of(1).asDWord(); }), OvString(u"No value exists"));
    EXPECT_EQ(thrownMessage([] {
                  bytes({1, 2, 3, 4, 5}).asDWord();
              }),
              OvString(u"Could not convert binary buffer 5 bytes long to double word"));
    EXPECT_EQ(thrownMessage([] { bytes({}).asQWord(); }),
              OvString(u"Could not convert binary buffer 0 bytes long to quad word"));
}

TEST(OvVariantWords, RangeFailuresPrintTheRoundedValueFollowedByDotZero) {
    EXPECT_EQ(thrownMessage([] { OvVariant(4294967296.0).asDWord(); }),
              OvString(u"Could not convert '4294967296.000000.0' to double word"));
    EXPECT_EQ(thrownMessage([] { OvVariant(-2147483649.0).asDWord(); }),
              OvString(u"Could not convert '-2147483649.000000.0' to double word"));
    EXPECT_EQ(thrownMessage([] { OvVariant(18446744073709551616.0).asQWord(); }),
              OvString(u"Could not convert '18446744073709551616.000000.0' to quad word"));
}

TEST(OvVariantAsDouble, Values) {
    EXPECT_EQ(OvVariant(-1).asDouble(), -1.0);
    EXPECT_EQ(OvVariant(std::uint32_t{0xFFFFFFFF}).asDouble(), 4294967295.0);
    EXPECT_EQ(uint64Of(UINT64_MAX).asDouble(), 18446744073709551616.0);
    EXPECT_EQ(int64Of(-5).asDouble(), -5.0);
    EXPECT_EQ(OvVariant(u'A').asDouble(), 65.0);
    EXPECT_EQ(OvVariant(u"2.5").asDouble(), 2.5);
    EXPECT_EQ(OvVariant(2.5).asBinBuffer().length(), 8u);
    EXPECT_EQ(OvVariant(OvVariant(2.5).asBinBuffer()).asDouble(), 2.5);
}

TEST(OvVariantObjectStep, ObjectStandsForItsValueProperty) {
    const OvVariant object = valueObject(OvVariant(u"42"));
    EXPECT_EQ(object.asLong(), 42);
    EXPECT_EQ(object.asULLong(), 42u);
    EXPECT_EQ(object.asByte(), 42);
    EXPECT_EQ(object.asDouble(), 42.0);
    EXPECT_EQ(object.asDWord(), 42u);
    EXPECT_EQ(valueObject(OvVariant(u"x")).asChar(), u'x');
    // The nested conversion's failure passes through.
    EXPECT_EQ(thrownMessage([] { valueObject(OvVariant(u"ab")).asChar(); }),
              OvString(u"Could not convert 'ab' to a single character"));
    EXPECT_EQ(thrownMessage([] { valueObject(OvVariant()).asLong(); }),
              OvString(u"No value exists"));
}

TEST(OvVariantObjectStep, ObjectsWithoutValueGiveTheTypeMessage) {
    Scripted noValue = scriptedMake();
    const OvVariant plain(ovCreate<OvBaseIntf, PlainObject>());
    const OvVariant objects[] = {OvVariant(noValue.pointer), plain, OvVariant::nullObjectGet()};
    for (const OvVariant& object : objects) {
        EXPECT_EQ(thrownMessage([&] { object.asLong(); }),
                  OvString(u"Could not convert variant of type 'VAR_OBJECT' to signed integer"));
        EXPECT_EQ(thrownMessage([&] { object.asQWord(); }),
                  OvString(u"Could not convert variant of type 'VAR_OBJECT' to quad word"));
    }
}

using OvVariantLookups = MarkingTranslator;

TEST_F(OvVariantLookups, OnlyTheCatalogueMessagesAreLookedUp) {
    const FailureCase cases[] = {
        {"asLong A", [] { OvVariant(std::uint32_t{2147483648u}).asLong(); },
         u"T:Could not convert '2147483648' to signed integer"},
        {"asLong B", [] { OvVariant(3e9).asLong(); },
         u"T:Could not convert '3000000000' to signed integer"},
        {"asULong A", [] { OvVariant(-1).asULong(); },
         u"Could not convert '-1' to unsigned integer"},
        {"asLong A of int64", [] { int64Of(std::int64_t{1} << 40).asLong(); },
         u"T:Could not convert '1099511627776' to signed integer"},
        {"asULong A of uint64", [] { uint64Of(std::uint64_t{1} << 40).asULong(); },
         u"Could not convert '1099511627776' to unsigned integer"},
        {"asULong B", [] { OvVariant(-1.0).asULong(); },
         u"T:Could not convert '-1' to unsigned integer"},
        {"asLLong B", [] { OvVariant(1e19).asLLong(); },
         u"Could not convert '10000000000000000000' to 64 bit signed integer"},
        {"asDWord", [] { OvVariant(5e9).asDWord(); },
         u"T:Could not convert '5000000000.000000.0' to double word"},
        {"asQWord", [] { OvVariant(1e20).asQWord(); },
         u"Could not convert '100000000000000000000.000000.0' to quad word"},
        {"no value", [] { OvVariant().asLong(); }, u"T:No value exists"},
        {"type message", [] { OvVariant(OvStringArray{}).asLong(); },
         u"Could not convert variant of type 'VAR_STRING_COLLECTION' to signed integer"},
        {"asChar", [] { OvVariant(u"ab").asChar(); },
         u"Could not convert 'ab' to a single character"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(narrow(thrownMessage(c.call)), narrow(OvString(c.message)));
    }
}

} // namespace
