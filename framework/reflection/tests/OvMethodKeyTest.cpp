#include "framework/reflection/OvMethodKey.h"

#include "ReflectionTestClasses.h"

#include <gtest/gtest.h>

using reflecttest::narrow;
using reflecttest::thrownMessage;

TEST(OvMethodKey, TextFormAndParsing) {
    EXPECT_EQ(OvMethodKey(0, u"countGet").asString(), u"countGet|0");
    EXPECT_EQ(OvMethodKey(2, u"itemSet").asString(), u"itemSet|2");

    const struct {
        const char16_t* text;
        std::uint32_t count;
        const char16_t* name;
    } valid[] = {{u"itemGet|1", 1, u"itemGet"}, {u"_x9|0", 0, u"_x9"}, {u"A|9", 9, u"A"}};
    for (const auto& c : valid) {
        const OvMethodKey key{OvString(c.text)};
        EXPECT_EQ(key.paramCountGet(), c.count) << narrow(c.text);
        EXPECT_EQ(key.nameGet(), c.name) << narrow(c.text);
        EXPECT_FALSE(key.nameGet().hashStale());
    }
}

TEST(OvMethodKey, MalformedTextIsRefusedAndKeyKept) {
    const char16_t* malformed[] = {u"new|10",   u"9lives|1",  u"item Get|1", u"itemGet|",
                                   u"itemGet1", u"itemGet|a", u"",           u"f|12",
                                   u" x|1",     u"x|1 "};
    for (const char16_t* text : malformed) {
        OvMethodKey key(3, u"kept");
        EXPECT_EQ(thrownMessage([&] { key.fromString(text); }),
                  OvString(u"Invalid method mangled name '") + text + u"'")
            << narrow(text);
        EXPECT_EQ(key.paramCountGet(), 3u);
        EXPECT_EQ(key.nameGet(), u"kept");
    }
}

TEST(OvMethodKey, OrderByNameThenCount) {
    const OvMethodKey ordered[] = {{0, u"Zeta"}, {0, u"new"},   {1, u"new"},
                                   {2, u"new"},  {0, u"newer"}, {0, u"update"}};
    for (std::size_t i = 0; i + 1 < std::size(ordered); ++i) {
        EXPECT_TRUE(ordered[i] < ordered[i + 1]) << i;
        EXPECT_FALSE(ordered[i + 1] < ordered[i]) << i;
    }
    EXPECT_TRUE(OvMethodKey(1, u"itemGet") == OvMethodKey(1, u"itemGet"));
    EXPECT_FALSE(OvMethodKey(1, u"itemGet") == OvMethodKey(1, u"ItemGet"));
    EXPECT_FALSE(OvMethodKey(1, u"itemGet") == OvMethodKey(2, u"itemGet"));
}
