// 64-bit, floating-point and date-time words: whole 64-bit values, doubles never turned
// into text, floats refused outside their range, date-times through the installed
// converters.

#include "OvMethodDispatchProbe.h"

#include "framework/reflection/OvCallDateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace dispatchtest;

TEST(OvMethodDispatchWide, SixtyFourBitArguments) {
    const ovU8 twoBytes[] = {0xFF, 0xFF};
    const struct {
        std::int32_t id; // 131 llong, 192 ullong, 238 cr_ullong
        OvVariant input;
        std::int64_t signedValue;
        std::uint64_t unsignedValue;
        const char16_t* refusal;
    } cases[] = {
        {131, OvVariant(u"0x10"), 16, 0, nullptr},
        {131, OvVariant(u"010"), 8, 0, nullptr},
        {131, OvVariant(u" 42"), 42, 0, nullptr},
        {131, OvVariant(2.5), 3, 0, nullptr},
        {131, OvVariant(-2.5), -3, 0, nullptr},
        {131, OvVariant(OvBinBuffer(twoBytes, 2)), 65535, 0, nullptr},
        {131, OvVariant(u"42 "), 0, 0, u"Could not convert string '42 ' to int64_t"},
        {131, OvVariant(u"1.5"), 0, 0, u"Could not convert string '1.5' to int64_t"},
        {131, OvVariant(1e19), 0, 0,
         u"Could not convert '10000000000000000000' to 64 bit signed integer"},
        {131, OvVariant(std::uint64_t{1} << 63), 0, 0,
         u"Could not convert '9223372036854775808' to 64 bit signed integer"},
        {131, OvVariant(OvBinBuffer()), 0, 0,
         u"Could not convert binary buffer 0 bytes long to 64 bit signed integer"},
        {192, OvVariant(-0.4), 0, 0, nullptr},
        {192, OvVariant(std::numeric_limits<std::uint64_t>::max()), 0,
         std::numeric_limits<std::uint64_t>::max(), nullptr},
        {192, OvVariant(-1), 0, 0, u"Could not convert '-1' to 64 bit unsigned integer"},
        {192, OvVariant(-0.5), 0, 0, u"Could not convert '-1' to 64 bit unsigned integer"},
        {238, OvVariant(u"0x10"), 0, 16, nullptr},
        {238, OvVariant(), 0, 0, u"No value exists"},
    };
    for (const auto& c : cases) {
        received() = {};
        if (c.refusal != nullptr) {
            EXPECT_EQ(thrownMessage([&] { probeCallWith(c.id, 0, c.input); }), c.refusal) << c.id;
            EXPECT_EQ(received().calls, 0);
        } else if (c.id == 131) {
            probeCallWith(c.id, 0, c.input);
            EXPECT_EQ(receivedAt<std::int64_t>(0), c.signedValue);
        } else {
            probeCallWith(c.id, 0, c.input);
            EXPECT_EQ(receivedAt<std::uint64_t>(0), c.unsignedValue);
        }
    }
}

TEST(OvMethodDispatchWide, DoubleArguments) {
    const double value = 0.1;
    ovU8 eight[8];
    std::memcpy(eight, &value, 8);
    const ovU8 four[] = {1, 2, 3, 4};
    const struct {
        std::int32_t id; // 222 double, 225 cr_double
        OvVariant input;
        double expected;
        const char16_t* refusal;
    } cases[] = {
        {222, OvVariant(u"1.5"), 1.5, nullptr},
        {222, OvVariant(u"1.5 x"), 1.5, nullptr},
        {222, OvVariant(u"1,5"), 1.0, nullptr},
        {222, OvVariant(OvBinBuffer(eight, 8)), 0.1, nullptr},
        {222, OvVariant(std::int64_t{(1ll << 53) + 1}), 9007199254740992.0, nullptr},
        {222, OvVariant(u"abc"), 0, u"Could not convert string 'abc' to floating point value"},
        {222, OvVariant(OvBinBuffer(four, 4)), 0,
         u"Could not convert binary buffer 4 bytes long to floating point number, 8 bytes "
         u"expected"},
        {225, OvVariant(7), 7.0, nullptr},
        {225, OvVariant(), 0, u"No value exists"},
    };
    for (const auto& c : cases) {
        if (c.refusal != nullptr) {
            EXPECT_EQ(thrownMessage([&] { probeCallWith(c.id, 0, c.input); }), c.refusal);
        } else {
            probeCallWith(c.id, 0, c.input);
            EXPECT_EQ(receivedAt<double>(0), c.expected);
        }
    }
}

