// The master's typed calls, link services, standard services and rate search, on a fake
// channel whose device model answers.

#include "RpcTestSupport.h"

#include "framework/comm/OvRpcException.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <future>

using namespace rpctest;

namespace {

class MasterServices : public ::testing::Test {
protected:
    FakeDevice& device() { return link.fake().device; }
    FakeLine& line() { return link.fake().line; }
    const Request& lastRpc() { return device().rpcRequests.back(); }
    Bytes lastParameters() {
        const Bytes data = lastRpc().data();
        return Bytes(data.begin() + 4, data.end());
    }
    ovU16 lastSignature() { return static_cast<ovU16>(lastRpc().data()[2]); }

    MasterOnFakeChannel link;
    OvRpcMasterIntfPtr& master = link.master;
};

OvRpcException rpcFailureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const OvRpcException& failure) {
        return failure;
    }
    ADD_FAILURE() << "no OvRpcException was thrown";
    return OvRpcException(0, 0, 0, 0);
}

std::vector<std::int64_t> itemsOf(const OvVariant& collection) {
    std::vector<std::int64_t> items;
    for (std::int32_t index = 0; index < collection.countGet(); ++index) {
        const OvVariant item = collection.itemGet(OvVariant(index));
        EXPECT_EQ(item.typeGet(), OvVariant::VAR_INT);
        items.push_back(item.asLong());
    }
    return items;
}

} // namespace

TEST_F(MasterServices, ACallWithoutAnActiveChannelFailsBeforeTheLock) {
    const OvRpcMasterIntfPtr bare = OvRpcMaster::create();
    bare->lock();
    // Another thread's call is not held up by the lock: the check comes first.
    const OvString message = std::async(std::launch::async, [&] {
                                 return ovThrownMessage([&] { bare->ovU16_Call(3); });
                             }).get();
    bare->unlock();
    EXPECT_EQ(message, OvString(u"Channel is not set."));

    link.fake().close();
    for (const auto& call : std::initializer_list<std::function<void()>>{
             [&] { master->VOID_Call(1); }, [&] { master->ping(); }, [&] { master->changeAddr(3); },
             [&] { master->rateSet(19200, false); }, [&] { master->getImplementedRPCs(); }}) {
        EXPECT_EQ(ovThrownMessage(call), OvString(u"RPC Server is inactive."));
    }
    EXPECT_TRUE(line().requests.empty());
}

TEST_F(MasterServices, ASilentDeviceFailsTheCallAndTheNextCallGoesThrough) {
    device().silent = true;
    const OvRpcException failure = rpcFailureOf([&] { master->ovBA_Call(2052); });
    EXPECT_EQ(failure.codeGet(), 3u);
    device().silent = false;
    device().procedures[2052] = {0, {3, 0, 0, 0, 1, 2, 3}};
    EXPECT_EQ(bytesOf(master->ovBA_Call(2052)), (Bytes{1, 2, 3}));
    EXPECT_EQ(lastSignature(), 12);
}

TEST_F(MasterServices, AFailedCallCarriesTheProtocolErrorOfItsOwnExchange) {
    device().errorCode = 0xFF02;
    const OvRpcException damaged = rpcFailureOf([&] { master->ovU16_Call(11); });
    EXPECT_EQ(damaged.codeGet(), 8u);
    EXPECT_NE(damaged.messageGet().find(u"\nDetails: 'CRC data error.'", 0), ovNpos);
    device().errorCode = 0;
    device().silent = true;
    const OvRpcException silent = rpcFailureOf([&] { master->ovU16_Call(11); });
    EXPECT_EQ(silent.codeGet(), 3u);
    EXPECT_EQ(itemsOf(silent.payloadGet()), (std::vector<std::int64_t>{3, 3, 11, 0}));
    EXPECT_EQ(silent.messageGet().find(u"Details", 0), ovNpos);
    Bytes tooMany(495, 0);
    const OvRpcException unsent = rpcFailureOf([&] {
        master->VOID_Call_ovBA(12, ovBA{495, tooMany.data()});
    });
    EXPECT_EQ(itemsOf(unsent.payloadGet()), (std::vector<std::int64_t>{4, 14, 12, 0}));
}

