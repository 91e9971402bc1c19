// The device finder against simulated instruments on pseudo-terminals that the port list
// shows through TELMOLAB_EXTRA_PORTS, described by their model names as a USB product string
// names them: what the table holds and which events announce it, in which order; ports that
// vanish; ports refused to this user, and what the user is told of them; failed cycles that
// still end the wait for the first search; a prompt stop.

#include "app/devices/testing/DeviceTestSupport.h"
#include "app/shell/deviceFinder.h"
#include "app/shell/portNotOpenedText.h"
#include "app/shell/testing/SimulatedInstruments.h"
#include "framework/comm/OvChannelIoUart.h"
#include "framework/comm/OvExtraSerialPorts.h"
#include "framework/comm/OvRpcMaster.h"
#include "framework/core/Exception.h"
#include "framework/events/OvEventDispatcher.h"

#include <gtest/gtest.h>


#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// One event as the test compares it: the id and the payload's text.
using Announcement = std::pair<std::uint32_t, std::string>;

// The id under which a test's port list marks its listings among the finder's events.
constexpr std::uint32_t listingMark = 100;

using shelltest::family;
using shelltest::mode;
using shelltest::SimulatedInstrument;

class FinderTest : public ::testing::Test {
protected:
    FinderTest() {
        devicetest::classesRegister();
        devicetest::EventLog::deliver();
        log_.clear();
        master_ = OvRpcMaster::create();
        // On a busy machine an answer may come late; a missed one would only be asked again
        // a cycle later.
        master_->packetTimeoutSet(devicetest::SimulatedPort::patientAnswerMs);
        channel_ = OvReflectedClassIntfPtr(ovCreate<OvChannelIoIntf, OvChannelIoUart>());
    }

    ~FinderTest() override {
        finder_.reset();
        devicetest::EventLog::deliver();
    }

    // Plugs the instrument in: the port list shows it after those plugged in before.
    SimulatedInstrument& plugIn(family kind, mode state = mode::normal) {
        SimulatedInstrument& plugged = instruments_.plugIn(kind, state);
        portsPublish();
        return plugged;
    }

    // The ports plugged in now, for a finder that sees them come and go while it runs (the
    // environment is not to be changed while another thread reads it).
    // Each listing is marked in the event log with the number of plugging changes it saw.
    deviceFinder::portLister pluggedPorts() {
        return [this](OvUartInfoList& ports) {
            const std::lock_guard<std::mutex> lock(pairsLock_);
            ports.clear();
            ovExtraSerialPortsList(OvString::fromUtf8(pairs_), ports);
            OvEventDispatcher::eventPost(deviceFinder::eventCategory, listingMark,
                                         OvVariant(changes_));
        };
    }

    // Unplugs them at once: their ports are gone from the system and from the port list.
    void unplug(std::initializer_list<SimulatedInstrument*> unplugged) {
        instruments_.unplug(unplugged);
        portsPublish();
    }

    // The events of the first cycle that listed the ports as they are now.
    std::vector<Announcement> announcementsOfCurrentPorts() {
        const std::string mark = std::to_string(changesGet());
        std::vector<Announcement> cycle;
        EXPECT_TRUE(devicetest::EventLog::spinUntil([&] {
            cycle.clear();
            bool marked = false;
            for (const devicetest::EventLog::Entry& entry : log_.entries()) {
                const Announcement announced(entry.id, OvString::toUtf8(entry.payload.asString()));
                if (announced == Announcement(listingMark, mark)) {
                    marked = true;
                } else if (marked) {
                    cycle.push_back(announced);
                    if (entry.id == deviceFinder::selectEvent) {
                        return true;
                    }
                }
            }
            return false;
        }));
        return cycle;
    }

    void finderStart(deviceFinder::portLister lister = {}, deviceFinder::refusalCheck refused = {}) {
        finder_ = std::make_unique<deviceFinder>(channel_, master_, selection_, std::move(lister),
                                                 std::move(refused));
        finder_->start(deviceFinder::threadPriority, false);
    }

