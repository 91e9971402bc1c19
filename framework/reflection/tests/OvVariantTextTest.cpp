#include "framework/reflection/tests/OvVariantTestObjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>

using namespace ovtest;

namespace {

OvVariant bytes(std::initializer_list<ovU8> list) {
    return OvVariant(OvBinBuffer(list.begin(), static_cast<std::uint32_t>(list.size())));
}

std::vector<ovU8> bytesOf(const OvBinBuffer& buffer) {
    return std::vector<ovU8>(buffer.data(), buffer.data() + buffer.length());
}

struct TextCase {
    const char* name;
    OvVariant value;
    const char16_t* text;
};

TEST(OvVariantAsString, Table) {
    const TextCase cases[] = {
        {"bool", OvVariant(true), u"1"},
        {"bool with payload 5", OvVariant().simpleValueSet(5, OvVariant::VAR_BOOL), u"5"},
        {"int", OvVariant(-7), u"-7"},
        {"byte", OvVariant(std::uint8_t{200}), u"200"},
        {"uint", OvVariant(std::uint32_t{4294967295u}), u"4294967295"},
        {"uint64", OvVariant(UINT64_MAX), u"18446744073709551615"},
        {"int64", OvVariant(std::int64_t{-9000000000}), u"-9000000000"},
        {"char", OvVariant(u'A'), u"A"},
        {"double 0.1", OvVariant(0.1), u"0.1"},
        {"double 2.5", OvVariant(2.5), u"2.5"},
        {"double large", OvVariant(1234567.0), u"1.23457e+06"},
        {"buffer", bytes({0x0A, 0xFF}), u"0AFF"},
        {"empty buffer", bytes({}), u""},
        {"text", OvVariant(u"abc"), u"abc"},
        {"string array", OvVariant(OvStringArray{u"a", u"b", u"c"}), u"a;b;c"},
        {"empty string array", OvVariant(OvStringArray{}), u""},
        {"collection", OvVariant(OvVariant::Collection{1, u"x", 2.5}), u"1;x;2.5"},
        {"nested collection",
         OvVariant(OvVariant::Collection{1, OvVariant(OvVariant::Collection{2, 3})}), u"1;2;3"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(narrow(c.value.asString()), narrow(OvString(c.text)));
    }
}

TEST(OvVariantAsString, CharacterZeroIsOneUnit) {
    const OvString text = OvVariant(char16_t{0}).asString();
    EXPECT_EQ(text.length(), 1u);
    EXPECT_EQ(text[0], u'\0');
}

TEST(OvVariantAsString, CopyKeepsHashState) {
    OvString hashed(u"key");
    hashed.hashGet();
    EXPECT_FALSE(OvVariant(hashed).asString().hashStale());
}

TEST(OvVariantAsString, Failures) {
    int target = 0;
    EXPECT_EQ(thrownMessage([] { OvVariant().asString(); }), OvString(u"No value exists"));
    EXPECT_EQ(thrownMessage([&] { OvVariant(&target).asString(); }),
              OvString(u"Could not convert generic pointer to a string value"));
    EXPECT_EQ(thrownMessage([] { OvVariant::nullObjectGet().asString(); }),
              OvString(u"No value exists"));
    Scripted bare = scriptedMake();
    EXPECT_EQ(thrownMessage([&] { OvVariant(bare.pointer).asString(); }),
              OvString(u"Could not convert variant to a string value"));
    EXPECT_EQ(thrownMessage([] { OvVariant(ovCreate<OvBaseIntf, PlainObject>()).asString(); }),
              OvString(u"Could not convert variant to a string value"));
}

TEST(OvVariantAsString, ObjectSpeaksThroughAsStringBeforeValue) {
    Scripted made = scriptedMake();
    made.object->propertyAdd(u"value", OvVariant(5));
    const OvVariant object(made.pointer);
    EXPECT_EQ(object.asString(), OvString(u"5"));
    made.object->methodAdd(u"asString", 0, [](const auto&) { return OvVariant(u"five"); });
    EXPECT_EQ(object.asString(), OvString(u"five"));
    EXPECT_EQ(made.object->callsOf(u"asString"), 1);
}

TEST(OvVariantAsEscapedString, FlagsAreNotAppliedToCharacters) {
    EXPECT_EQ(OvVariant(u'A').asEscapedString(1), OvString(u"A"));
    EXPECT_EQ(OvVariant(u"A").asEscapedString(1), OvString(u"\"A\""));
    EXPECT_EQ(bytes({0x0A}).asEscapedString(1), OvString(u"\"0A\""));
    EXPECT_EQ(OvVariant(u"a\"b").asEscapedString(), OvString(u"a\\\"b"));
    EXPECT_EQ(OvVariant(u'"').asEscapedString(4), OvString(u"\\\""));
    EXPECT_EQ(OvVariant(u"a\"b").asEscapedString(4), OvString(u"a\\x22b"));
    EXPECT_EQ(OvVariant(12).asEscapedString(3), OvString(u"\"12\""));
}

struct StoredDoubleCase {
    double value;
    const char16_t* stored;
};

// Settings and files store a double through the escaped form: it must read back equal.
TEST(OvVariantAsEscapedString, DoublesKeepRoundTripPrecision) {
    const StoredDoubleCase cases[] = {
        {0.1, u"0.1"},
        {2.5, u"2.5"},
        {-2.5, u"-2.5"},
        {0.0, u"0"},
        {-0.0, u"-0"},
        {3.14159265, u"3.14159265"},
        {1234567.0, u"1234567"},
        {1.0 / 3.0, u"0.3333333333333333"},
        {0.1 + 0.2, u"0.30000000000000004"},
        {1e300, u"1e+300"},
        {-1.2345678901234568e-300, u"-1.2345678901234568e-300"},
        {std::numeric_limits<double>::denorm_min(), u"4.94066e-324"},
        {std::numeric_limits<double>::max(), u"1.7976931348623157e+308"},
        {std::numeric_limits<double>::min(), u"2.2250738585072014e-308"},
        {1.0 + std::numeric_limits<double>::epsilon(), u"1.0000000000000002"},
    };
    for (const StoredDoubleCase& c : cases) {
        SCOPED_TRACE(c.value);
        const OvString stored = OvVariant(c.value).asEscapedString(OvEscapeFlag::Special);
        EXPECT_EQ(narrow(stored), narrow(OvString(c.stored)));
        const double read = OvVariant(stored).asDouble();
        EXPECT_EQ(read, c.value);
        EXPECT_EQ(std::signbit(read), std::signbit(c.value));
    }
    // The other flags still apply; asString keeps its six digits.
    EXPECT_EQ(OvVariant(3.14159265).asEscapedString(OvEscapeFlag::Quoted),
              OvString(u"\"3.14159265\""));
    EXPECT_EQ(OvVariant(3.14159265).asString(), OvString(u"3.14159"));
}

TEST(OvVariantAsEscapedString, DoublesWithoutDigitsStayAsWritten) {
    EXPECT_EQ(OvVariant(std::numeric_limits<double>::infinity()).asEscapedString(4),
              OvString(u"inf"));
    EXPECT_EQ(OvVariant(-std::numeric_limits<double>::infinity()).asEscapedString(4),
              OvString(u"-inf"));
    EXPECT_EQ(OvVariant(std::nan("")).asEscapedString(4), OvString(u"nan"));
}

// Writes and reads a comma as the decimal point.
struct CommaPunct : std::numpunct<wchar_t> {
    wchar_t do_decimal_point() const override { return L','; }
};

TEST(OvVariantAsEscapedString, StoredDoubleReadsBackInItsLocale) {
    const std::locale comma(OvLocale::defaultGet(), new CommaPunct);
    const OvString stored = OvVariant(3.14159265).asEscapedString(4, comma);
    EXPECT_EQ(stored, OvString(u"3,14159265"));
    EXPECT_EQ(OvVariant(stored).asDouble(comma), 3.14159265);
}

TEST(OvVariantAsStringCollection, Conversions) {
    EXPECT_EQ(OvVariant(5).asStringCollection(), (OvStringArray{u"5"}));
    EXPECT_EQ(OvVariant(OvStringArray{u"a", u"b"}).asStringCollection(),
              (OvStringArray{u"a", u"b"}));
    EXPECT_EQ(OvVariant(OvVariant::Collection{1, OvVariant(OvStringArray{u"x", u"y"})})
                  .asStringCollection(),
              (OvStringArray{u"1", u"x;y"}));
    EXPECT_EQ(thrownMessage([] { OvVariant().asStringCollection(); }),
              OvString(u"No value exists"));
}

TEST(OvVariantAsVariantCollection, Conversions) {
    OvString hashed(u"b");
    hashed.hashGet();
    const OvVariant::Collection items =
        OvVariant(OvStringArray{u"a", hashed}).asVariantCollection();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].typeGet(), OvVariant::VAR_STRING);
    EXPECT_EQ(items[1].asString(), OvString(u"b"));
    EXPECT_FALSE(OvVariantTestAccess::text(items[1]).hashStale());

