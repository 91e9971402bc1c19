// GUID texts: the dashed and raw forms, and reading them back from text.

#include "framework/codecs/OvGuid.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The GUID whose stored bytes are 33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF.
GUID example() {
    GUID guid;
    guid.Data1 = 0x00112233;
    guid.Data2 = 0x4455;
    guid.Data3 = 0x6677;
    guid.Data4 = {0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    return guid;
}

TEST(OvGuid, TextForms) {
    EXPECT_EQ(guidToString(example(), true), OvString(u"00112233-4455-6677-8899-AABBCCDDEEFF"));
    EXPECT_EQ(guidToString(example(), false), OvString(u"33221100554477668899AABBCCDDEEFF"));
    EXPECT_EQ(guidToString(GUID(), true), OvString(u"00000000-0000-0000-0000-000000000000"));
    EXPECT_EQ(guidToString(GUID(), false), OvString(u"00000000000000000000000000000000"));

    const OvGuidBytes bytes = guidBytesGet(example());
    const OvGuidBytes expected = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                  0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(guidFromBytes(bytes.data()), example());
}

TEST(OvGuid, AcceptedTexts) {
    const char16_t* texts[] = {
        u"00112233-4455-6677-8899-AABBCCDDEEFF",
        u"{00112233-4455-6677-8899-AABBCCDDEEFF}",
        u"{00112233-4455-6677-8899-AABBCCDDEEFF",
        u"00112233-4455-6677-8899-AABBCCDDEEFF}",
        u"00112233-4455-6677-8899-aabbccddeeff",
        u"x{00112233-4455-6677-8899-AABBCCDDEEFF}y",
        u"33221100554477668899AABBCCDDEEFF",
        u"33221100554477668899aabbccddeeff",
        u"id: 33221100554477668899AABBCCDDEEFF0123, the rest",
        u"zz-00112233-4455-6677-8899-AABBCCDDEEFF-33221100554477668899AABBCCDDEEF0",
    };
    for (const char16_t* text : texts) {
        SCOPED_TRACE(ovTestText(text));
        EXPECT_EQ(guidFromString(text), example());
    }
    EXPECT_EQ(guidFromString(OvString()), GUID());
}

TEST(OvGuid, RefusedTexts) {
    const char16_t* texts[] = {
        u"33221100554477668899AABBCCDDEEF",     // 31 digits
        u"0011223-4455-6677-8899-AABBCCDDEEFF", // a group one digit short
        u"00112233-4455-6677-8899-AABBCCDDEEF",  u"no identifier here",
        u"00112233_4455_6677_8899_AABBCCDDEEFF",
    };
    for (const char16_t* text : texts) {
        SCOPED_TRACE(ovTestText(text));
        EXPECT_EQ(ovThrownMessage([&] { guidFromString(text); }),
                  OvString(u"'") + text + u"' is not a valid GUID string");
    }
}

TEST(OvGuid, FormsReadBackToTheSameValue) {
    GUID guid;
    guid.Data1 = 0xFEDCBA98;
    guid.Data2 = 0x0123;
    guid.Data3 = 0xF00D;
    guid.Data4 = {0x00, 0x01, 0xFF, 0x10, 0x7F, 0x80, 0xA5, 0x5A};
    EXPECT_EQ(guidFromString(guidToString(guid, true)), guid);
    EXPECT_EQ(guidFromString(guidToString(guid, false)), guid);
}

} // namespace