TEST_F(MasterServices, ADeviceStatusBecomesTheExceptionsCode) {
    device().procedures[0x0801] = {9, {}};
    const OvRpcException failure = rpcFailureOf([&] { master->VOID_Call_ovU8(0x0801, 1); });
    EXPECT_EQ(failure.codeGet(), 9u);
    EXPECT_EQ(itemsOf(failure.payloadGet()), (std::vector<std::int64_t>{9, 19, 0x0801, 0}));
    EXPECT_TRUE(master->tryLock());
    master->unlock();
}

TEST_F(MasterServices, TypedCallsPackTheirParametersAndReturnTheirValues) {
    Bytes view = {0xB0, 0xB1};
    const ovBA bytes{2, view.data()};
    device().procedures[40] = {0, {0xC8, 0x00, 0x00, 0x00, 0x10, 0x20, 0x30, 0x40}};
    device().procedures[41] = {0, {4, 0, 0, 0, 1, 2, 3, 4}};
    const struct {
        const char* name;
        std::function<std::int64_t()> call;
        ovU16 signature;
        Bytes parameters;
        std::int64_t result;
    } cases[] = {
        {"ovU8_Call", [&] { return master->ovU8_Call(40); }, 2, {}, 0xC8},
        {"ovI8_Call", [&] { return master->ovI8_Call(40); }, 6, {}, -56},
        {"ovU32_Call", [&] { return master->ovU32_Call(40); }, 4, {}, 0xC8},
        {"ovI64_Call", [&] { return master->ovI64_Call(40); }, 9, {}, 0x40302010000000C8},
        {"ovBL_Call", [&] { return master->ovBL_Call(40); }, 10, {}, 0xC8},
        {"ovU16_Call_ovBA_ovBL",
         [&] { return master->ovU16_Call_ovBA_ovBL(40, bytes, 0x101); },
         25,
         {2, 0, 0, 0, 0xB0, 0xB1, 0x01, 0},
         0xC8},
        {"VOID_Call_ovU8_ovU8_ovU16",
         [&] {
             master->VOID_Call_ovU8_ovU8_ovU16(40, 1, 2, 0x0403);
             return 0;
         },
         32,
         {1, 2, 3, 4},
         0},
        {"ovBA_Call_ovU32_ovU32",
         [&] { return master->ovBA_Call_ovU32_ovU32(41, 7, 8).length(); },
         29,
         {7, 0, 0, 0, 8, 0, 0, 0},
         4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.call(), c.result) << c.name;
        EXPECT_EQ(lastSignature(), c.signature) << c.name;
        EXPECT_EQ(lastParameters(), c.parameters) << c.name;
    }
}

TEST_F(MasterServices, AReturnedByteArrayOutlivesTheNextExchange) {
    device().procedures[5] = {0, {4, 0, 0, 0, 'f', 'i', 'r', 's'}};
    const OvBinBuffer first = master->ovBA_Call_ovU8(5, 1);
    device().procedures[5] = {0, {4, 0, 0, 0, 'n', 'e', 'x', 't'}};
    const OvBinBuffer second = master->ovBA_Call_ovU8(5, 1);
    EXPECT_EQ(bytesOf(first), (Bytes{'f', 'i', 'r', 's'}));
    EXPECT_EQ(bytesOf(second), (Bytes{'n', 'e', 'x', 't'}));
}

TEST_F(MasterServices, PingResetsTheChannelOnlyAfterSilence) {
    EXPECT_TRUE(master->ping());
    EXPECT_EQ(link.fake().channelResets, 0);
    device().silent = true;
    EXPECT_FALSE(master->ping());
    EXPECT_EQ(link.fake().channelResets, 1);
}

TEST_F(MasterServices, AddressChangeChecksItsRangeBeforeAnythingElse) {
    for (const ovU32 address : {255u, 300u}) {
        const OvException failure = ovThrownBy([&] { master->changeAddr(address); });
        EXPECT_EQ(failure.messageGet(),
                  OvString::format(OvLocale::defaultGet(),
                                   u"Value 'Slave address'=%d is out of [0, 254] range",
                                   OvVariant(static_cast<std::int32_t>(address))));
        EXPECT_EQ(failure.facilityGet(), OvException::facilityNumeric);
    }
    EXPECT_TRUE(line().requests.empty());
    const OvRpcMasterIntfPtr bare = OvRpcMaster::create();
    EXPECT_NE(ovThrownMessage([&] { bare->changeAddr(256); }), OvString(u"Channel is not set."));

    EXPECT_TRUE(master->changeAddr(0));
    EXPECT_EQ(line().requests.back().data(), (Bytes{0, 0}));
    // The device now sits at 0; the master still addresses 255.
    EXPECT_EQ(master->clientAddrGet(), 255);
    EXPECT_FALSE(master->changeAddr(254));
    EXPECT_EQ(link.fake().channelResets, 1);
    master->clientAddrSet(0);
    EXPECT_TRUE(master->changeAddr(254));
    EXPECT_EQ(device().address, 254);
}