    const OvVariant::Collection single = OvVariant(2.5).asVariantCollection();
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].asDouble(), 2.5);
    EXPECT_EQ(thrownMessage([] { OvVariant().asVariantCollection(); }),
              OvString(u"No value exists"));

    Scripted made = scriptedMake();
    {
        const OvVariant::Collection holding = OvVariant(made.pointer).asVariantCollection();
        EXPECT_EQ(made.object->refCountGet(), 2);
    }
    EXPECT_EQ(made.object->refCountGet(), 1);
}

struct BufferCase {
    const char* name;
    OvVariant value;
    std::vector<ovU8> bytes;
};

TEST(OvVariantAsBinBuffer, Table) {
    const BufferCase cases[] = {
        {"bool payload 5", OvVariant().simpleValueSet(5, OvVariant::VAR_BOOL), {0x01}},
        {"bool false", OvVariant(false), {0x00}},
        {"byte", OvVariant(std::uint8_t{0xAB}), {0xAB}},
        {"char", OvVariant(u'\x1234'), {0x34, 0x12}},
        {"int -2", OvVariant(-2), {0xFE, 0xFF, 0xFF, 0xFF}},
        {"uint", OvVariant(0x01020304u), {0x04, 0x03, 0x02, 0x01}},
        {"int64", OvVariant(std::int64_t{-2}), {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"double 1.0", OvVariant(1.0), {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"buffer", bytes({1, 2}), {1, 2}},
        {"text", OvVariant(u"0AFF"), {0x0A, 0xFF}},
        {"empty text", OvVariant(u""), {}},
        {"object value", valueObject(OvVariant(u"0102")), {1, 2}},
    };
    for (const BufferCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bytesOf(c.value.asBinBuffer()), c.bytes);
    }
}

TEST(OvVariantAsBinBuffer, Failures) {
    int target = 0;
    // The hexadecimal reader's own failure passes through.
    const std::string oneDigit = narrow(thrownMessage([] { OvVariant(u"A").asBinBuffer(); }));
    EXPECT_EQ(oneDigit.rfind("Could not convert string 'A' to binary buffer", 0), 0u) << oneDigit;
    EXPECT_EQ(thrownMessage([] { OvVariant().asBinBuffer(); }), OvString(u"No value exists"));
    EXPECT_EQ(thrownMessage([&] { OvVariant(&target).asBinBuffer(); }),
              OvString(u"Operation is not supported for this type"));
    EXPECT_EQ(thrownMessage([] { OvVariant(OvStringArray{}).asBinBuffer(); }),
              OvString(u"Could not convert variant of type 'VAR_STRING_COLLECTION' to binary "
                       u"buffer"));
    EXPECT_EQ(thrownMessage([] { OvVariant(OvVariant::VAR_VARIANT_COLLECTION).asBinBuffer(); }),
              OvString(u"Could not convert variant of type 'VAR_VARIANT_COLLECTION' to binary "
                       u"buffer"));
    EXPECT_EQ(thrownMessage([] { OvVariant::nullObjectGet().asBinBuffer(); }),
              OvString(u"Could not convert variant of type 'VAR_OBJECT' to binary buffer"));
}

TEST(OvVariantAsObject, References) {
    const OvBaseIntfPtr none = OvVariant().asObject();
    EXPECT_TRUE(none.isNull());
    EXPECT_TRUE(none.ownGet());
    EXPECT_EQ(thrownMessage([] { OvVariant().asExistingObject(); }), OvString(u"No value exists"));
    EXPECT_EQ(thrownMessage([] { OvVariant::nullObjectGet().asExistingObject(); }),
              OvString(u"No value exists"));
    EXPECT_EQ(thrownMessage([] { OvVariant(u"x").asObject(); }),
              OvString(u"Could not convert variant of type 'VAR_STRING' to interface reference"));

    Scripted made = scriptedMake();
    const OvVariant owning(made.pointer);
    {
        const OvBaseIntfPtr taken = owning.asExistingObject();
        EXPECT_EQ(taken.get(), static_cast<OvBaseIntf*>(made.object));
        EXPECT_EQ(made.object->refCountGet(), 3);
    }
    const OvVariant weak(made.pointer.weakGet());
    const OvBaseIntfPtr weakTaken = weak.asObject();
    EXPECT_FALSE(weakTaken.ownGet());
    EXPECT_EQ(made.object->refCountGet(), 2);
}

TEST(OvVariantAsPointer, Conversions) {
    int target = 0;
    EXPECT_EQ(OvVariant(&target).asPointer(), &target);
    Scripted made = scriptedMake();
    const OvVariant object(made.pointer);
    EXPECT_EQ(object.asPointer(), static_cast<OvBaseIntf*>(made.object));
    EXPECT_EQ(made.object->refCountGet(), 2);
    EXPECT_EQ(thrownMessage([] { OvVariant().asPointer(); }), OvString(u"No value exists"));
    EXPECT_EQ(thrownMessage([] { OvVariant(5).asPointer(); }),
              OvString(u"Could not convert variant to generic pointer"));
}

} // namespace
