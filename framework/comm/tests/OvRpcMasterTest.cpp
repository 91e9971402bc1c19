// The RPC master object: construction, id, call lock, link settings, channel, activation,
// monitor attachment and destruction.

#include "RpcTestSupport.h"

#include "CommTestSupport.h"

#include "framework/core/tests/OvCoreTestSupport.h"

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using namespace rpctest;

namespace {

// Whether another thread could take the master's call lock right now.
bool lockFreeForOthers(const OvRpcMasterIntfPtr& master) {
    return std::async(std::launch::async,
                      [&] {
                          const bool taken = master->tryLock();
                          if (taken) {
                              master->unlock();
                          }
                          return taken;
                      })
        .get();
}

} // namespace

TEST(RpcMaster, ANewMasterHasNoChannelNorMonitorAndTheDefaults) {
    const OvRpcMasterIntfPtr master = OvRpcMaster::create();
    EXPECT_EQ(master.get()->refCountGet(), 1);
    EXPECT_FALSE(master->hasChannel());
    EXPECT_FALSE(master->isActive());
    EXPECT_EQ(master->clientAddrGet(), 255);
    EXPECT_EQ(master->packetTimeoutGet(), 100u);
    EXPECT_TRUE(master->channelGet().isNull());
    EXPECT_TRUE(master->monitorGet().isNull());
    auto& impl = dynamic_cast<OvRpcMaster&>(*master.get());
    const protocolContext& ctx = OvRpcMasterTestAccess::contextOf(impl);
    EXPECT_EQ(ctx.hooks, nullptr);
    EXPECT_EQ(ctx.adapter, &OvRpcMasterTestAccess::adapterOf(impl));
    EXPECT_EQ(ctx.owner, &impl);
}

TEST(RpcMaster, EveryLiveMasterHasItsOwnId) {
    const OvRpcMasterIntfPtr first = OvRpcMaster::create();
    const OvRpcMasterIntfPtr second = OvRpcMaster::create();
    EXPECT_NE(first->idGet(), second->idGet());
    for (const OvString& id : {first->idGet(), second->idGet()}) {
        EXPECT_EQ(id.find(u"OvRpcMaster-", 0), 0u) << ovTestText(id);
        EXPECT_GT(id.length(), 12u);
    }
    EXPECT_EQ(first->idGet(), first->idGet());
}

TEST(RpcMaster, ActivationNeedsAChannelAndToleratesAFailedOpening) {
    const OvRpcMasterIntfPtr master = OvRpcMaster::create();
    const long long refused = commtest::elapsedMs([&] {
        EXPECT_EQ(ovThrownMessage([&] { master->activate(); }), OvString(u"Channel is not set."));
    });
    EXPECT_LT(refused, 50);
    master->deactivate();

    Made<FakeChannel, OvChannelIoIntf> channel;
    channel->line.open = false;
    channel->openFails = true;
    master->channelSet(channel.ref);
    const long long failed = commtest::elapsedMs([&] { master->activate(); });
    EXPECT_FALSE(master->isActive());
    EXPECT_GE(failed, 100);
    channel->openFails = false;
    master->activate();
    EXPECT_TRUE(master->isActive());
    master->deactivate();
    EXPECT_FALSE(master->isActive());
    EXPECT_EQ(channel->opens, 2);
    EXPECT_EQ(channel->closes, 1);
}

TEST(RpcMaster, TheCurrentRateComesFromTheChannelsRateControl) {
    const OvRpcMasterIntfPtr master = OvRpcMaster::create();
    EXPECT_EQ(ovThrownMessage([&] { master->currentRateGet(); }), OvString(u"Channel is not set."));
    Made<PlainChannel, OvChannelIoIntf> plain;
    master->channelSet(plain.ref);
    EXPECT_EQ(ovThrownMessage([&] { master->currentRateGet(); }),
              OvString(u"Rate control functionality is not supported in 'PlainChannel'"));
    Made<FakeChannel, OvChannelIoIntf> fake;
    fake->line.rate = 19200;
    master->channelSet(fake.ref);
    EXPECT_EQ(master->currentRateGet(), 19200u);
    const OvChannelIoIntfPtr uart = commtest::uartCreate();
    master->channelSet(uart);
    EXPECT_EQ(master->currentRateGet(), 9600u);
}

TEST(RpcMaster, SettingTheSameChannelAgainChangesNothing) {
    MasterOnFakeChannel link;
    EXPECT_EQ(link.fake().adapterFills, 1);
    link.master->channelSet(link.channel.ref);
    EXPECT_EQ(link.fake().adapterFills, 1);
    EXPECT_EQ(link.fake().closes, 0);
    EXPECT_TRUE(link.master->isActive());
    // The same object through another interface pointer is still the same channel.
    link.master->channelSet(OvChannelIoIntfPtr(OvBaseIntfPtr(link.channel.ref)));
    EXPECT_EQ(link.fake().closes, 0);
}