// A double beyond the float range has no float to become: it is refused, not converted.
TEST(OvMethodDispatchWide, FloatArgumentsRoundOrAreRefused) {
    // 52 "void Object.Method(ovU16, ovF)"
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        OvVariant input;
        double expected;
    } rounded[] = {
        {OvVariant(0.1), static_cast<double>(0.1f)},
        {OvVariant((1 << 24) + 1), 16777216.0},
        {OvVariant(-3.4028234663852886e38), -3.4028234663852886e38},
        {OvVariant(infinity), infinity},
    };
    for (const auto& c : rounded) {
        probeCallWith(52, 1, c.input);
        EXPECT_EQ(static_cast<double>(receivedAt<ovF>(1)), c.expected);
    }
    probeCallWith(52, 1, OvVariant(std::nan("")));
    EXPECT_TRUE(std::isnan(receivedAt<ovF>(1)));

    for (const double outside : {1e39, -1e39, 3.5e38}) {
        received() = {};
        const OvString message = thrownMessage([&] { probeCallWith(52, 1, OvVariant(outside)); });
        EXPECT_TRUE(message.units().starts_with(u"Value ")) << reflecttest::narrow(message);
        EXPECT_NE(message.find(u"is out of [-340282346638528859811704183484516925440.000000, "
                               u"340282346638528859811704183484516925440.000000] range"),
                  ovNpos)
            << reflecttest::narrow(message);
        EXPECT_EQ(received().calls, 0);
    }
}

namespace {

ovDT fakeValueFromVariant(const OvVariant& value) {
    return value.asLLong() + 1;
}
OvVariant fakeVariantFromValue(ovDT value) {
    return OvVariant(OvString(u"at ") + OvString::fromInt64(value, 10, OvLocale::defaultGet()));
}

} // namespace

TEST(OvMethodDispatchWide, DateTimesWithoutTheDateTimeLibrary) {
    // 53 "ovBL Object.Method(ovU16, ovDT)" and 47 "ovDT Object.Method(ovU16)"
    probeCallWith(53, 1, OvVariant(std::int64_t{0}));
    EXPECT_EQ(receivedAt<ovDT>(1), 0);
    probeCallWith(53, 1, OvVariant(u"86400000"));
    EXPECT_EQ(receivedAt<ovDT>(1), 86400000);
    EXPECT_EQ(thrownMessage([] { probeCallWith(53, 1, OvVariant(sampleObject())); }),
              u"Could not convert variant to ovDT value");
    EXPECT_EQ(thrownMessage([] { probeCallWith(53, 1, OvVariant::nullObjectGet()); }),
              u"No value exists");
    EXPECT_TRUE(sameValue(probeCall(47, OvVariant(1)),
                          OvVariant().simpleValueSet(86400000, OvVariant::VAR_INT64)));
}

TEST(OvMethodDispatchWide, DateTimesThroughTheInstalledConverters) {
    OvCallDateTime::convertersSet(&fakeValueFromVariant, &fakeVariantFromValue);
    probeCallWith(53, 1, OvVariant(std::int64_t{41}));
    EXPECT_EQ(receivedAt<ovDT>(1), 42);
    EXPECT_EQ(probeCall(47, OvVariant(1)).asString(), u"at 86400000");
    OvCallDateTime::convertersSet(nullptr, nullptr);
    probeCallWith(53, 1, OvVariant(std::int64_t{41}));
    EXPECT_EQ(receivedAt<ovDT>(1), 41);
}