    bool searchDoneWait() const {
        return devicetest::EventLog::spinUntil([&] { return finder_->searchDoneGet(); });
    }

    // The events of the cycles since the last call, once the search is done and the next
    // selection event has come.
    std::vector<Announcement> announcementsAfterCycle() {
        EXPECT_TRUE(searchDoneWait());
        EXPECT_TRUE(log_.waitFor(deviceFinder::selectEvent));
        std::vector<Announcement> found;
        for (const devicetest::EventLog::Entry& entry : log_.entries()) {
            found.emplace_back(entry.id, OvString::toUtf8(entry.payload.asString()));
        }
        log_.clear();
        return found;
    }

    // Waits until the finder tables that many rows: on a busy machine a probe may miss its
    // answer and leave a find to a later cycle.
    bool rowsFound(std::int32_t count) {
        return devicetest::EventLog::spinUntil([&] { return finder_->rowCountGet() == count; });
    }

    // The events from the first announced row to the selection that ends its cycle: on a busy
    // machine a probe may miss its answer and leave the find to a later cycle.
    std::vector<Announcement> announcementsUntilFound() {
        std::vector<Announcement> found;
        EXPECT_TRUE(devicetest::EventLog::spinUntil([&] {
            found.clear();
            for (const devicetest::EventLog::Entry& entry : log_.entries()) {
                if (entry.id == deviceFinder::addEvent || !found.empty()) {
                    found.emplace_back(entry.id, OvString::toUtf8(entry.payload.asString()));
                    if (entry.id == deviceFinder::selectEvent) {
                        return true;
                    }
                }
            }
            return false;
        }));
        log_.clear();
        return found;
    }

    void rowExpect(std::int32_t index, const SimulatedInstrument& instrument, deviceFamily kind,
                   std::uint32_t startMode) const {
        const std::optional<deviceSelectionEntry> row = finder_->rowGet(index);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->portName, instrument.path());
        EXPECT_EQ(row->family, kind);
        EXPECT_EQ(row->startMode, startMode);
    }

    std::atomic<std::int32_t> selection_{-1};
    std::unique_ptr<deviceFinder> finder_;
    devicetest::EventLog log_{deviceFinder::eventCategory};

private:
    // Before the finder starts, the environment names the ports; afterwards pluggedPorts().
    std::int32_t changesGet() {
        const std::lock_guard<std::mutex> lock(pairsLock_);
        return changes_;
    }

    void portsPublish() {
        if (!finder_) {
            instruments_.environmentPublish();
        }
        const std::lock_guard<std::mutex> lock(pairsLock_);
        pairs_ = instruments_.portPairsGet();
        ++changes_;
    }

    OvRpcMasterIntfPtr master_;
    OvReflectedClassIntfPtr channel_;
    shelltest::PluggedInstruments instruments_;
    std::mutex pairsLock_;
    std::string pairs_;
    std::int32_t changes_ = 0;
};

const std::string px420Caption = "PX420           S/N:  010203-0643-001234";
const std::string telmoOneCaption = "TELMO ONE   S/N:  010203-0643-001234";

struct foundCase {
    const char* name;
    family kind;
    mode state;
    const char* caption;
    deviceFamily familyId;
    std::uint32_t startMode;
};

class FoundTest : public FinderTest, public ::testing::WithParamInterface<foundCase> {};

TEST_P(FoundTest, TheInstrumentIsTabledAndAnnounced) {
    const foundCase& c = GetParam();
    const SimulatedInstrument& instrument = plugIn(c.kind, c.state);
    finderStart();
    const std::vector<Announcement> expected{{deviceFinder::addEvent, c.caption},
                                             {deviceFinder::selectEvent, "0"}};
    EXPECT_EQ(announcementsUntilFound(), expected);
    EXPECT_EQ(finder_->rowCountGet(), 1);
    rowExpect(0, instrument, c.familyId, c.startMode);
    // A known port is not asked again.
    const std::size_t requests = instrument.line.requestsGet().size();
    EXPECT_EQ(announcementsAfterCycle(),
              (std::vector<Announcement>{{deviceFinder::selectEvent, "0"}}));
    EXPECT_EQ(instrument.line.requestsGet().size(), requests);
}

