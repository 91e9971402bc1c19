// The byte and pattern receive utilities over a scripted channel, and by name.

#include "CommTestSupport.h"

#include "framework/comm/OvByteReadStatus.h"
#include "framework/comm/OvCommUtils.h"
#include "framework/containers/OvRange.h"
#include "framework/reflection/OvClassDescriptor.h"

#include <deque>
#include <optional>

using namespace commtest;
using OvReflection::OvByteReadStatus;

namespace {

// A channel whose reads hand out a script: a byte, or nothing (a time-out).
class ScriptChannel : public OvBaseImplRc<ScriptChannel, OvChannelIoIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"ScriptChannel";
    OvString classNameGet() const override { return ovTypeName; }

    OvString idGet() const override { return ovTypeName; }
    OvBaseIntfPtr monitorGet() const override { return OvBaseIntfPtr(); }
    void monitorSet(const OvBaseIntfPtr&) override {}
    bool open() override { return true; }
    void close() override {}
    bool isOpen() const override { return true; }
    OvBaseIntfPtr breakerGet() const override { return breaker; }
    void breakerSet(const OvBaseIntfPtr& source) override { breaker = source; }
    ovU32 bytesPut(const ovU8*, ovU32, ovU32) override { return 0; }
    ovU32 bytesGet(ovU8* buffer, ovU32 len, ovU32) override {
        ++reads;
        if (len != 1 || script.empty()) {
            return 0;
        }
        const std::optional<ovU8> next = script.front();
        script.pop_front();
        if (!next) {
            return 0;
        }
        *buffer = *next;
        return 1;
    }
    ovU32 bytesPut(const OvBinBuffer&, ovU32) override { return 0; }
    OvBinBuffer bytesGet(ovU32, ovU32) override { return OvBinBuffer(); }
    ovU32 txTimeEstimateGet(ovU32 len) const override { return len; }
    void reset() override { ++resets; }
    std::int32_t errorGet() const override {
        ++errorQueries;
        return error;
    }
    OvString errorStringGet() const override { return OvString(); }
    void channelAdapterGet(channelAdapter&) override {}

    std::deque<std::optional<ovU8>> script;
    OvBaseIntfPtr breaker;
    std::int32_t error = 0;
    int reads = 0;
    mutable int errorQueries = 0;
    int resets = 0;
};

class Utils : public ::testing::Test {
protected:
    Made<ScriptChannel> fake;
    OvChannelIoIntfPtr channel{fake.ref};

    void scriptSet(std::initializer_list<std::optional<ovU8>> items) { fake->script.assign(items); }
    ovU32 receive(ovU8 byte, ovU32 count) {
        return OvCommUtils::specificByteReceive(channel, byte, count, 10);
    }
    bool pattern(const Bytes& bytes) {
        return OvCommUtils::binaryPatternReceive(channel, bufferOf(bytes), 10);
    }
};

const std::optional<ovU8> silence;

} // namespace

