// The TelmoOne I/O worker against the simulated pocket dosimeter, through the real serial
// channel and RPC master: identification, live reads at the refresh period, the commands, the
// keep-alive pings and the bootloader request.

#include "app/devices/telmoOneIoWorker.h"
#include "app/devices/midSecondDelay.h"
#include "app/devices/telmoOneEvents.h"
#include "app/devices/telmoOneWorkerCommand.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "framework/datetime/OvDateTime.h"
#include "tools/simulator/families/TelmoOneFamily.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using devicetest::Bytes;
using devicetest::EventLog;
using simulator::RpcAnswer;
using simulator::RpcCall;
using simulator::TelmoOneState;
using std::chrono::milliseconds;

std::uint32_t eventId(telmoOneEvent event) {
    return static_cast<std::uint32_t>(event);
}

simulator::DeviceIdentity identityWithOrder(std::uint32_t orderNumber) {
    simulator::DeviceIdentity identity = simulator::identityOf(simulator::telmoOneTypeId);
    identity.orderNumber = orderNumber;
    return identity;
}

class TelmoOneWorkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        port.activate();
        EventLog::deliver();
        events = std::make_unique<EventLog>(telmoOneEventCategory);
        worker = std::make_unique<telmoOneIoWorker>(texts, &port.master);
    }
    void TearDown() override {
        worker.reset();
        events.reset();
    }

    // Identifies through start() and forgets the connection's events.
    void connect() {
        ASSERT_TRUE(worker->start());
        ASSERT_TRUE(events->waitFor(eventId(telmoOneEvent::connected)));
        ASSERT_TRUE(worker->connectedGet());
        events->clear();
    }
    void queue(telmoOneWorkerCommand command, const OvVariant& payload = OvVariant(0)) {
        worker->queue().post(static_cast<std::int32_t>(command), payload);
        worker->start();
    }
    bool runUntil(telmoOneWorkerCommand command, telmoOneEvent event,
                  const OvVariant& payload = OvVariant(0)) {
        queue(command, payload);
        return events->waitFor(eventId(event));
    }
    // Waits until the queued commands ran and the cycle ended.
    void settle() {
        ASSERT_TRUE(EventLog::spinUntil([&] { return worker->queue().isEmpty(); }));
        uicoretest::spinFor(milliseconds(3 * telmoOneIoWorker::cycleMs));
        EventLog::deliver();
    }
    // Waits for the attempts of a command that fails each time, then for any further one.
    void attemptsSettle(std::uint16_t rpcId) {
        ASSERT_TRUE(EventLog::spinUntil([&] { return requests(rpcId) >= 3; }));
        settle();
    }
    void identitySet(const simulator::DeviceIdentity& identity) {
        telmoOne.stateChange(
            [&](TelmoOneState& state) { state.identity = simulator::identityEncode(identity); });
    }
    std::size_t requests(std::uint16_t rpcId) const {
        return devicetest::rpcRequestCount(port.instrument, rpcId);
    }

    devicetest::SimulatedPort port;
    simulator::TelmoOneFamily telmoOne{port.instrument};
    deviceScreenTexts texts;
    std::unique_ptr<EventLog> events;
    std::unique_ptr<telmoOneIoWorker> worker;
};

TEST_F(TelmoOneWorkerTest, StartIdentifiesReadsTheSettingsThenReportsTheConnection) {
    telmoOne.stateChange([](TelmoOneState& state) {
        state.settings = simulator::telmoOneSettingsEncode({.alarms = 3, .threshold = 10});
    });
    ASSERT_TRUE(worker->start());
    ASSERT_TRUE(events->waitFor(eventId(telmoOneEvent::connected)));
    EXPECT_TRUE(worker->connectedGet());
    EXPECT_EQ(texts.serialTextGet(), u"010203-0643-001234");
    EXPECT_EQ(texts.versionTextGet(), u"1.7");
    EXPECT_EQ(events->ids(), (std::vector<std::uint32_t>{eventId(telmoOneEvent::settingsRead),
                                                         eventId(telmoOneEvent::connected)}));
    EXPECT_EQ(devicetest::bytesOf(
                  events->lastPayload(eventId(telmoOneEvent::settingsRead)).asBinBuffer()),
              (Bytes{3, 10}));
    EXPECT_FALSE(events->lastPayload(eventId(telmoOneEvent::connected)).asBool());
}