TEST_F(MasterServices, RateChangeNeedsRateControlAndASupportedRate) {
    Made<PlainChannel, OvChannelIoIntf> plain;
    const OvRpcMasterIntfPtr onPlain = OvRpcMaster::create();
    onPlain->channelSet(plain.ref);
    EXPECT_FALSE(onPlain->rateSet(19200, false));
    EXPECT_EQ(ovThrownMessage([&] { onPlain->rateSet(19200, true); }),
              OvString(u"Rate control functionality is not supported in 'PlainChannel'"));
    EXPECT_TRUE(plain->line.requests.empty());

    EXPECT_FALSE(master->rateSet(14400, false));
    EXPECT_EQ(ovThrownMessage([&] { master->rateSet(14400, true); }),
              OvString(u"Set rate query failed"));
    EXPECT_TRUE(line().requests.empty());
}

TEST_F(MasterServices, AConfirmedRateLeavesBothEndsAtTheNewRate) {
    EXPECT_TRUE(master->rateSet(115200, true));
    EXPECT_EQ(line().rate, 115200u);
    EXPECT_EQ(device().rate, 115200u);
    EXPECT_EQ(master->currentRateGet(), 115200u);
    EXPECT_TRUE(master->ping());

    // A channel that only switches while closed is reopened at the new rate.
    line().rateSwitchRefusedWhileOpen = true;
    EXPECT_TRUE(master->rateSet(19200, true));
    EXPECT_EQ(line().rate, 19200u);
    EXPECT_TRUE(master->isActive());
    EXPECT_TRUE(master->ping());

    device().errorCode = 0xFF06;
    EXPECT_FALSE(master->rateSet(9600, false));
    EXPECT_EQ(line().rate, 19200u);
}

TEST_F(MasterServices, TheClockServicesUseTheirFixedRpcs) {
    device().procedures[7] = {0, littleEndian64(789456123)};
    EXPECT_EQ(master->deviceDateTimeGet(), 789456123);
    EXPECT_EQ(lastSignature(), 11);
    const struct {
        Bytes answer;
        bool result;
    } cases[] = {{{1}, true}, {{2}, false}, {{0}, false}, {{0xFF}, false}};
    for (const auto& c : cases) {
        device().procedures[6] = {0, c.answer};
        EXPECT_EQ(master->deviceDateTimeSet(-5), c.result);
        EXPECT_EQ(lastSignature(), 17);
        EXPECT_EQ(lastParameters(), littleEndian64(static_cast<std::uint64_t>(-5)));
    }
}

