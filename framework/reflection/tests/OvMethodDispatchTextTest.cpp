// String, string-array and byte-buffer words: what each argument kind becomes, the byte
// view of a temporary copy, and results copied whole into the result variant.

#include "OvMethodDispatchProbe.h"

#include <gtest/gtest.h>

using namespace dispatchtest;

namespace {

OvBinBuffer bytes(std::initializer_list<ovU8> values) {
    const std::vector<ovU8> list(values);
    return OvBinBuffer(list.data(), static_cast<std::uint32_t>(list.size()));
}

} // namespace

TEST(OvMethodDispatchText, StringArguments) {
    const struct {
        OvVariant input;
        const char16_t* text;
    } cases[] = {
        {OvVariant(42u), u"42"},
        {OvVariant(-5), u"-5"},
        {OvVariant(true), u"1"},
        {OvVariant(1234567890u), u"1234567890"},
        {OvVariant(1.5), u"1.5"},
        {OvVariant(u'A'), u"A"},
        {OvVariant(bytes({0x0A, 0xFF})), u"0AFF"},
        {OvVariant(reflecttest::texts({u"a", u"b"})), u"a;b"},
        {OvVariant(u"as it is"), u"as it is"},
    };
    // 6 "void Object.Method(cr_OvString)"
    for (const auto& c : cases) {
        probeCallWith(6, 0, c.input);
        EXPECT_EQ(receivedAt<OvString>(0), c.text) << reflecttest::narrow(c.text);
    }
}

TEST(OvMethodDispatchText, StringArrayArguments) {
    // 124 "void Object.Method(cr_OvStringArray)"
    probeCallWith(124, 0, OvVariant(u"x"));
    EXPECT_EQ(receivedAt<OvStringArray>(0), reflecttest::texts({u"x"}));
    probeCallWith(124, 0, collection({OvVariant(u"x"), OvVariant(7u)}));
    EXPECT_EQ(receivedAt<OvStringArray>(0), reflecttest::texts({u"x", u"7"}));
    probeCallWith(124, 0, OvVariant(reflecttest::texts({})));
    EXPECT_TRUE(receivedAt<OvStringArray>(0).empty());
}

TEST(OvMethodDispatchText, ByteBufferArguments) {
    const struct {
        OvVariant input;
        OvBinBuffer expected;
    } cases[] = {
        {OvVariant(u"0aFF"), bytes({0x0A, 0xFF})},
        {OvVariant(u""), OvBinBuffer()},
        {OvVariant(1u), bytes({1, 0, 0, 0})},
        {OvVariant(static_cast<unsigned char>(7)), bytes({7})},
        {OvVariant(true), bytes({1})},
        {OvVariant(u'A'), bytes({0x41, 0})},
        {OvVariant(std::int64_t{1}), bytes({1, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const auto& c : cases) {
        // 135 "void Object.Method(cr_OvBinBuffer)" and 50 "void Object.Method(ovU16, ovBA)"
        probeCallWith(135, 0, c.input);
        EXPECT_EQ(receivedAt<OvBinBuffer>(0), c.expected);
        probeCallWith(50, 1, c.input);
        EXPECT_EQ(receivedAt<OvBinBuffer>(1), c.expected);
    }
}

TEST(OvMethodDispatchText, Refusals) {
    const OvVariant pointer(static_cast<void*>(&received()));
    const struct {
        std::int32_t id;
        std::size_t position;
        OvVariant input;
        const char16_t* message;
    } cases[] = {
        {6, 0, OvVariant(), u"No value exists"},
        {6, 0, OvVariant::nullObjectGet(), u"No value exists"},
        {6, 0, pointer, u"Could not convert generic pointer to a string value"},
        {124, 0, OvVariant(), u"No value exists"},
        {124, 0, collection({OvVariant(u"x"), OvVariant()}), u"No value exists"},
        {135, 0, OvVariant(), u"No value exists"},
        {135, 0, pointer, u"Operation is not supported for this type"},
        {135, 0, collection({1}),
         u"Could not convert variant of type 'VAR_VARIANT_COLLECTION' to binary buffer"},
        {135, 0, OvVariant(reflecttest::texts({u"a"})),
         u"Could not convert variant of type 'VAR_STRING_COLLECTION' to binary buffer"},
        {50, 1, OvVariant(), u"No value exists"},
    };
    for (const auto& c : cases) {
        received() = {};
        EXPECT_EQ(thrownMessage([&] { probeCallWith(c.id, c.position, c.input); }), c.message)
            << c.id;
        EXPECT_EQ(received().calls, 0) << c.id;
    }
}

class KeeperCalls : public ::testing::Test {
protected:
    OvIntfPtr<Keeper> keeper = ovCreate<Keeper, Keeper>();
    OvIntfPtr<OvReflectedClassIntf> reflected = OvIntfPtr<OvReflectedClassIntf>(keeper);
};

TEST_F(KeeperCalls, ByteViewDesignatesTheCallsOwnCopy) {
    OvBinBuffer forty(40);
    for (std::uint32_t i = 0; i < 40; ++i) {
        forty.data()[i] = static_cast<ovU8>(i + 1);
    }
    const OvVariant params = collection({1, OvVariant(forty)});
    reflected->callMethod(u"scribble", params);
    EXPECT_EQ(keeper->viewLength, 40u);
    EXPECT_FALSE(keeper->viewNull);
    EXPECT_EQ(params.itemGet(1).asBinBuffer(), forty);

    reflected->call(u"scribble", 1, OvVariant(OvBinBuffer()));
    EXPECT_EQ(keeper->viewLength, 0u);
    EXPECT_TRUE(keeper->viewNull);
}

TEST_F(KeeperCalls, EmptyResultsKeepTheirType) {
    const OvVariant text = reflected->call(u"emptyText");
    EXPECT_EQ(text.typeGet(), OvVariant::VAR_STRING);
    EXPECT_TRUE(text.asString().empty());
    const OvVariant texts = reflected->call(u"emptyTexts");
    EXPECT_EQ(texts.typeGet(), OvVariant::VAR_STRING_COLLECTION);
    EXPECT_EQ(texts.countGet(), 0);
    const OvVariant buffer = reflected->call(u"emptyBytes");
    EXPECT_EQ(buffer.typeGet(), OvVariant::VAR_BIN_BUFFER);
    EXPECT_EQ(buffer.countGet(), 0);
}

TEST_F(KeeperCalls, AReferencedStringIsCopied) {
    keeper->keptTextSet(u"before");
    const OvVariant result = reflected->call(u"keptText");
    keeper->keptTextSet(u"after");
    EXPECT_EQ(result.typeGet(), OvVariant::VAR_STRING);
    EXPECT_EQ(result.asString(), u"before");
}