TEST_F(TelmoOneWorkerTest, TheScreensOwnInstrumentConnectsAsTheSame) {
    texts.serialTextSet(u"010203-0643-001234");
    ASSERT_TRUE(worker->start());
    ASSERT_TRUE(events->waitFor(eventId(telmoOneEvent::connected)));
    EXPECT_TRUE(events->lastPayload(eventId(telmoOneEvent::connected)).asBool());
}

TEST_F(TelmoOneWorkerTest, AnInstrumentOfTheOtherFamilyFailsThreeTimes) {
    identitySet(simulator::identityOf(simulator::px420TypeId));
    ASSERT_TRUE(worker->start());
    ASSERT_TRUE(events->waitFor(eventId(telmoOneEvent::disconnected)));
    EXPECT_FALSE(worker->connectedGet());
    EXPECT_EQ(events->ids(), std::vector<std::uint32_t>{eventId(telmoOneEvent::disconnected)});
    EXPECT_EQ(requests(1), 3u);
    EXPECT_TRUE(texts.serialTextGet().empty());
}

TEST_F(TelmoOneWorkerTest, ASilentInstrumentIsReportedAtEveryTick) {
    port.silence();
    EXPECT_TRUE(worker->dataFlowStart(200));
    ASSERT_TRUE(EventLog::spinUntil(
        [&] { return events->countOf(eventId(telmoOneEvent::disconnected)) >= 2; }));
    EXPECT_FALSE(worker->connectedGet());
    EXPECT_EQ(events->countOf(eventId(telmoOneEvent::connected)), 0u);
    worker->stop();
}

TEST_F(TelmoOneWorkerTest, AnotherSerialNumberDropsTheConnectionAndItsBatch) {
    connect();
    identitySet(identityWithOrder(777));
    worker->queue().post(static_cast<std::int32_t>(telmoOneWorkerCommand::doseReset));
    worker->queue().post(static_cast<std::int32_t>(telmoOneWorkerCommand::liveRead));
    worker->start();
    ASSERT_TRUE(events->waitFor(eventId(telmoOneEvent::disconnected)));
    EXPECT_FALSE(worker->connectedGet());
    EXPECT_TRUE(worker->queue().isEmpty());
    EXPECT_EQ(requests(2051), 0u);
    EXPECT_EQ(telmoOne.stateGet().doseResets, 0u);
}

TEST_F(TelmoOneWorkerTest, ALiveReadBringsTheRecordAndTheIdentificationTime) {
    telmoOne.stateChange([](TelmoOneState& state) {
        state.liveRecord = simulator::telmoOneLiveRecordEncode({150, 12345, 18});
    });
    connect();
    worker->liveReadEnabledSet(true);
    const ovDT before = OvDateTime().valueGet();
    ASSERT_TRUE(runUntil(telmoOneWorkerCommand::liveRead, telmoOneEvent::liveData));
    const OvVariant payload = events->lastPayload(eventId(telmoOneEvent::liveData));
    ASSERT_EQ(payload.typeGet(), OvVariant::VAR_VARIANT_COLLECTION);
    const OvVariant::Collection items = payload.asVariantCollection();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].typeGet(), OvVariant::VAR_INT64);
    EXPECT_GE(items[0].asLLong(), before);
    EXPECT_LE(items[0].asLLong(), OvDateTime().valueGet());
    EXPECT_EQ(devicetest::bytesOf(items[1].asBinBuffer()), telmoOne.stateGet().liveRecord);
    // The epoch it was asked in, which turning the reads off ends.
    EXPECT_EQ(items[2].asULLong(), worker->readingsEpochGet());
    worker->liveReadEnabledSet(false);
    EXPECT_NE(items[2].asULLong(), worker->readingsEpochGet());
}

