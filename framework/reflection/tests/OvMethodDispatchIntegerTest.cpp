// Integer and boolean words on their way into a member: each word's conversion, its
// narrowing and its refusals, through the signatures that take the word.

#include "OvMethodDispatchProbe.h"

#include <gtest/gtest.h>

#include <optional>

using namespace dispatchtest;

namespace {

std::int64_t integerOf(const std::any& value) {
    if (const auto* flag = std::any_cast<bool>(&value)) {
        return *flag ? 1 : 0;
    }
    if (const auto* byte = std::any_cast<ovU8>(&value)) {
        return *byte;
    }
    if (const auto* word = std::any_cast<ovU16>(&value)) {
        return *word;
    }
    if (const auto* number = std::any_cast<std::int32_t>(&value)) {
        return *number;
    }
    return std::any_cast<std::uint32_t>(value);
}

struct Case {
    const char* word;
    std::int32_t id;
    std::size_t position;
    OvVariant input;
    std::optional<std::int64_t> native; // absent: refused with the message
    const char16_t* refusal = u"";
};

} // namespace

TEST(OvMethodDispatchInteger, ArgumentsConvertNarrowOrAreRefused) {
    const Case cases[] = {
        // long 26, cr_long 4
        {"long", 26, 0, OvVariant(u"12"), 12},
        {"long", 26, 0, OvVariant(2.5), 3},
        {"long", 26, 0, OvVariant(-2.5), -3},
        {"long", 26, 0, OvVariant(u"12abc"), {}, u"Could not convert string '12abc' to int32_t"},
        {"long", 26, 0, OvVariant(), {}, u"No value exists"},
        {"cr_long", 4, 0, OvVariant(u"-7"), -7},
        {"cr_long", 4, 0, OvVariant(-2.5), -3},
        // ulong 30, cr_ulong 33, ovU32 56 (second)
        {"ulong", 30, 0, OvVariant(4294967295u), 4294967295},
        {"ulong", 30, 0, OvVariant(-5), {}, u"Could not convert '-5' to unsigned integer"},
        {"ulong", 30, 0, OvVariant(-5.0), {}, u"Could not convert '-5' to unsigned integer"},
        {"cr_ulong", 33, 0, OvVariant(u"0x10"), 16},
        {"cr_ulong", 33, 0, OvVariant(-5), {}, u"Could not convert '-5' to unsigned integer"},
        {"ovU32", 56, 1, OvVariant(u"010"), 8},
        {"ovU32", 56, 1, OvVariant(-5), {}, u"Could not convert '-5' to unsigned integer"},
        // ovU16 49: a value above 65535 names another procedure, so it is refused
        {"ovU16", 49, 0, OvVariant(65535), 65535},
        {"ovU16", 49, 0, OvVariant(u"0"), 0},
        {"ovU16", 49, 0, OvVariant(65536), {}, u"Value 65536 is out of [0, 65535] range"},
        {"ovU16", 49, 0, OvVariant(70000), {}, u"Value 70000 is out of [0, 65535] range"},
        {"ovU16", 49, 0, OvVariant(u"70000"), {}, u"Value 70000 is out of [0, 65535] range"},
        {"ovU16", 49, 0, OvVariant(-5), {}, u"Could not convert '-5' to unsigned integer"},
        // ovU8 55 (second)
        {"ovU8", 55, 1, OvVariant(255), 255},
        {"ovU8", 55, 1, OvVariant(u"255"), 255},
        {"ovU8", 55, 1, OvVariant(300), {}, u"Value 300 is out of [0, 255] range"},
        {"ovU8", 55, 1, OvVariant(u"300"), {}, u"Could not convert '300' to a byte"},
        // bool 163, cr_bool 8, ovBL 57 (second)
        {"bool", 163, 0, OvVariant(u"false"), 0},
        {"bool", 163, 0, OvVariant(u"False"), 1},
        {"bool", 163, 0, OvVariant(u"0"), 0},
        {"bool", 163, 0, OvVariant(u"1"), 1},
        {"bool", 163, 0, OvVariant(u""), 0},
        {"bool", 163, 0, OvVariant(), 0},
        {"cr_bool", 8, 0, OvVariant(u"False"), 1},
        {"cr_bool", 8, 0, OvVariant(), 0},
        {"ovBL", 57, 1, OvVariant(u"false"), 0},
        {"ovBL", 57, 1, OvVariant(7u), 1},
    };
    for (const Case& c : cases) {
        received() = {};
        if (c.native) {
            probeCallWith(c.id, c.position, c.input);
            EXPECT_EQ(integerOf(received().args.at(c.position)), *c.native) << c.word;
        } else {
            EXPECT_EQ(thrownMessage([&] { probeCallWith(c.id, c.position, c.input); }), c.refusal)
                << c.word;
            EXPECT_EQ(received().calls, 0) << c.word;
        }
    }
}
