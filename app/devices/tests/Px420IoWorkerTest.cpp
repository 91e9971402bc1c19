// The PX420 I/O worker against the simulated radon monitor, through the real serial channel
// and RPC master: connecting, polling, every command, the download with its failure budget,
// the loss of the instrument and the switch to the bootloader.

#include "app/devices/px420IoWorker.h"
#include "app/devices/px420Events.h"
#include "app/devices/px420Session.h"
#include "app/devices/px420WorkerCommand.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/datetime/OvDateTime.h"
#include "tools/simulator/WireReader.h"
#include "tools/simulator/WireWriter.h"
#include "tools/simulator/families/Px420Bootloader.h"
#include "tools/simulator/families/Px420Family.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <vector>

namespace {

using devicetest::Bytes;
using devicetest::EventLog;
using simulator::Px420State;
using simulator::RpcAnswer;
using simulator::RpcCall;

std::uint32_t eventId(px420Event event) {
    return static_cast<std::uint32_t>(event);
}

// Stored records of the given series, numbered within each series.
std::vector<Bytes> recordsOf(std::uint32_t count, std::uint32_t perSeries = 15) {
    std::vector<Bytes> records;
    for (std::uint32_t index = 0; index < count; ++index) {
        simulator::Px420StoredRecord record;
        record.reading.seriesId = static_cast<std::uint16_t>(index / perSeries);
        record.reading.pointIndex = static_cast<std::uint16_t>(index % perSeries);
        record.reading.exposition = 3600;
        record.reading.flags =
            simulator::px420ReadingFlag::airSample | simulator::px420ReadingFlag::activityValid;
        record.reading.activity = 100.0f + static_cast<float>(index);
        record.reading.timestamp = 3'600'000LL * index;
        record.tail = 0xA0B0C0D0u + index;
        records.push_back(simulator::px420StoredRecordEncode(record));
    }
    return records;
}

Bytes joined(const std::vector<Bytes>& records) {
    Bytes all;
    for (const Bytes& record : records) {
        all.insert(all.end(), record.begin(), record.end());
    }
    return all;
}

// The records of a page, as the instrument pages them.
Bytes pageOf(const std::vector<Bytes>& records, std::uint16_t page) {
    const std::size_t first = page * simulator::px420RecordsPerPage;
    const std::size_t last = std::min(records.size(), first + simulator::px420RecordsPerPage);
    return first < records.size()
               ? joined(std::vector<Bytes>(records.begin() + first, records.begin() + last))
               : Bytes();
}

class Px420WorkerTest : public ::testing::Test {
protected:
    explicit Px420WorkerTest(const simulator::SimulatorOptions& line = devicetest::fastLine())
        : port(line) {}

    void SetUp() override {
        port.activate();
        EventLog::deliver();
        events = std::make_unique<EventLog>(px420EventCategory);
        worker = std::make_unique<px420IoWorker>(texts, &port.master);
        worker->startStopButtonSet([this](bool enabled) { buttonStates.push_back(enabled); });
    }
    void TearDown() override {
        worker.reset();
        events.reset();
    }

    // Connects through start() and forgets the connection's events.
    void connect() {
        ASSERT_TRUE(worker->start());
        ASSERT_TRUE(connectionReported());
        ASSERT_TRUE(worker->connectedGet());
        events->clear();
    }
    // Waits for the connection's events, the last of which is the first poll's clock read.
    bool connectionReported() {
        return EventLog::spinUntil([&] {
            return events->countOf(eventId(px420Event::connected)) > 0 &&
                   events->countOf(eventId(px420Event::deviceTime)) > 0;
        });
    }
    // Waits until the worker has asked for the identity and ended its cycle.
    void probeSettle() {
        ASSERT_TRUE(EventLog::spinUntil([&] { return requests(1) > 0; }));
        uicoretest::spinFor(uicoretest::milliseconds(2 * px420IoWorker::cycleMs));
        EventLog::deliver();
    }
    void queue(px420WorkerCommand command, const OvVariant& payload = OvVariant(0)) {
        worker->queue().post(static_cast<std::int32_t>(command), payload);
        worker->start();
    }
    // Queues the command and waits for the event.
    bool runUntil(px420WorkerCommand command, px420Event event,
                  const OvVariant& payload = OvVariant(0)) {
        queue(command, payload);
        return events->waitFor(eventId(event));
    }
    // Queues the command, then a clock read as a marker, and waits until the marker ran.
    void runFully(px420WorkerCommand command, const OvVariant& payload = OvVariant(0)) {
        queue(command, payload);
        ASSERT_TRUE(runUntil(px420WorkerCommand::clockRead, px420Event::deviceTime));
    }
    void recordsSet(const std::vector<Bytes>& records) {
        px420.stateChange([&](Px420State& state) { state.records = records; });
    }
    std::size_t requests(std::uint16_t rpcId) const {
        return devicetest::rpcRequestCount(port.instrument, rpcId);
    }