TEST_F(MasterServices, TheImplementedRpcsAreReadAsLittleEndianWords) {
    const struct {
        Bytes reply;
        std::vector<std::int64_t> ids;
    } cases[] = {
        {{6, 0, 0, 0, 0x00, 0x00, 0x01, 0x00, 0x07, 0x00}, {0, 1, 7}},
        {{2, 0, 0, 0, 0xFF, 0xFF}, {65535}},
        {{3, 0, 0, 0, 0x00, 0x00, 0x01}, {0}},
        {{0, 0, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        device().procedures[0] = {0, c.reply};
        const OvVariant ids = master->getImplementedRPCs();
        EXPECT_EQ(ids.typeGet(), OvVariant::VAR_VARIANT_COLLECTION);
        EXPECT_EQ(itemsOf(ids), c.ids);
        EXPECT_EQ(lastSignature(), 12);
    }
}

TEST_F(MasterServices, TheStandardServicesCallTheirFixedRpcs) {
    const struct {
        const char* name;
        std::function<void()> call;
        ovU16 rpcId;
        ovU16 signature;
        Bytes parameters;
    } cases[] = {
        {"getHealthInfo", [&] { EXPECT_EQ(master->getHealthInfo(), 0x0A0B0C0Du); }, 4, 4, {}},
        {"queueHealthCheck", [&] { master->queueHealthCheck(); }, 5, 1, {}},
        {"factoryReset", [&] { master->factoryReset(); }, 8, 1, {}},
        {"shutdown", [&] { master->shutdown(); }, 9, 1, {}},
        {"queueBootloader", [&] { master->queueBootloader(0x30); }, 10, 20, {0x30, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        device().procedures[c.rpcId] = {0, {0x0D, 0x0C, 0x0B, 0x0A}};
        c.call();
        EXPECT_EQ(lastRpc().data()[0], c.rpcId) << c.name;
        EXPECT_EQ(lastSignature(), c.signature) << c.name;
        EXPECT_EQ(lastParameters(), c.parameters) << c.name;
        device().procedures.erase(c.rpcId);
        EXPECT_EQ(rpcFailureOf(c.call).codeGet(), 1u) << c.name;
    }
}

namespace {

// The rates the search tries on the UART's list from 9600, in order.
const std::vector<ovU32> searchOrder = {9600,   14400,  19200,  38400,  57600, 115200, 128000,
                                        230400, 256000, 460800, 921600, 4800,  2400};

std::vector<ovU32> rates(std::vector<ovU32> first, const std::vector<ovU32>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

} // namespace

TEST_F(MasterServices, RateSearchStopsAtAnAnsweringFirstPing) {
    EXPECT_TRUE(master->pingEx());
    EXPECT_TRUE(link.fake().rateSets.empty());
    EXPECT_EQ(link.fake().opens, 0);
}

TEST_F(MasterServices, RateSearchFindsTheDevicesRate) {
    device().rate = 2400;
    EXPECT_TRUE(master->pingEx());
    EXPECT_EQ(link.fake().rateSets, searchOrder);
    EXPECT_EQ(device().pingRates, rates({9600}, searchOrder));
    EXPECT_EQ(line().rate, 2400u);
    EXPECT_TRUE(master->isActive());
}

TEST_F(MasterServices, AFruitlessSearchReturnsToTheSavedRate) {
    device().silent = true;
    link.fake().line.rate = 19200;
    EXPECT_FALSE(master->pingEx());
    EXPECT_EQ(link.fake().rateSets, rates(searchOrder, {19200}));
    EXPECT_EQ(line().rate, 19200u);
    EXPECT_TRUE(master->isActive());
}

TEST_F(MasterServices, RateSearchWithoutTheDefaultInTheListMakesOnePass) {
    device().silent = true;
    link.fake().rateList = {2400, 4800, 19200};
    EXPECT_FALSE(master->pingEx());
    EXPECT_EQ(link.fake().rateSets, (std::vector<ovU32>{2400, 4800, 19200, 9600}));
}

TEST_F(MasterServices, ACancelledSearchTriesNoRate) {
    device().silent = true;
    Made<FlagBreaker> breaker;
    breaker->breakAfter = 0;
    link.fake().breaker = breaker.ref;
    EXPECT_FALSE(master->pingEx());
    EXPECT_EQ(link.fake().rateSets, (std::vector<ovU32>{9600}));
    EXPECT_EQ(breaker->asked, 1);
    EXPECT_TRUE(master->isActive());

    link.fake().rateSets.clear();
    breaker->asked = 0;
    breaker->breakAfter = 2;
    EXPECT_FALSE(master->pingEx());
    EXPECT_EQ(link.fake().rateSets, (std::vector<ovU32>{9600, 14400, 9600}));
}

TEST_F(MasterServices, ASearchWithoutRateControlReopensAndGivesUp) {
    Made<PlainChannel, OvChannelIoIntf> plain;
    plain->device.silent = true;
    master->channelSet(plain.ref);
    EXPECT_FALSE(master->pingEx());
    EXPECT_TRUE(master->isActive());
}

TEST_F(MasterServices, AFailureInTheMiddleOfTheSearchStillRestoresTheRateAndReopens) {
    device().silent = true;
    line().rate = 19200;
    // The third trial's opening fails: its ping finds the channel closed and throws.
    link.fake().failingOpen = 3;
    EXPECT_EQ(ovThrownMessage([&] { master->pingEx(); }), OvString(u"RPC Server is inactive."));
    EXPECT_EQ(link.fake().rateSets, (std::vector<ovU32>{9600, 14400, 19200, 19200}));
    EXPECT_EQ(line().rate, 19200u);
    EXPECT_TRUE(master->isActive());
}