TEST(RpcMaster, AnotherChannelClosesThePreviousOneAndFillsTheAdapter) {
    MasterOnFakeChannel link;
    Made<FakeChannel, OvChannelIoIntf> next;
    next->line.open = false;
    const std::int32_t countBefore = link.channel->refCountGet();
    link.master->channelSet(next.ref);
    EXPECT_EQ(link.fake().closes, 1);
    EXPECT_EQ(link.channel->refCountGet(), countBefore - 1);
    EXPECT_EQ(next->adapterFills, 1);
    EXPECT_EQ(next->opens, 0);
    EXPECT_FALSE(link.master->isActive());
    EXPECT_EQ(link.master->channelGet().get(), next.ref.get());
    auto& adapter = OvRpcMasterTestAccess::adapterOf(link.impl());
    EXPECT_EQ(adapter.owner, &next->line);
    next->line.open = true;
    EXPECT_TRUE(link.master->isActive());
}

TEST(RpcMaster, AnEmptyChannelDropsThePreviousOne) {
    MasterOnFakeChannel link;
    const std::int32_t countBefore = link.channel->refCountGet();
    link.master->channelSet(OvChannelIoIntfPtr());
    EXPECT_EQ(link.fake().closes, 1);
    EXPECT_EQ(link.channel->refCountGet(), countBefore - 1);
    EXPECT_FALSE(link.master->hasChannel());
    EXPECT_FALSE(link.master->isActive());
    EXPECT_EQ(ovThrownMessage([&] { link.master->activate(); }), OvString(u"Channel is not set."));
    // The stale callbacks of the dropped channel are gone.
    EXPECT_EQ(OvRpcMasterTestAccess::adapterOf(link.impl()).bytesPut, nullptr);
}

TEST(RpcMaster, AChannelChangeWaitsForTheRunningTransaction) {
    MasterOnFakeChannel link;
    link.master->lock();
    std::atomic<bool> changed{false};
    std::thread other([&] {
        link.master->channelSet(OvChannelIoIntfPtr());
        changed = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(changed);
    link.master->unlock();
    other.join();
    EXPECT_TRUE(changed);
}

TEST(RpcMaster, TheCallLockIsReentrantAndCounted) {
    const OvRpcMasterIntfPtr master = OvRpcMaster::create();
    master->lock();
    master->lock();
    EXPECT_TRUE(master->tryLock());
    EXPECT_FALSE(lockFreeForOthers(master));
    master->unlock();
    master->unlock();
    EXPECT_FALSE(lockFreeForOthers(master));
    master->unlock();
    EXPECT_TRUE(lockFreeForOthers(master));
}

TEST(RpcMaster, TheAddressIsUsedFromTheNextFrameOn) {
    MasterOnFakeChannel link;
    link.fake().device.address = 7;
    EXPECT_FALSE(link.master->ping());
    link.master->clientAddrSet(7);
    EXPECT_EQ(link.master->clientAddrGet(), 7);
    EXPECT_TRUE(link.master->ping());
    EXPECT_EQ(link.fake().line.requests.back().address(), 7);
    // A reply from another address is refused.
    link.fake().line.responder = [](const Request& request) {
        return responseMake(255, 0x8000, request.sequence());
    };
    EXPECT_FALSE(link.master->ping());
}

TEST(RpcMaster, ThePacketTimeOutLengthensEveryReplyRead) {
    MasterOnFakeChannel link;
    link.master->packetTimeoutSet(250);
    EXPECT_EQ(link.master->packetTimeoutGet(), 250u);
    link.master->ping();
    EXPECT_EQ(link.fake().line.getTimeouts.front(), 250u);
}

TEST(RpcMaster, AMonitorAttachesTheHookTableOnlyWhileSet) {
    MasterOnFakeChannel link;
    Made<TypedProtocolMonitor> monitor;
    const protocolContext& ctx = OvRpcMasterTestAccess::contextOf(link.impl());
    link.master->monitorSet(monitor.ref);
    ASSERT_NE(ctx.hooks, nullptr);
    EXPECT_EQ(ctx.hooks->owner, &link.impl());
    EXPECT_EQ(link.master->monitorGet().get(), monitor.ref.get());
    Made<TypedProtocolMonitor> replacement;
    link.master->monitorSet(replacement.ref);
    EXPECT_NE(ctx.hooks, nullptr);
    link.master->monitorSet(OvBaseIntfPtr());
    EXPECT_EQ(ctx.hooks, nullptr);
    EXPECT_TRUE(link.master->monitorGet().isNull());
}

TEST(RpcMaster, TheLastReleaseClosesTheChannelWhichLivesOnElsewhere) {
    Made<FakeChannel, OvChannelIoIntf> channel;
    {
        OvRpcMasterIntfPtr master = OvRpcMaster::create();
        master->channelSet(channel.ref);
        EXPECT_EQ(channel->refCountGet(), 2);
        EXPECT_TRUE(master->isActive());
    }
    EXPECT_EQ(channel->closes, 1);
    EXPECT_EQ(channel->refCountGet(), 1);
    EXPECT_FALSE(channel->isOpen());
    EXPECT_TRUE(channel->open());
}