INSTANTIATE_TEST_SUITE_P(
    Instruments, FoundTest,
    ::testing::Values(
        foundCase{"Px420", family::px420, mode::normal, px420Caption.c_str(), deviceFamily::px420,
                  deviceSelectionEntry::deviceMode},
        foundCase{"TelmoOne", family::telmoOne, mode::normal, telmoOneCaption.c_str(),
                  deviceFamily::telmoOne, deviceSelectionEntry::deviceMode},
        foundCase{"Px420Bootloader", family::px420, mode::bootloader, "PX420 BOOTLOADER",
                  deviceFamily::px420, deviceSelectionEntry::bootloaderMode},
        foundCase{"TelmoOneBootloader", family::telmoOne, mode::bootloader,
                  "TELMO ONE BOOTLOADER", deviceFamily::telmoOne,
                  deviceSelectionEntry::bootloaderMode}),
    uicoretest::caseName<foundCase>);

TEST_F(FinderTest, TwoInstrumentsAreTabledInPortListOrder) {
    const SimulatedInstrument& telmoOne = plugIn(family::telmoOne);
    const SimulatedInstrument& px420 = plugIn(family::px420);
    finderStart();
    const std::vector<Announcement> expected{{deviceFinder::addEvent, telmoOneCaption},
                                             {deviceFinder::addEvent, px420Caption},
                                             {deviceFinder::selectEvent, "0"}};
    EXPECT_EQ(announcementsAfterCycle(), expected);
    rowExpect(0, telmoOne, deviceFamily::telmoOne, deviceSelectionEntry::deviceMode);
    rowExpect(1, px420, deviceFamily::px420, deviceSelectionEntry::deviceMode);
}

TEST_F(FinderTest, ARemovedPortIsAnnouncedAndTheSelectionFollowsTheSelectedPort) {
    SimulatedInstrument& first = plugIn(family::px420);
    plugIn(family::telmoOne);
    const SimulatedInstrument& third = plugIn(family::px420);
    finderStart(pluggedPorts());
    ASSERT_TRUE(rowsFound(3));
    selection_ = 2;
    unplug({&first});
    const std::vector<Announcement> expected{{deviceFinder::removeEvent, "0"},
                                             {deviceFinder::selectEvent, "1"}};
    EXPECT_EQ(announcementsOfCurrentPorts(), expected);
    EXPECT_EQ(finder_->rowCountGet(), 2);
    rowExpect(1, third, deviceFamily::px420, deviceSelectionEntry::deviceMode);
}

TEST_F(FinderTest, UnpluggingEverythingRemovesTheRowsLastFirst) {
    SimulatedInstrument& first = plugIn(family::px420);
    SimulatedInstrument& second = plugIn(family::telmoOne);
    finderStart(pluggedPorts());
    ASSERT_TRUE(rowsFound(2));
    selection_ = 0;
    unplug({&second, &first});
    const std::vector<Announcement> expected{{deviceFinder::removeEvent, "1"},
                                             {deviceFinder::removeEvent, "0"},
                                             {deviceFinder::selectEvent, "-1"}};
    EXPECT_EQ(announcementsOfCurrentPorts(), expected);
    EXPECT_EQ(finder_->rowCountGet(), 0);
}

