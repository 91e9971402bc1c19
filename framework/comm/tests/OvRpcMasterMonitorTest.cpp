// The master's protocol monitor notifications: typed or by name, the frames as they went over
// the wire, the failure texts, and what a monitor's throw does.

#include "RpcTestSupport.h"

#include "framework/comm/OvProtocolFrame.h"
#include "framework/comm/OvRpcMasterMonitor.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <future>

using namespace rpctest;

namespace {

class MasterMonitor : public ::testing::Test {
protected:
    void SetUp() override { link.master->monitorSet(typed.ref); }

    FakeLine& line() { return link.fake().line; }
    std::vector<std::string> typedEvents() const {
        std::vector<std::string> events;
        for (const MonitorEntry& entry : typed->entries) {
            events.push_back(entry.event);
        }
        return events;
    }
    protocolContext& context() { return OvRpcMasterTestAccess::contextOf(link.impl()); }

    MasterOnFakeChannel link;
    Made<TypedProtocolMonitor> typed;
};

} // namespace

TEST_F(MasterMonitor, AFramelessExchangeIsToldAsTwoTwelveByteFrames) {
    ASSERT_TRUE(link.master->ping());
    ASSERT_EQ(typedEvents(), (std::vector<std::string>{"sent", "received"}));
    const MonitorEntry& sent = typed->entries[0];
    EXPECT_EQ(sent.id, link.master->idGet());
    EXPECT_EQ(bytesOf(sent.frame), line().requests.back().bytes);
    EXPECT_EQ(sent.frame.length(), 12u);
    EXPECT_EQ(bytesOf(typed->entries[1].frame), responseMake(255, 0x8000, 1));
}

TEST_F(MasterMonitor, ASentFrameEndsWithTheChecksumThatWentOverTheWire) {
    link.fake().device.procedures[0x0810] = {0, {0x11, 0x22}};
    link.master->VOID_Call_ovU16(0x0810, 0xABCD);
    const Bytes request = line().requests.back().bytes;
    EXPECT_EQ(bytesOf(typed->entries[0].frame), request);
    EXPECT_EQ(request.size(), 12u + 6 + 2);
    const Bytes reply = bytesOf(typed->entries[1].frame);
    EXPECT_EQ(reply.size(), 12u + 6 + 2);
    EXPECT_EQ(Bytes(reply.begin() + 12, reply.begin() + 18), rpcReplyData(0x0810, 0, {0x11, 0x22}));
}

TEST_F(MasterMonitor, AnOverlongReplyHeaderIsToldWithTheWholeBuffer) {
    line().responder = [](const Request& request) {
        return responseHeaderMake(255, 0x8000, request.sequence(), 0xFFFF);
    };
    EXPECT_TRUE(link.master->ping());
    ASSERT_EQ(typedEvents(), (std::vector<std::string>{"sent", "received"}));
    EXPECT_EQ(typed->entries[1].frame.length(), 512u);
}

TEST_F(MasterMonitor, ADeviceErrorReplyIsToldAsAFrame) {
    link.fake().device.errorCode = 0xFF03;
    EXPECT_TRUE(link.master->ping());
    ASSERT_EQ(typedEvents(), (std::vector<std::string>{"sent", "received"}));
    EXPECT_EQ(bytesOf(typed->entries[1].frame), responseMake(255, 0xFF03, 1));
}

TEST_F(MasterMonitor, NotificationsStopAndResumeWithTheMonitor) {
    link.master->monitorSet(OvBaseIntfPtr());
    link.master->ping();
    EXPECT_TRUE(typed->entries.empty());
    link.master->monitorSet(typed.ref);
    link.master->ping();
    EXPECT_EQ(typedEvents(), (std::vector<std::string>{"sent", "received"}));
    // Every kind of exchange is told: link commands as well as RPCs.
    EXPECT_TRUE(link.master->changeAddr(4));
    link.master->clientAddrSet(4);
    EXPECT_TRUE(link.master->rateSet(19200, false));
    EXPECT_EQ(typed->entries.size(), 6u);
}

TEST_F(MasterMonitor, FailureNotificationsCarryTheTextOfTheLastProtocolError) {
    const struct {
        ovU16 lastError;
        const char16_t* text;
    } cases[] = {
        {0, u""},
        {0xFF02, u"CRC data error."},
        {0xFF09, u"Unknown error 65289."},
    };
    for (const auto& c : cases) {
        typed->entries.clear();
        context().lastError = c.lastError;
        protocolFrameSendingFailedHook(&context());
        protocolFrameReceptionFailedHook(&context());
        ASSERT_EQ(typedEvents(), (std::vector<std::string>{"sendingFailed", "receptionFailed"}));
        for (const MonitorEntry& entry : typed->entries) {
            EXPECT_EQ(entry.error, OvString(c.text));
            EXPECT_EQ(entry.id, link.master->idGet());
        }
    }
}

TEST_F(MasterMonitor, AReflectedMonitorIsCalledByName) {
    Made<NamedProtocolMonitor> named;
    link.master->monitorSet(named.ref);
    link.master->ping();
    protocolFrameReceptionFailedHook(&context());
    ASSERT_EQ(named->entries.size(), 3u);
    EXPECT_EQ(named->entries[0].event, "sent");
    EXPECT_EQ(bytesOf(named->entries[0].frame), line().requests.back().bytes);
    EXPECT_EQ(named->entries[1].event, "received");
    EXPECT_EQ(named->entries[2].event, "receptionFailed");
    EXPECT_EQ(named->entries[2].id, link.master->idGet());
    EXPECT_EQ(named->entries[2].error, OvString());
}

TEST_F(MasterMonitor, AMonitorWithBothFacesHearsEachEventOnce) {
    Made<DualProtocolMonitor> dual;
    link.master->monitorSet(dual.ref);
    link.master->ping();
    protocolFrameSendingFailedHook(&context());
    EXPECT_EQ(dual->events, (std::vector<std::string>{"typed", "typed", "typed"}));
}

TEST_F(MasterMonitor, AMonitorWithNeitherFaceIsSkipped) {
    Made<PlainObject> plain;
    link.master->monitorSet(plain.ref);
    EXPECT_TRUE(link.master->ping());
    EXPECT_EQ(plain->refCountGet(), 2);
}

TEST_F(MasterMonitor, AThrowingMonitorEndsTheCallAndFreesTheLock) {
    typed->onEvent = [](const std::string& event) {
        if (event == "sent") {
            OvException::Throw(u"monitor refused");
        }
    };
    EXPECT_EQ(ovThrownMessage([&] { link.master->VOID_Call(3); }), OvString(u"monitor refused"));
    // The reply was never read.
    EXPECT_EQ(typedEvents(), (std::vector<std::string>{"sent"}));
    EXPECT_TRUE(std::async(std::launch::async, [&] {
                    const bool taken = link.master->tryLock();
                    if (taken) {
                        link.master->unlock();
                    }
                    return taken;
                }).get());

    Made<SilentReflected> silent;
    link.master->monitorSet(silent.ref);
    EXPECT_EQ(ovThrownMessage([&] { link.master->ping(); }),
              OvString(u"Method protocolFrameSent, taking 2 parameters, is not found in class "
                       u"SilentReflected"));
}

TEST_F(MasterMonitor, AMonitorMayCallBackIntoTheMasterOnItsThread) {
    ovU8 seen = 0;
    typed->onEvent = [&](const std::string& event) {
        if (event == "received") {
            seen = link.master->clientAddrGet();
            link.master->monitorSet(typed.ref);
        }
    };
    EXPECT_TRUE(link.master->ping());
    EXPECT_EQ(seen, 255);
}
