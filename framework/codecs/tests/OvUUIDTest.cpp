// The identifier's values: conversion from variants, generation, comparison and text.

#include "CodecsTestSupport.h"

#include "framework/codecs/OvCRC8.h"
#include "framework/codecs/OvUUID.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using codecstest::bytesOf;
using codecstest::hexBytes;

const OvString exampleText(u"00112233-4455-6677-8899-AABBCCDDEEFF");

OvString dashed(const GUID& guid) {
    return guidToString(guid, true);
}

OvBaseIntfPtr uuidOf(const OvString& text) {
    return ovCreate<OvBaseIntf, OvUUID>(guidFromString(text));
}

TEST(OvUUID, ConvertibleVariants) {
    const OvString sixteen(u"03020100-0504-0706-0809-0A0B0C0D0E0F");
    struct Case {
        const char* what;
        OvVariant value;
        OvString expected;
    } cases[] = {
        {"empty", OvVariant(), dashed(GUID())},
        {"null object", OvVariant::nullObjectGet(), dashed(GUID())},
        {"empty text", OvVariant(OvString()), dashed(GUID())},
        {"text", OvVariant(exampleText), exampleText},
        {"braced lower case", OvVariant(u"{00112233-4455-6677-8899-aabbccddeeff}"), exampleText},
        {"16 bytes", OvVariant(hexBytes(u"000102030405060708090A0B0C0D0E0F")), sixteen},
        {"32 digit bytes", OvVariant(bytesOf("33221100554477668899AABBCCDDEEFF")), exampleText},
        {"identifier", OvVariant(uuidOf(exampleText)), exampleText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dashed(OvUUID::guidFromVariant(c.value)), c.expected);
    }
}

TEST(OvUUID, UnconvertibleVariants) {
    const OvVariant values[] = {
        OvVariant(true),
        OvVariant(12),
        OvVariant(1.5),
        OvVariant(ovTexts({u"a"})),
        OvVariant(OvVariant::Collection{OvVariant(1)}),
        OvVariant(hexBytes(u"000102030405060708090A0B0C0D0E")),
        OvVariant(hexBytes(u"000102030405060708090A0B0C0D0E0F10")),
        OvVariant(bytesOf("00112233-4455-6677-8899-AABBCCDDEEFF")),
        OvVariant(OvCRC8::classInfoGetStatic().classCall(u"new")),
    };
    for (const OvVariant& value : values) {
        SCOPED_TRACE(value.typeGet());
        EXPECT_EQ(ovThrownMessage([&] { OvUUID::guidFromVariant(value); }),
                  OvString(u"Could not convert variant to UUID"));
    }
    EXPECT_EQ(ovThrownMessage([] { OvUUID::guidFromVariant(OvVariant(u"no guid")); }),
              OvString(u"'no guid' is not a valid GUID string"));
    EXPECT_THROW(OvUUID::guidFromVariant(OvVariant(bytesOf("33221100554477668899AABBCCDDEEFG"))),
                 OvException);
}

TEST(OvUUID, GeneratedValuesAreVersionFourAndDistinct) {
    std::set<OvString> seen;
    for (int i = 0; i < 2000; ++i) {
        const OvString text = dashed(OvUUID::generate());
        ASSERT_EQ(text.length(), 36u);
        EXPECT_EQ(text[14], u'4');
        const char16_t variant = text[19];
        EXPECT_TRUE(variant == u'8' || variant == u'9' || variant == u'A' || variant == u'B');
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 2000u);
}

TEST(OvUUID, CompareTakesTheArgumentFirstInStoredByteOrder) {
    const OvUUID one(guidFromString(u"00000001-0000-0000-0000-000000000000"));
    EXPECT_EQ(one.compare(OvVariant(u"00000001-0000-0000-0000-000000000000")).asLong(), 0);
    const OvVariant later(u"00000100-0000-0000-0000-000000000000");
    const OvVariant order = one.compare(later);
    EXPECT_EQ(order.typeGet(), OvVariant::VAR_INT);
    // The argument's first stored byte is 00, this object's 01.
    EXPECT_LT(order.asLong(), 0);
    EXPECT_GT(OvUUID(guidFromString(u"00000100-0000-0000-0000-000000000000"))
                  .compare(OvVariant(u"00000001-0000-0000-0000-000000000000"))
                  .asLong(),
              0);
    EXPECT_THROW(one.compare(OvVariant(3)), OvException);
}

TEST(OvUUID, TextsAndTheStringProperty) {
    OvUUID uuid(guidFromString(exampleText));
    EXPECT_EQ(uuid.asString(true), exampleText);
    EXPECT_EQ(uuid.asString(false), OvString(u"33221100554477668899AABBCCDDEEFF"));
    EXPECT_EQ(uuid.stringGet(), exampleText);

    EXPECT_THROW(uuid.stringSet(u"not one"), OvException);
    EXPECT_EQ(uuid.stringGet(), exampleText);
    uuid.stringSet(OvString());
    EXPECT_EQ(uuid.valueGet(), GUID());
}

} // namespace