TEST_F(FinderTest, APortThatVanishesBetweenListingAndOpeningIsNotTabled) {
    SimulatedInstrument& vanishing = plugIn(family::px420);
    const SimulatedInstrument& staying = plugIn(family::telmoOne);
    const std::string listed = vanishing.line.slavePath() + "=" + vanishing.description + ";" +
                               staying.line.slavePath() + "=" + staying.description + ";";
    auto firstListing = std::make_shared<bool>(true);
    finderStart([&vanishing, listed, firstListing](OvUartInfoList& ports) {
        ports.clear();
        ovExtraSerialPortsList(OvString::fromUtf8(listed), ports);
        if (std::exchange(*firstListing, false)) {
            vanishing.line.lineDrop();
        }
    });
    const std::vector<Announcement> expected{{deviceFinder::addEvent, telmoOneCaption},
                                             {deviceFinder::selectEvent, "0"}};
    EXPECT_EQ(announcementsAfterCycle(), expected);
    EXPECT_EQ(finder_->rowCountGet(), 1);
    rowExpect(0, staying, deviceFamily::telmoOne, deviceSelectionEntry::deviceMode);
    // The listed but absent port is asked again, and the search goes on.
    EXPECT_EQ(announcementsAfterCycle(),
              (std::vector<Announcement>{{deviceFinder::selectEvent, "0"}}));
}

// The port a user outside its group may not open. Only a port whose description names a
// family is opened by the search, so only its refusal hides an instrument and is told; the
// group to join is never one whose members get more than the ports.
const char* const refusedPort = "/dev/telmolab-refused-port";
const char* const refusedOnly = "Access to /dev/telmolab-refused-port was refused.";
const char* const joinDialout =
    "Access to /dev/telmolab-refused-port was refused. Add your user to the group \"dialout\" "
    "(sudo usermod -aG dialout $USER) and log in again.";

const OvPortGroup rootGroup{0, u"root"};
const OvPortGroup zeroUnderAnotherName{0, u"wheel"};
const OvPortGroup dialoutGroup{20, u"dialout"};

struct refusalCase {
    const char* name;
    const char* description;
    std::optional<OvPortGroup> owner;
    // The text the user is told; none when the refusal is not told.
    const char* told;
};