// A restart awaited where no instrument can answer (its link gone): the loss is told and ends
// the wait, so that the next silence is a loss again and the screen's writes are offered again.
TEST_F(TelmoOneWorkerTest, ARestartWaitEndsWithTheLossItTells) {
    worker->linkSet(nullptr);
    worker->restartAwait();
    ASSERT_TRUE(worker->start());
    ASSERT_TRUE(events->waitFor(eventId(telmoOneEvent::disconnected)));
    EXPECT_FALSE(worker->restartAwaitedGet());
}

TEST_F(TelmoOneWorkerTest, NoLiveReadUntilTheScreenEnablesIt) {
    connect();
    queue(telmoOneWorkerCommand::liveRead);
    settle();
    EXPECT_EQ(requests(2048), 0u);
    EXPECT_TRUE(events->ids().empty());
}

TEST_F(TelmoOneWorkerTest, ALiveRecordOfTheWrongLengthIsTriedThriceAndNotReported) {
    telmoOne.stateChange([](TelmoOneState& state) { state.liveRecord.push_back(0); });
    connect();
    worker->liveReadEnabledSet(true);
    queue(telmoOneWorkerCommand::liveRead);
    attemptsSettle(2048);
    EXPECT_EQ(requests(2048), 3u);
    EXPECT_EQ(events->countOf(eventId(telmoOneEvent::liveData)), 0u);
}

struct settingsWriteCase {
    const char* name;
    Bytes payload;
    std::size_t writes;
    Bytes held;
};

class TelmoOneSettingsWriteTest : public TelmoOneWorkerTest,
                                  public ::testing::WithParamInterface<settingsWriteCase> {};