    devicetest::SimulatedPort port;
    simulator::Px420Family px420{port.instrument};
    deviceScreenTexts texts;
    std::unique_ptr<EventLog> events;
    std::unique_ptr<px420IoWorker> worker;
    std::vector<bool> buttonStates;
};

TEST_F(Px420WorkerTest, StartConnectsAndReportsTheInstrument) {
    ASSERT_TRUE(worker->start());
    ASSERT_TRUE(connectionReported());
    EXPECT_TRUE(worker->connectedGet());
    EXPECT_EQ(texts.serialTextGet(), u"010203-0643-001234");
    EXPECT_EQ(texts.versionTextGet(), u"1.7");
    // Not measuring: the poll reads no live block.
    EXPECT_EQ(events->ids(), (std::vector<std::uint32_t>{eventId(px420Event::settingsRead),
                                                         eventId(px420Event::measurementState),
                                                         eventId(px420Event::connected),
                                                         eventId(px420Event::battery),
                                                         eventId(px420Event::deviceTime)}));
    EXPECT_FALSE(events->lastPayload(eventId(px420Event::connected)).asBool());
    EXPECT_EQ(
        devicetest::bytesOf(events->lastPayload(eventId(px420Event::settingsRead)).asBinBuffer()),
        px420.stateGet().settings);
    const OvVariant state = events->lastPayload(eventId(px420Event::measurementState));
    EXPECT_EQ(state.typeGet(), OvVariant::VAR_INT);
    EXPECT_EQ(state.asLong(), 1);
    EXPECT_EQ(requests(2052), 0u);
}

TEST_F(Px420WorkerTest, ReconnectingTheScreensInstrumentSaysSo) {
    texts.serialTextSet(u"010203-0643-001234");
    ASSERT_TRUE(worker->start());
    ASSERT_TRUE(events->waitFor(eventId(px420Event::connected)));
    EXPECT_TRUE(events->lastPayload(eventId(px420Event::connected)).asBool());
}

TEST_F(Px420WorkerTest, AnInstrumentOfTheOtherFamilyDoesNotConnect) {
    px420.stateChange([](Px420State& state) {
        state.identity =
            simulator::identityEncode(simulator::identityOf(simulator::telmoOneTypeId));
    });
    EXPECT_TRUE(worker->start());
    probeSettle();
    EXPECT_FALSE(worker->connectedGet());
    EXPECT_TRUE(events->ids().empty());
    EXPECT_TRUE(texts.serialTextGet().empty());
}

struct identityChange {
    const char* name;
    simulator::DeviceIdentity identity;
};

class Px420WorkerLossTest : public Px420WorkerTest,
                            public ::testing::WithParamInterface<identityChange> {};

TEST_P(Px420WorkerLossTest, TheNextCycleLosesTheConnectionAndItsCommands) {
    connect();
    px420.stateChange(
        [](Px420State& state) { state.identity = simulator::identityEncode(GetParam().identity); });
    worker->queue().post(static_cast<std::int32_t>(px420WorkerCommand::storageErase));
    queue(px420WorkerCommand::clockRead);
    ASSERT_TRUE(events->waitFor(eventId(px420Event::disconnected)));
    EXPECT_FALSE(worker->connectedGet());
    EXPECT_TRUE(worker->queue().isEmpty());
    EXPECT_EQ(requests(2055), 0u);
    EXPECT_EQ(events->ids(), std::vector<std::uint32_t>{eventId(px420Event::disconnected)});
}

simulator::DeviceIdentity otherSerial() {
    simulator::DeviceIdentity identity = simulator::identityOf(simulator::px420TypeId);
    identity.orderNumber = 999;
    return identity;
}

INSTANTIATE_TEST_SUITE_P(
    Identities, Px420WorkerLossTest,
    ::testing::Values(identityChange{"OtherFamily",
                                     simulator::identityOf(simulator::telmoOneTypeId)},
                      identityChange{"OtherSerialNumber", otherSerial()}),
    [](const ::testing::TestParamInfo<identityChange>& info) { return info.param.name; });

struct chargingCase {
    std::uint8_t powerFlags;
    bool charging;
};

class Px420WorkerBatteryTest : public Px420WorkerTest,
                               public ::testing::WithParamInterface<chargingCase> {};

TEST_P(Px420WorkerBatteryTest, ThePollReportsChargingFromThePowerFlags) {
    px420.stateChange([](Px420State& state) {
        state.status = simulator::px420StatusEncode({.powerFlags = GetParam().powerFlags});
    });
    connect();
    ASSERT_TRUE(runUntil(px420WorkerCommand::poll, px420Event::battery));
    EXPECT_EQ(events->lastPayload(eventId(px420Event::battery)).asBool(), GetParam().charging);
}

INSTANTIATE_TEST_SUITE_P(Flags, Px420WorkerBatteryTest,
                         ::testing::Values(chargingCase{0x04, true}, chargingCase{0x08, true},
                                           chargingCase{0x03, false}),
                         [](const auto& info) {
                             return "PowerFlags" + ovTestHexName(info.param.powerFlags);
                         });

TEST_F(Px420WorkerTest, WhileMeasuringThePollBringsValidLiveBlocksOnly) {
    connect();
    worker->measuringSet(true);
    ASSERT_TRUE(runUntil(px420WorkerCommand::poll, px420Event::liveData));
    EXPECT_EQ(devicetest::bytesOf(events->lastPayload(eventId(px420Event::liveData)).asBinBuffer()),
              px420.stateGet().liveBlock);

    px420.stateChange([](Px420State& state) { state.liveBlock.pop_back(); });
    events->clear();
    runFully(px420WorkerCommand::poll);
    EXPECT_EQ(events->countOf(eventId(px420Event::liveData)), 0u);
    EXPECT_EQ(events->countOf(eventId(px420Event::battery)), 1u);
}

TEST_F(Px420WorkerTest, SettingsWrittenAreReadBackWithTheLiveBlock) {
    connect();
    worker->measuringSet(true);
    const Bytes settings = simulator::px420SettingsEncode({.screenTimeout = 9});
    ASSERT_TRUE(runUntil(px420WorkerCommand::settingsWrite, px420Event::liveData,
                         OvVariant(devicetest::bufferOf(settings))));
    EXPECT_EQ(px420.stateGet().settings, settings);
    EXPECT_EQ(
        devicetest::bytesOf(events->lastPayload(eventId(px420Event::settingsRead)).asBinBuffer()),
        settings);
}

TEST_F(Px420WorkerTest, ThreeUnreadableSettingsAreReported) {
    px420.stateChange([](Px420State& state) { state.settings.resize(15); });
    ASSERT_TRUE(worker->start());
    ASSERT_TRUE(events->waitFor(eventId(px420Event::connected)));
    EXPECT_EQ(events->countOf(eventId(px420Event::settingsReadFailed)), 1u);
    EXPECT_EQ(events->countOf(eventId(px420Event::settingsRead)), 0u);
    EXPECT_EQ(requests(2057), 3u);
}

TEST_F(Px420WorkerTest, AWrongPayloadCostsOnlyItsCommand) {
    connect();
    queue(px420WorkerCommand::settingsWrite, OvVariant());
    runFully(px420WorkerCommand::none);
    EXPECT_EQ(requests(2058), 0u);
    EXPECT_TRUE(worker->connectedGet());
}

TEST_F(Px420WorkerTest, MeasurementControlSendsTheWordAndFreesTheButton) {
    connect();
    ASSERT_TRUE(runUntil(px420WorkerCommand::measurementControl, px420Event::measurementState,
                         OvVariant(2)));
    EXPECT_EQ(px420.stateGet().measurementState, 2);
    EXPECT_EQ(events->lastPayload(eventId(px420Event::measurementState)).asLong(), 2);
    ASSERT_TRUE(EventLog::spinUntil([&] { return buttonStates.size() == 2; }));
    EXPECT_EQ(buttonStates, (std::vector<bool>{false, true}));
}

TEST_F(Px420WorkerTest, AControlWordOutsideOneToFourIsNotSent) {
    connect();
    for (int word : {0, 5}) {
        runFully(px420WorkerCommand::measurementControl, OvVariant(word));
    }
    EXPECT_EQ(requests(2049), 0u);
    EXPECT_EQ(events->countOf(eventId(px420Event::measurementState)), 0u);
    ASSERT_TRUE(EventLog::spinUntil([&] { return buttonStates.size() == 4; }));
    EXPECT_EQ(buttonStates, (std::vector<bool>{false, true, false, true}));
}

TEST_F(Px420WorkerTest, ThreeFailedStateReadsReportZero) {
    port.instrument.procedureSet(
        2048, 3, [](const RpcCall&) { return RpcAnswer::failure(simulator::rpcStatus::notReady); });
    ASSERT_TRUE(worker->start());
    ASSERT_TRUE(events->waitFor(eventId(px420Event::connected)));
    const OvVariant state = events->lastPayload(eventId(px420Event::measurementState));
    EXPECT_EQ(state.typeGet(), OvVariant::VAR_UINT);
    EXPECT_EQ(state.asLong(), 0);
    EXPECT_EQ(requests(2048), 3u);
}

TEST_F(Px420WorkerTest, ClockSetWritesThePcTimeAndReadsItBack) {
    connect();
    const ovDT before = OvDateTime().valueGet();
    ASSERT_TRUE(runUntil(px420WorkerCommand::clockSet, px420Event::deviceTime));
    const ovDT written = px420.stateGet().clock;
    EXPECT_GE(written, before);
    EXPECT_LE(written, OvDateTime().valueGet());
    EXPECT_EQ(events->lastPayload(eventId(px420Event::deviceTime)).asLLong(), written);
    EXPECT_EQ(events->lastPayload(eventId(px420Event::deviceTime)).typeGet(), OvVariant::VAR_INT64);
}

TEST_F(Px420WorkerTest, TheClockTimerFiresAtTheInstrumentsNextMinute) {
    // Second 59: the next minute is a second away, and the read re-arms the timer.
    px420.stateChange([](Px420State& state) { state.clock = 59'000; });
    connect();
    // Well before the minute that a timer armed for the wrong second would wait.
    ASSERT_TRUE(events->waitFor(eventId(px420Event::deviceTime)));
    EXPECT_GE(requests(7), 2u);
}

TEST_F(Px420WorkerTest, AtSecondZeroTheNextMinuteIsAMinuteAway) {
    px420.stateChange([](Px420State& state) { state.clock = 60'000; });
    connect();
    EXPECT_FALSE(events->waitFor(eventId(px420Event::deviceTime), uicoretest::milliseconds(2000)));
}

TEST_F(Px420WorkerTest, TheDownloadBringsTheStoredSeries) {
    const std::vector<Bytes> records = recordsOf(40, 15);
    recordsSet(records);
    connect();
    ASSERT_TRUE(runUntil(px420WorkerCommand::dataDownload, px420Event::dataDownloaded));
    const OvVariant dump = events->lastPayload(eventId(px420Event::dataDownloaded));
    ASSERT_EQ(dump.typeGet(), OvVariant::VAR_BIN_BUFFER);
    EXPECT_EQ(devicetest::bytesOf(dump.asBinBuffer()), joined(records));
    EXPECT_EQ(requests(2056), 3u);

    px420Session session;
    ASSERT_TRUE(session.decode(dump.asBinBuffer()));
    EXPECT_EQ(session.recordCount, 40u);
    ASSERT_EQ(session.series.size(), 3u);
    std::vector<std::size_t> pointCounts;
    for (const px420Series& series : session.series) {
        pointCounts.push_back(series.points.size());
    }
    EXPECT_EQ(pointCounts, (std::vector<std::size_t>{10, 15, 15}));
    EXPECT_EQ(session.series[0].id, 2u);
}

struct pagesCase {
    std::uint32_t records;
    std::size_t pages;
};

class Px420WorkerPagesTest : public Px420WorkerTest,
                             public ::testing::WithParamInterface<pagesCase> {};

TEST_P(Px420WorkerPagesTest, ReadsThePagesThatHoldRecords) {
    recordsSet(recordsOf(GetParam().records));
    connect();
    ASSERT_TRUE(runUntil(px420WorkerCommand::dataDownload, px420Event::dataDownloaded));
    EXPECT_EQ(requests(2056), GetParam().pages);
    EXPECT_EQ(events->lastPayload(eventId(px420Event::dataDownloaded)).asBinBuffer().length(),
              GetParam().records * 32);
}

INSTANTIATE_TEST_SUITE_P(Counts, Px420WorkerPagesTest,
                         ::testing::Values(pagesCase{15, 1}, pagesCase{16, 2}, pagesCase{30, 2},
                                           pagesCase{31, 3}),
                         [](const auto& info) {
                             return "Records" + std::to_string(info.param.records);
                         });

struct budgetCase {
    const char* name;
    // Page calls (counted from 0) that fail.
    std::set<int> failingCalls;
    px420Event outcome;
};

class Px420WorkerBudgetTest : public Px420WorkerTest,
                              public ::testing::WithParamInterface<budgetCase> {};

TEST_P(Px420WorkerBudgetTest, FailedPageReadsShareOneBudget) {
    const std::vector<Bytes> records = recordsOf(60);
    recordsSet(records);
    auto calls = std::make_shared<std::atomic<int>>(0);
    const std::set<int> failing = GetParam().failingCalls;
    port.instrument.procedureSet(2056, 18, [records, calls, failing](const RpcCall& call) {
        if (failing.count((*calls)++) != 0) {
            return RpcAnswer::failure(simulator::rpcStatus::notReady);
        }
        const std::uint16_t page = simulator::WireReader(call.parameters).u16();
        return RpcAnswer::success(simulator::WireWriter().byteArray(pageOf(records, page)).bytes());
    });
    connect();
    ASSERT_TRUE(runUntil(px420WorkerCommand::dataDownload, GetParam().outcome));
    EXPECT_EQ(events->countOf(eventId(px420Event::dataDownloaded)) +
                  events->countOf(eventId(px420Event::downloadFailed)),
              1u);
}

INSTANTIATE_TEST_SUITE_P(Failures, Px420WorkerBudgetTest,
                         ::testing::Values(budgetCase{"TenSpreadFailuresEndIt",
                                                      {0, 2, 3, 5, 6, 8, 9, 10, 11, 12},
                                                      px420Event::downloadFailed},
                                           budgetCase{"NineFailuresThenSuccess",
                                                      {0, 1, 2, 3, 4, 6, 7, 9, 11},
                                                      px420Event::dataDownloaded},
                                           budgetCase{"TenInARowOnTheFirstPage",
                                                      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                                                      px420Event::downloadFailed}),
                         [](const ::testing::TestParamInfo<budgetCase>& info) {
                             return info.param.name;
                         });

TEST_F(Px420WorkerTest, APageShortOfRecordsIsAFailedReadNeverAShortDump) {
    const std::vector<Bytes> records = recordsOf(20);
    recordsSet(records);
    port.instrument.procedureSet(2056, 18, [records](const RpcCall& call) {
        const std::uint16_t page = simulator::WireReader(call.parameters).u16();
        Bytes bytes = pageOf(records, page);
        bytes.resize(bytes.size() - 32);
        return RpcAnswer::success(simulator::WireWriter().byteArray(bytes).bytes());
    });
    connect();
    ASSERT_TRUE(runUntil(px420WorkerCommand::dataDownload, px420Event::downloadFailed));
    EXPECT_EQ(events->countOf(eventId(px420Event::dataDownloaded)), 0u);
    EXPECT_EQ(requests(2056), 10u);
}

struct spoiltPageCase {
    const char* name;
    std::uint16_t page;
    simulator::AnswerFaults faults;
};

void PrintTo(const spoiltPageCase& spoiling, std::ostream* out) {
    *out << spoiling.name;
}

// At the instrument's own rate, so that the rest of a spoilt page is still on the line when the
// worker asks again.
class Px420WorkerSpoiltPageTest : public Px420WorkerTest,
                                  public ::testing::WithParamInterface<spoiltPageCase> {
protected:
    Px420WorkerSpoiltPageTest() : Px420WorkerTest(simulator::SimulatorOptions{}) {}
};

TEST_P(Px420WorkerSpoiltPageTest, TheDownloadStillBringsEveryRecordAsStored) {
    const std::vector<Bytes> records = recordsOf(45);
    recordsSet(records);
    auto spoilt = std::make_shared<std::atomic<bool>>(false);
    simulator::Simulator& instrument = port.instrument;
    instrument.procedureSet(
        2056, 18, [records, spoilt, &instrument, spoiling = GetParam()](const RpcCall& call) {
            const std::uint16_t page = simulator::WireReader(call.parameters).u16();
            if (page == spoiling.page && !spoilt->exchange(true)) {
                instrument.faultSet(spoiling.faults);
            }
            return RpcAnswer::success(
                simulator::WireWriter().byteArray(pageOf(records, page)).bytes());
        });
    connect();
    queue(px420WorkerCommand::dataDownload);
    ASSERT_TRUE(events->waitFor(eventId(px420Event::dataDownloaded)));
    EXPECT_EQ(
        devicetest::bytesOf(events->lastPayload(eventId(px420Event::dataDownloaded)).asBinBuffer()),
        joined(records));
    EXPECT_TRUE(spoilt->load());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, Px420WorkerSpoiltPageTest,
    ::testing::Values(
        // Later than the worker waits for a page's header, however busy the machine.
        spoiltPageCase{"LateFirstPage",
                       0,
                       {.delayMs = devicetest::SimulatedPort::patientAnswerMs + 250,
                        .spoiledAnswers = 1}},
        spoiltPageCase{"DamagedHeaderOfTheMiddlePage",
                       1,
                       {.headerChecksumDamaged = true, .spoiledAnswers = 1}}),
    [](const ::testing::TestParamInfo<spoiltPageCase>& info) { return info.param.name; });

TEST_F(Px420WorkerTest, RecordsOfTheWrongLengthFailTheDownload) {
    std::vector<Bytes> records = recordsOf(3);
    records[1].pop_back();
    recordsSet(records);
    connect();
    ASSERT_TRUE(runUntil(px420WorkerCommand::dataDownload, px420Event::downloadFailed));
    EXPECT_EQ(events->countOf(eventId(px420Event::dataDownloaded)), 0u);
}

TEST_F(Px420WorkerTest, AnEmptyStoreIsReported) {
    connect();
    ASSERT_TRUE(runUntil(px420WorkerCommand::dataDownload, px420Event::storageEmpty));
    EXPECT_EQ(requests(2056), 0u);
}

TEST_F(Px420WorkerTest, AnUnreadableRecordCountFailsTheDownload) {
    port.instrument.procedureSet(
        2054, 3, [](const RpcCall&) { return RpcAnswer::failure(simulator::rpcStatus::notReady); });
    connect();
    ASSERT_TRUE(runUntil(px420WorkerCommand::dataDownload, px420Event::downloadFailed));
}

TEST_F(Px420WorkerTest, LosingTheInstrumentMidDownloadStoresNothing) {
    const std::vector<Bytes> records = recordsOf(60);
    recordsSet(records);
    simulator::Simulator& instrument = port.instrument;
    port.instrument.procedureSet(2056, 18, [records, &instrument](const RpcCall& call) {
        const std::uint16_t page = simulator::WireReader(call.parameters).u16();
        if (page == 2) {
            instrument.faultSet({.silentRequests = simulator::AnswerFaults::unlimited});
        }
        return RpcAnswer::success(simulator::WireWriter().byteArray(pageOf(records, page)).bytes());
    });
    connect();
    // The silence is waited out as the program waits; a page missed before it changes nothing.
    port.programTimeout();
    ASSERT_TRUE(runUntil(px420WorkerCommand::dataDownload, px420Event::downloadFailed));
    ASSERT_TRUE(runUntil(px420WorkerCommand::poll, px420Event::disconnected));
    EXPECT_FALSE(worker->connectedGet());
    EXPECT_EQ(events->countOf(eventId(px420Event::dataDownloaded)), 0u);
}

struct eraseCase {
    const char* name;
    bool accepted;
    bool refused;
    std::size_t erasedEvents;
    std::size_t failedEvents;
};

class Px420WorkerEraseTest : public Px420WorkerTest,
                             public ::testing::WithParamInterface<eraseCase> {};

TEST_P(Px420WorkerEraseTest, OnlyAnAcceptedEraseIsReported) {
    recordsSet(recordsOf(2));
    px420.stateChange([](Px420State& state) { state.eraseAccepted = GetParam().accepted; });
    if (GetParam().refused) {
        port.instrument.procedureSet(2055, 10, [](const RpcCall&) {
            return RpcAnswer::failure(simulator::rpcStatus::notReady);
        });
    }
    connect();
    runFully(px420WorkerCommand::storageErase);
    EXPECT_EQ(events->countOf(eventId(px420Event::storageErased)), GetParam().erasedEvents);
    EXPECT_EQ(events->countOf(eventId(px420Event::commandFailed)), GetParam().failedEvents);
}

INSTANTIATE_TEST_SUITE_P(Answers, Px420WorkerEraseTest,
                         ::testing::Values(eraseCase{"Accepted", true, false, 1, 0},
                                           eraseCase{"AnsweredFalse", false, false, 0, 1},
                                           eraseCase{"CallRefused", true, true, 0, 1}),
                         [](const ::testing::TestParamInfo<eraseCase>& info) {
                             return info.param.name;
                         });

// A write the instrument refuses is reported with its command, and nothing is read back as if
// it had been done.
struct refusedWriteCase {
    const char* name;
    px420WorkerCommand command;
    std::uint16_t rpcId;
    std::uint16_t signature;
    OvVariant payload;
    px420Event readBack;
};

void PrintTo(const refusedWriteCase& refused, std::ostream* out) {
    *out << refused.name;
}

class Px420WorkerRefusedWriteTest : public Px420WorkerTest,
                                    public ::testing::WithParamInterface<refusedWriteCase> {};

TEST_P(Px420WorkerRefusedWriteTest, IsReportedWithItsCommand) {
    const refusedWriteCase& refused = GetParam();
    port.instrument.procedureSet(refused.rpcId, refused.signature, [](const RpcCall&) {
        return RpcAnswer::failure(simulator::rpcStatus::notReady);
    });
    connect();
    ASSERT_TRUE(runUntil(refused.command, px420Event::commandFailed, refused.payload));
    EXPECT_EQ(events->lastPayload(eventId(px420Event::commandFailed)).asLong(),
              static_cast<std::int32_t>(refused.command));
    EXPECT_EQ(events->countOf(eventId(refused.readBack)), 0u);
    EXPECT_TRUE(worker->connectedGet());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Px420WorkerRefusedWriteTest,
    ::testing::Values(
        refusedWriteCase{"Settings", px420WorkerCommand::settingsWrite, 2058, 14,
                         OvVariant(devicetest::bufferOf(simulator::px420SettingsEncode({}))),
                         px420Event::settingsRead},
        refusedWriteCase{"Clock", px420WorkerCommand::clockSet, 6, 17, OvVariant(0),
                         px420Event::deviceTime}),
    [](const ::testing::TestParamInfo<refusedWriteCase>& info) { return info.param.name; });

TEST_F(Px420WorkerTest, WritesCarriedOutReportNoFailure) {
    connect();
    runFully(px420WorkerCommand::settingsWrite,
             OvVariant(devicetest::bufferOf(simulator::px420SettingsEncode({}))));
    runFully(px420WorkerCommand::clockSet);
    EXPECT_EQ(events->countOf(eventId(px420Event::commandFailed)), 0u);
}

TEST_F(Px420WorkerTest, AnUnknownCommandIsDroppedAndTheRestRun) {
    connect();
    worker->queue().post(9);
    ASSERT_TRUE(runUntil(px420WorkerCommand::clockRead, px420Event::deviceTime));
    EXPECT_TRUE(worker->queue().isEmpty());
}

// How a download is stopped half-way: by the screen's disconnect, or by its Cancel.
struct DownloadStopCase {
    const char* name;
    bool disconnecting;
};

class Px420WorkerDownloadStopTest : public Px420WorkerTest,
                                    public ::testing::WithParamInterface<DownloadStopCase> {
protected:
    void stop() {
        if (GetParam().disconnecting) {
            // Returns once the cycle has ended.
            worker->disconnect();
        } else {
            worker->downloadStop();
        }
    }
    // Returns once the worker has run its next command: the download is over.
    void settle() {
        if (!GetParam().disconnecting) {
            ASSERT_TRUE(runUntil(px420WorkerCommand::clockRead, px420Event::deviceTime));
        }
    }
};

TEST_P(Px420WorkerDownloadStopTest, EndsBetweenTwoPagesAndReportsNothing) {
    // 67 pages, slow enough that the stop comes long before the last.
    constexpr std::size_t records = 1000;
    constexpr std::size_t pages = (records + simulator::px420RecordsPerPage - 1) / simulator::px420RecordsPerPage;
    recordsSet(recordsOf(records));
    connect();
    port.instrument.faultSet({.delayMs = 30});
    worker->downloadAsk();
    ASSERT_TRUE(EventLog::spinUntil([&] { return requests(2056) > 0; }));
    stop();
    // The page under way may still be asked for; none after it.
    const std::size_t pagesAsked = requests(2056);
    settle();
    EventLog::deliver();
    EXPECT_LE(requests(2056), pagesAsked + 1);
    EXPECT_LT(requests(2056), pages);
    EXPECT_EQ(events->countOf(eventId(px420Event::dataDownloaded)), 0u);
    EXPECT_EQ(events->countOf(eventId(px420Event::downloadFailed)), 0u);
    EXPECT_EQ(worker->connectedGet(), !GetParam().disconnecting);
}

INSTANTIATE_TEST_SUITE_P(Stops, Px420WorkerDownloadStopTest,
                         ::testing::Values(DownloadStopCase{"Disconnect", true},
                                           DownloadStopCase{"Cancel", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Px420WorkerTest, ADownloadAskedAfterAStopRuns) {
    recordsSet(recordsOf(150));
    connect();
    worker->downloadStop();
    worker->downloadAsk();
    ASSERT_TRUE(events->waitFor(eventId(px420Event::dataDownloaded)));
    EXPECT_EQ(events->lastPayload(eventId(px420Event::dataDownloaded)).asBinBuffer().length(), 150u * 32u);
}

TEST_F(Px420WorkerTest, BootloaderEnterSwitchesTheInstrumentAndFreesThePort) {
    connect();
    worker->pollStop();
    worker->disconnect();
    const devicetest::TransferThreadWatch watch(port.uart());
    // Asked on the main thread, as the screen asks it.
    EXPECT_TRUE(worker->bootloaderEnter());
    EXPECT_GT(watch.monitor->transfers(), 0u);
    EXPECT_EQ(watch.monitor->onMainThread(), 0u);
    EXPECT_EQ(port.instrument.modeGet(), simulator::SimulatorMode::bootloader);
    EXPECT_EQ(px420.stateGet().bootloaderRequestSeconds, 0u);
    EXPECT_FALSE(port.master->isActive());
    // With the port closed there is nothing to switch.
    EXPECT_FALSE(worker->bootloaderEnter());
}

TEST(Px420WorkerWithoutMasterTest, HasNothingToSwitchOrConnect) {
    deviceScreenTexts texts;
    OvRpcMasterIntfPtr noMaster;
    px420IoWorker worker(texts, &noMaster);
    EXPECT_FALSE(worker.bootloaderEnter());
    EXPECT_TRUE(worker.start());
    EXPECT_FALSE(worker.connectedGet());
}

TEST_F(Px420WorkerTest, ADisconnectWhileTheProbeWaitsConnectsNothing) {
    // Late, but within the master's wait.
    port.instrument.faultSet({.delayMs = 300});
    worker->start();
    ASSERT_TRUE(EventLog::spinUntil([&] { return requests(1) > 0; }));
    worker->disconnect();
    uicoretest::spinFor(uicoretest::milliseconds(2 * px420IoWorker::cycleMs));
    EventLog::deliver();
    EXPECT_FALSE(worker->connectedGet());
    EXPECT_TRUE(events->ids().empty());
    EXPECT_TRUE(texts.serialTextGet().empty());
}

// An instrument still in its bootloader (the firmware road wrote nothing) hears the identity
// requests with which the worker waits for it: none may hold the bootloader's enquiry byte, which
// the bootloader would answer, and then wait on for its client.
TEST_F(Px420WorkerTest, ItsRequestsNeverCarryItsBootloadersEnquiry) {
    // An answer that names the sequence number before the enquiry byte: skipped as another
    // request's, it leaves the identification failed and the next request numbered after it.
    port.instrument.faultSet({.sequence = simulator::px420Enquiry - 1, .spoiledAnswers = 1});
    worker->start();
    ASSERT_TRUE(EventLog::spinUntil([&] { return requests(1) > 0 && worker->idleGet(); }));
    ASSERT_FALSE(worker->connectedGet());
    port.instrument.modeSet(simulator::SimulatorMode::bootloader);
    const devicetest::BootloaderListener bootloader(
        port.instrument, simulator::px420Bootloader([] { return simulator::px420InformationEncode({}); }));
    worker->start();
    ASSERT_TRUE(EventLog::spinUntil([&] { return bootloader.requestsHeard() > 0 && worker->idleGet(); }));
    EXPECT_EQ(bootloader.answersGiven(), 0u);
    EXPECT_FALSE(worker->connectedGet());
}

// An instrument restarting from its bootloader is asked again soon after an identification found
// it silent, not only at the next poll: it is taken up within about a second of answering.
TEST_F(Px420WorkerTest, WhileItsRestartIsAwaitedItIsAskedAgainBeforeTheNextPoll) {
    port.instrument.modeSet(simulator::SimulatorMode::bootloader);
    const devicetest::BootloaderListener bootloader(
        port.instrument, simulator::px420Bootloader([] { return simulator::px420InformationEncode({}); }));
    worker->restartAwait();
    // The restart's own asking comes about a second after the first identification, some five
    // seconds in; the next poll's, the second request otherwise, this long after the start.
    constexpr std::uint32_t pollMs = 15'000;
    const auto started = std::chrono::steady_clock::now();
    worker->pollStart(pollMs);
    ASSERT_TRUE(EventLog::spinUntil([&] { return bootloader.requestsHeard() >= 1; })) << "never identified";
    ASSERT_TRUE(EventLog::spinUntil([&] { return bootloader.requestsHeard() >= 2; }));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(pollMs))
        << "asked again only by the next poll";
    port.instrument.modeSet(simulator::SimulatorMode::normal);
    EXPECT_TRUE(connectionReported());
    EXPECT_EQ(events->countOf(eventId(px420Event::disconnected)), 0u);
}

class Px420WorkerLineTest : public Px420WorkerTest,
                            public ::testing::WithParamInterface<devicetest::LineCase> {};

TEST_P(Px420WorkerLineTest, TheMainThreadNeverTalksToTheInstrument) {
    const devicetest::TransferThreadWatch watch(port.uart());
    GetParam().apply(port);
    worker->measuringSet(true);
    ASSERT_TRUE(worker->start());
    ASSERT_TRUE(worker->pollStart(200));
    // Every poll tick probes the silent instrument, or polls the answering one.
    ASSERT_TRUE(EventLog::spinUntil([&] { return requests(1) >= 3; }));
    worker->queue().post(static_cast<std::int32_t>(px420WorkerCommand::clockRead));
    worker->start();
    ASSERT_TRUE(EventLog::spinUntil([&] { return requests(1) >= 4; }));
    worker->pollStop();
    worker->disconnect();
    EXPECT_FALSE(worker->connectedGet());
    EXPECT_EQ(events->countOf(eventId(px420Event::connected)), GetParam().silent ? 0u : 1u);
    EXPECT_GT(watch.monitor->transfers(), 0u);
    EXPECT_EQ(watch.monitor->onMainThread(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Instruments, Px420WorkerLineTest,
                         ::testing::ValuesIn(devicetest::lineCases()), devicetest::lineCaseName);

TEST_F(Px420WorkerTest, PollStartConnectsAndKeepsPolling) {
    worker->measuringSet(true);
    ASSERT_TRUE(worker->pollStart(300));
    ASSERT_TRUE(events->waitFor(eventId(px420Event::connected)));
    ASSERT_TRUE(
        EventLog::spinUntil([&] { return events->countOf(eventId(px420Event::liveData)) >= 3; }));
    worker->pollStop();
}

} // namespace