void PrintTo(const refusalCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusalTest : public FinderTest, public ::testing::WithParamInterface<refusalCase> {};

TEST_P(RefusalTest, OnlyAPortTheSearchOpensIsToldWithAGroupToJoinThatGivesNoMore) {
    const refusalCase& c = GetParam();
    const std::string listed = std::string(refusedPort) + "=" + c.description;
    finderStart(
        [listed](OvUartInfoList& ports) {
            ports.clear();
            ovExtraSerialPortsList(OvString::fromUtf8(listed), ports);
        },
        [](const OvString& path) { return path == OvString::fromUtf8(refusedPort); });
    ASSERT_TRUE(searchDoneWait());
    const OvString refused = finder_->refusedPortGet();
    if (c.told == nullptr) {
        EXPECT_TRUE(refused.empty()) << OvString::toUtf8(refused);
        return;
    }
    EXPECT_EQ(OvString::toUtf8(refused), refusedPort);
    EXPECT_EQ(portNotOpenedText(refused, true, c.owner).toStdString(), c.told);
}

INSTANTIATE_TEST_SUITE_P(
    Ports, RefusalTest,
    ::testing::Values(
        refusalCase{"BuiltInPortOfGroupRoot", "", rootGroup, nullptr},
        refusalCase{"BuiltInPortOfGroupZeroUnderAnotherName", "16550A", zeroUnderAnotherName,
                    nullptr},
        refusalCase{"BuiltInPortOfDialout", "16550A", dialoutGroup, nullptr},
        refusalCase{"ModelNameInOtherLetterCase", "px420 cable", dialoutGroup, nullptr},
        refusalCase{"Px420OfGroupRoot", "PX420", rootGroup, refusedOnly},
        refusalCase{"TelmoOneOfGroupZeroUnderAnotherName", "TELMO ONE", zeroUnderAnotherName,
                    refusedOnly},
        refusalCase{"Px420OfDialout", "PX420", dialoutGroup, joinDialout},
        refusalCase{"TelmoOneOfDialout", "TELMO ONE", dialoutGroup, joinDialout},
        refusalCase{"Px420OfAGroupWithoutName", "PX420", std::nullopt, refusedOnly}),
    uicoretest::caseName<refusalCase>);

TEST_F(FinderTest, TheSearchIsDoneOnlyAtTheEndOfTheFirstCycle) {
    std::promise<void> listingMayEnd;
    std::shared_future<void> listingEnds = listingMayEnd.get_future().share();
    finderStart([listingEnds](OvUartInfoList& ports) {
        listingEnds.wait();
        ports.clear();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(finder_->searchDoneGet());
    listingMayEnd.set_value();
    EXPECT_EQ(announcementsAfterCycle(),
              (std::vector<Announcement>{{deviceFinder::selectEvent, "-1"}}));
}

struct failureCase {
    const char* name;
    std::function<void()> fail;
    const char* reason;
};

class FailedCycleTest : public FinderTest, public ::testing::WithParamInterface<failureCase> {};

TEST_P(FailedCycleTest, AFailedCycleEndsTheFirstSearchIsLoggedAndTheNextCycleSearches) {
    devicetest::EventLog applog(OvEventDispatcher::logCategory);
    const SimulatedInstrument& instrument = plugIn(family::px420);
    // Whether the failed cycle itself ended the search, seen when the next one lists.
    auto doneBeforeNextListing = std::make_shared<std::atomic<int>>(-1);
    // Atomic: a miss reports it from the test's thread.
    auto listings = std::make_shared<std::atomic<int>>(0);
    finderStart([this, listings, doneBeforeNextListing](OvUartInfoList& ports) {
        if (++*listings == 1) {
            GetParam().fail();
        } else if (*listings == 2) {
            *doneBeforeNextListing = finder_->searchDoneGet() ? 1 : 0;
        }
        OvChannelIoUart::enumerate(ports, false);
    });
    ASSERT_TRUE(searchDoneWait());
    const std::string expected =
        std::string("Failed to search the serial ports: ") + GetParam().reason;
    EXPECT_TRUE(devicetest::EventLog::spinUntil([&] {
        const std::vector<devicetest::EventLog::Entry> lines = applog.entries();
        return std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
            return OvString::toUtf8(line.payload.itemGet(OvVariant(0)).asString()) == expected;
        });
    }));
    const std::vector<Announcement> found{{deviceFinder::addEvent, px420Caption},
                                          {deviceFinder::selectEvent, "0"}};
    // A miss tells whether the finder stopped listing or the instrument stopped answering.
    EXPECT_EQ(announcementsUntilFound(), found)
        << "listings " << *listings << ", requests " << instrument.line.requestsGet().size()
        << ", answers " << instrument.line.answersSentGet() << ", rows " << finder_->rowCountGet();
    EXPECT_EQ(*doneBeforeNextListing, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedCycleTest,
    ::testing::Values(
        failureCase{"RootException", [] { throw Exception(u"port list unreadable"); },
                    "port list unreadable"},
        failureCase{"StandardException", [] { throw std::runtime_error("no sysfs"); },
                    "no sysfs"},
        failureCase{"Anything", [] { throw 42; }, "Unknown exception"}),
    uicoretest::caseName<failureCase>);

// Each stop comes as the finder's pause begins. Ten stops that each waited out the pause would
// take fifteen seconds; prompt ones take a small part of that, even on a loaded machine.
TEST_F(FinderTest, StopEndsThePausePromptly) {
    constexpr std::uint32_t stops = 10;
    long long stoppingMs = 0;
    for (std::uint32_t run = 0; run < stops; ++run) {
        finderStart([](OvUartInfoList& ports) { ports.clear(); });
        ASSERT_TRUE(searchDoneWait());
        const auto before = std::chrono::steady_clock::now();
        finder_->stop();
        stoppingMs += uicoretest::msBetween(before, std::chrono::steady_clock::now());
        EXPECT_EQ(finder_->stateGet(), OvThread::idle);
        EXPECT_EQ(finder_->resultGet(), 0);
    }
    EXPECT_LT(stoppingMs, stops * deviceFinder::pauseMs / 3);
}

} // namespace