TEST_P(TelmoOneSettingsWriteTest, TheSettingsAreReadBackInAnyCase) {
    connect();
    ASSERT_TRUE(runUntil(telmoOneWorkerCommand::settingsWrite, telmoOneEvent::settingsRead,
                         OvVariant(devicetest::bufferOf(GetParam().payload))));
    EXPECT_EQ(requests(2050), GetParam().writes);
    EXPECT_EQ(telmoOne.stateGet().settings, GetParam().held);
    EXPECT_EQ(devicetest::bytesOf(
                  events->lastPayload(eventId(telmoOneEvent::settingsRead)).asBinBuffer()),
              GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(
    Payloads, TelmoOneSettingsWriteTest,
    ::testing::Values(settingsWriteCase{"TwoBytes", {0x03, 0x0A}, 1, {0x03, 0x0A}},
                      settingsWriteCase{"ThreeBytes", {1, 2, 3}, 0, {0, 0}},
                      settingsWriteCase{"None", {}, 0, {0, 0}}),
    [](const ::testing::TestParamInfo<settingsWriteCase>& info) { return info.param.name; });

TEST_F(TelmoOneWorkerTest, AnAcceptedDoseResetIsReported) {
    connect();
    ASSERT_TRUE(runUntil(telmoOneWorkerCommand::doseReset, telmoOneEvent::doseResetDone));
    EXPECT_EQ(telmoOne.stateGet().doseResets, 1u);
}

TEST_F(TelmoOneWorkerTest, ARefusedDoseResetIsTriedThriceAndNotReported) {
    port.instrument.procedureSet(
        2051, 1, [](const RpcCall&) { return RpcAnswer::failure(simulator::rpcStatus::notReady); });
    connect();
    queue(telmoOneWorkerCommand::doseReset);
    attemptsSettle(2051);
    EXPECT_EQ(requests(2051), 3u);
    EXPECT_EQ(events->countOf(eventId(telmoOneEvent::doseResetDone)), 0u);
}

TEST_F(TelmoOneWorkerTest, AnUnknownCommandIsDroppedAndTheRestRun) {
    connect();
    worker->queue().post(7);
    ASSERT_TRUE(runUntil(telmoOneWorkerCommand::doseReset, telmoOneEvent::doseResetDone));
    EXPECT_TRUE(worker->queue().isEmpty());
}

TEST_F(TelmoOneWorkerTest, TheDataFlowConnectsAndReadsAtThePeriod) {
    worker->liveReadEnabledSet(true);
    EXPECT_TRUE(worker->dataFlowStart(300));
    ASSERT_TRUE(events->waitFor(eventId(telmoOneEvent::connected)));
    EXPECT_EQ(worker->refreshPeriodGet(), 300u);
    ASSERT_TRUE(EventLog::spinUntil(
        [&] { return events->countOf(eventId(telmoOneEvent::liveData)) >= 4; }));
    worker->stop();
    EXPECT_FALSE(worker->connectedGet());
}

TEST_F(TelmoOneWorkerTest, AChangedPeriodWhileTheTimerIsOffOnlySetsThePeriod) {
    worker->refreshPeriodChange(1500);
    EXPECT_EQ(worker->refreshPeriodGet(), 1500u);
    worker->refreshPeriodChange(1500);
    EXPECT_EQ(worker->refreshPeriodGet(), 1500u);
    uicoretest::spinFor(milliseconds(300));
    EXPECT_TRUE(port.instrument.requestsGet().empty());
}

TEST_F(TelmoOneWorkerTest, AShorterPeriodTakesEffectAtOnce) {
    worker->liveReadEnabledSet(true);
    worker->dataFlowStart(5000);
    ASSERT_TRUE(events->waitFor(eventId(telmoOneEvent::connected)));
    worker->refreshPeriodChange(250);
    EXPECT_EQ(worker->refreshPeriodGet(), 250u);
    // At the old period the fourth read would come three periods later at the soonest.
    ASSERT_TRUE(
        EventLog::spinUntil([&] { return events->countOf(eventId(telmoOneEvent::liveData)) >= 4; },
                            milliseconds(3 * 5000)));
    worker->stop();
}

struct keepAliveCase {
    const char* name;
    std::uint32_t period;
    bool pinged;
};

class TelmoOneKeepAliveTest : public TelmoOneWorkerTest,
                              public ::testing::WithParamInterface<keepAliveCase> {};

TEST_P(TelmoOneKeepAliveTest, PingsOnlyForPeriodsAboveFourSeconds) {
    worker->refreshPeriodChange(GetParam().period);
    connect();
    // A ping is awaited patiently; its absence for the keep-alive cycles and a few more, which
    // on a busy machine may prove less than it seems.
    const milliseconds roundOfCycles(
        (telmoOneIoWorker::keepAliveCycles + 3) * telmoOneIoWorker::cycleMs);
    const bool pinged =
        EventLog::spinUntil([&] { return devicetest::pingCount(port.instrument) > 0; },
                            GetParam().pinged ? devicetest::patience : roundOfCycles);
    EXPECT_EQ(pinged, GetParam().pinged);
    EXPECT_TRUE(worker->connectedGet());
}

INSTANTIATE_TEST_SUITE_P(Periods, TelmoOneKeepAliveTest,
                         ::testing::Values(keepAliveCase{"FourSeconds", 4000, false},
                                           keepAliveCase{"JustAbove", 4001, true}),
                         [](const ::testing::TestParamInfo<keepAliveCase>& info) {
                             return info.param.name;
                         });

TEST_F(TelmoOneWorkerTest, UnansweredPingsLeadToAnIdentificationThatFails) {
    worker->refreshPeriodChange(10000);
    connect();
    port.silence();
    ASSERT_TRUE(events->waitFor(eventId(telmoOneEvent::disconnected)));
    EXPECT_EQ(devicetest::pingCount(port.instrument), 3u);
    EXPECT_FALSE(worker->connectedGet());
}

TEST_F(TelmoOneWorkerTest, StopReturnsAfterTheRunningCycle) {
    connect();
    port.instrument.faultSet({.delayMs = 40});
    worker->liveReadEnabledSet(true);
    queue(telmoOneWorkerCommand::doseReset);
    queue(telmoOneWorkerCommand::liveRead);
    ASSERT_TRUE(EventLog::spinUntil([&] { return requests(1) >= 2; }));
    worker->stop();
    const std::size_t after = port.instrument.requestsGet().size();
    uicoretest::spinFor(milliseconds(400));
    EXPECT_EQ(port.instrument.requestsGet().size(), after);
    EXPECT_FALSE(worker->connectedGet());
}

TEST_F(TelmoOneWorkerTest, TheBootloaderRequestSwitchesTheInstrument) {
    connect();
    worker->stop();
    const devicetest::TransferThreadWatch watch(port.uart());
    // Asked on the main thread, as the screen asks it.
    worker->bootloaderEnter();
    EXPECT_EQ(telmoOne.stateGet().bootloaderRequests, 1u);
    EXPECT_EQ(port.instrument.modeGet(), simulator::SimulatorMode::bootloader);
    EXPECT_FALSE(port.master->isActive());
    EXPECT_GT(watch.monitor->transfers(), 0u);
    EXPECT_EQ(watch.monitor->onMainThread(), 0u);
}

TEST_F(TelmoOneWorkerTest, WithoutALinkNothingIsAsked) {
    worker->linkSet(nullptr);
    worker->bootloaderEnter();
    EXPECT_TRUE(worker->start());
    ASSERT_TRUE(events->waitFor(eventId(telmoOneEvent::disconnected)));
    EXPECT_FALSE(worker->connectedGet());
    EXPECT_EQ(events->ids(), std::vector<std::uint32_t>{eventId(telmoOneEvent::disconnected)});
    EXPECT_TRUE(port.instrument.requestsGet().empty());
}

TEST_F(TelmoOneWorkerTest, AStopWhileTheIdentificationWaitsReportsNothing) {
    port.silence();
    worker->start();
    ASSERT_TRUE(EventLog::spinUntil([&] { return requests(1) > 0; }));
    worker->stop();
    uicoretest::spinFor(milliseconds(2 * telmoOneIoWorker::cycleMs));
    EventLog::deliver();
    EXPECT_FALSE(worker->connectedGet());
    EXPECT_TRUE(events->ids().empty());
}

class TelmoOneWorkerLineTest : public TelmoOneWorkerTest,
                               public ::testing::WithParamInterface<devicetest::LineCase> {};

TEST_P(TelmoOneWorkerLineTest, TheMainThreadNeverTalksToTheInstrument) {
    const devicetest::TransferThreadWatch watch(port.uart());
    GetParam().apply(port);
    worker->liveReadEnabledSet(true);
    ASSERT_TRUE(worker->start());
    ASSERT_TRUE(worker->dataFlowStart(200));
    // Every tick identifies the silent instrument, or reads the answering one.
    ASSERT_TRUE(EventLog::spinUntil([&] {
        return requests(1) >= 6 || events->countOf(eventId(telmoOneEvent::liveData)) >= 3;
    }));
    worker->refreshPeriodChange(250);
    const std::size_t before = port.instrument.requestsGet().size();
    ASSERT_TRUE(EventLog::spinUntil([&] { return port.instrument.requestsGet().size() > before; }));
    worker->stop();
    EXPECT_EQ(events->countOf(eventId(telmoOneEvent::connected)), GetParam().silent ? 0u : 1u);
    EXPECT_GT(watch.monitor->transfers(), 0u);
    EXPECT_EQ(watch.monitor->onMainThread(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Instruments, TelmoOneWorkerLineTest,
                         ::testing::ValuesIn(devicetest::lineCases()), devicetest::lineCaseName);

struct midSecondCase {
    std::uint32_t millisecond;
    std::uint32_t delay;
};

class MidSecondDelayTest : public ::testing::TestWithParam<midSecondCase> {};

TEST_P(MidSecondDelayTest, WaitsForTheMiddleOfTheSecond) {
    EXPECT_EQ(midSecondDelayMs(GetParam().millisecond), GetParam().delay);
}

INSTANTIATE_TEST_SUITE_P(Milliseconds, MidSecondDelayTest,
                         ::testing::Values(midSecondCase{0, 300}, midSecondCase{250, 50},
                                           midSecondCase{299, 1}, midSecondCase{300, 0},
                                           midSecondCase{700, 0}, midSecondCase{701, 599},
                                           midSecondCase{999, 301}),
                         [](const auto& info) {
                             return "Millisecond" + std::to_string(info.param.millisecond);
                         });

} // namespace