TEST_F(Utils, ByteReceiveSpendsCountPlusOneReads) {
    struct Case {
        const char* what;
        std::initializer_list<std::optional<ovU8>> input;
        ovU32 count;
        ovU32 status;
        int reads;
    };
    const Case cases[] = {
        {"first read", {0x55}, 3, OvByteReadStatus::Success, 1},
        {"count 0, silence", {}, 0, OvByteReadStatus::Expired, 1},
        {"count 2, three other bytes", {1, 2, 3, 0x55}, 2, OvByteReadStatus::Expired, 3},
        {"other bytes skipped", {1, silence, 0x55}, 2, OvByteReadStatus::Success, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake->reads = 0;
        fake->errorQueries = 0;
        scriptSet(c.input);
        EXPECT_EQ(receive(0x55, c.count), c.status);
        EXPECT_EQ(fake->reads, c.reads);
        EXPECT_EQ(fake->errorQueries, c.reads - 1);
    }
}

TEST_F(Utils, ChannelErrorsResetTheChannelBetweenReads) {
    fake->error = 4;
    EXPECT_EQ(receive(0x55, 2), OvByteReadStatus::Expired);
    // Not after the last read.
    EXPECT_EQ(fake->resets, 2);
}

TEST_F(Utils, BreakerStopsTheWaitBetweenReads) {
    Made<FlagBreaker> flag;
    flag->breaking = true;
    fake->breaker = flag.ref;
    // With count 0 it is never asked.
    EXPECT_EQ(receive(0x55, 0), OvByteReadStatus::Expired);
    EXPECT_EQ(flag->asked, 0);
    fake->reads = 0;
    EXPECT_EQ(receive(0x55, 5), OvByteReadStatus::Cancelled);
    EXPECT_EQ(fake->reads, 1);
    EXPECT_EQ(flag->asked, 1);

    Made<NamedBreaker> named;
    fake->breaker = named.ref;
    named->answerSet(OvVariant(7));
    EXPECT_EQ(receive(0x55, 5), OvByteReadStatus::Cancelled);
    named->answerSet(OvVariant(0));
    EXPECT_EQ(receive(0x55, 5), OvByteReadStatus::Expired);

    fake->breaker = Made<PlainObject>().ref;
    EXPECT_EQ(receive(0x55, 5), OvByteReadStatus::Expired);

    fake->breaker = OvRange::createMinInclMaxIncl(1, 2).asObject();
    EXPECT_EQ(ovThrownMessage([&] { receive(0x55, 5); }),
              u"Method isBreaking, taking 0 parameters, is not found in class OvRange");
}

TEST_F(Utils, PatternReceiveHuntsTheFirstByteThenAllowsOneStrayBytePerByte) {
    struct Case {
        const char* what;
        Bytes pattern;
        std::initializer_list<std::optional<ovU8>> input;
        bool found;
        std::size_t unread;
    };
    const Case cases[] = {
        {"one stray byte", {0x7A, 0x55}, {0x7A, 0x00, 0x55}, true, 0},
        {"two stray bytes", {0x7A, 0x55}, {0x7A, 0x00, 0x11, 0x55}, false, 1},
        {"repeated first byte", {0x41, 0x42}, {0x41, 0x41, 0x42}, true, 0},
        {"late first byte", {0x41, 0x42}, {1, 2, 0x41, 0x42}, true, 0},
        {"first byte too late", {0x41, 0x42}, {1, 2, 3, 0x41, 0x42}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scriptSet(c.input);
        EXPECT_EQ(pattern(c.pattern), c.found);
        EXPECT_EQ(fake->script.size(), c.unread);
    }
}

TEST_F(Utils, ReflectedFormsConvertTheirArgumentsInOrder) {
    const OvClassDescriptor& utils = OvCommUtils::classInfoGetStatic();
    const OvVariant target(channel);
    scriptSet({0x55});
    const OvVariant status = utils.classCall(u"specificByteReceive", target, OvVariant(0x55u),
                                             OvVariant(0u), OvVariant(10u));
    EXPECT_EQ(status.typeGet(), OvVariant::VAR_UINT);
    EXPECT_EQ(status.asULong(), OvByteReadStatus::Success);
    scriptSet({0x7A, 0x55});
    const OvVariant found =
        utils.classCall(u"binaryPatternReceive", target, OvVariant(bufferOf({0x7A, 0x55})),
                        OvVariant(9u), OvVariant(10u));
    EXPECT_EQ(found.typeGet(), OvVariant::VAR_BOOL);
    EXPECT_TRUE(found.asBool());

    EXPECT_EQ(ovThrownMessage([&] {
                  utils.classCall(u"binaryPatternReceive", target, OvVariant(OvBinBuffer()),
                                  OvVariant(1u), OvVariant(10u));
              }),
              u"Vector position is out of bounds");
    // The third argument is converted before the pattern is looked at.
    const OvString conversion = ovThrownMessage([&] {
        utils.classCall(u"binaryPatternReceive", target, OvVariant(OvBinBuffer()), OvVariant(u"x"),
                        OvVariant(10u));
    });
    EXPECT_NE(conversion, u"Vector position is out of bounds");
    EXPECT_EQ(ovThrownMessage([&] {
                  utils.classCall(u"specificByteReceive", OvVariant::nullObjectGet(), OvVariant(1u),
                                  OvVariant(0u), OvVariant(10u));
              }),
              u"No value exists");
    EXPECT_EQ(ovThrownMessage([&] {
                  utils.classCall(u"specificByteReceive", OvVariant(Made<PlainObject>().ref),
                                  OvVariant(1u), OvVariant(0u), OvVariant(10u));
              }),
              u"Object is not a communication channel");
}

TEST(OvCommUtils, ClosedSerialChannelExpiresWithoutWaiting) {
    UartHolder holder;
    EXPECT_LT(elapsedMs([&] {
                  EXPECT_EQ(OvCommUtils::specificByteReceive(holder.channel, 0x55, 3, 1000),
                            OvByteReadStatus::Expired);
              }),
              500);
}
