// The selector modules and the finder's questions about a port, against the simulated
// instruments and their bootloaders on a pseudo-terminal at the instruments' own rates: which
// port gives which list entry, which ports are never opened, and a probe that fails without
// harming the thread that asks.

#include "app/devices/devicePortAsk.h"
#include "app/devices/px420SelectorModule.h"
#include "app/devices/telmoOneSelectorModule.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/events/OvEventDispatcher.h"
#include "tools/simulator/families/Px420Family.h"
#include "tools/simulator/families/TelmoOneFamily.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>

namespace {

enum class family { telmoOne, px420 };

// A real line: the instrument hears only what is sent at its rate.
simulator::SimulatorOptions rateChecked() {
    simulator::SimulatorOptions options;
    options.lineRateChecked = true;
    return options;
}

// An instrument of the family on a port; the text the port list shows for it is built from
// the description and the port name.
class SelectorFixture {
public:
    SelectorFixture(family kind, bool inBootloader) {
        if (kind == family::px420) {
            px420 = std::make_unique<simulator::Px420Family>(port.instrument);
        } else {
            telmoOne = std::make_unique<simulator::TelmoOneFamily>(port.instrument);
        }
        if (inBootloader) {
            port.instrument.modeSet(simulator::SimulatorMode::bootloader);
        }
    }

    OvString portText(const char16_t* description) const {
        OvString text(description);
        if (!text.empty()) {
            text += u" (";
            text += port.portName();
            text += u")";
            return text;
        }
        return port.portName();
    }
    std::optional<deviceSelectionEntry> ask(const char16_t* description,
                                            portQuestions asked = portQuestions::deviceAndBootloader) const {
        return devicePortAsk(OvReflectedClassIntfPtr(port.channel), port.master, port.portName(),
                             portText(description), asked);
    }

    devicetest::SimulatedPort port{rateChecked()};
    std::unique_ptr<simulator::Px420Family> px420;
    std::unique_ptr<simulator::TelmoOneFamily> telmoOne;
};

struct selectionCase {
    const char* name;
    family kind;
    bool inBootloader;
    const char16_t* description;
    // Null: no entry.
    const char16_t* listText;
    deviceFamily familyId;
    std::uint32_t startMode;
    portQuestions asked = portQuestions::deviceAndBootloader;
};

const char* familyIdName(deviceFamily id) {
    switch (id) {
    case deviceFamily::none:
        return "none";
    case deviceFamily::telmoOne:
        return "TELMO ONE";
    case deviceFamily::px420:
        return "PX420";
    }
    return "unknown";
}

// What the port holds, what it is asked, and the entry it should give.
void PrintTo(const selectionCase& c, std::ostream* os) {
    *os << c.name << ": a " << (c.kind == family::px420 ? "PX420" : "TELMO ONE")
        << (c.inBootloader ? " in its bootloader" : " running") << " behind \""
        << ovTestText(OvString(c.description)) << "\", asked for "
        << (c.asked == portQuestions::deviceOnly ? "the instrument alone"
                                                 : "the instrument and its bootloader")
        << "; expected ";
    if (c.listText == nullptr) {
        *os << "no entry";
        return;
    }
    *os << "\"" << ovTestText(OvString(c.listText)) << "\" of family "
        << familyIdName(c.familyId) << " in start mode " << c.startMode;
}

class SelectionTest : public ::testing::TestWithParam<selectionCase> {};

TEST_P(SelectionTest, ThePortGivesItsEntry) {
    const selectionCase& c = GetParam();
    SelectorFixture fixture(c.kind, c.inBootloader);
    const std::optional<deviceSelectionEntry> entry = fixture.ask(c.description, c.asked);
    if (c.listText == nullptr) {
        EXPECT_FALSE(entry.has_value());
    } else {
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->listText, OvString(c.listText));
        // By name: gtest prints an enum class as its bytes.
        EXPECT_EQ(std::string(familyIdName(entry->family)), familyIdName(c.familyId));
        EXPECT_EQ(entry->startMode, c.startMode);
        EXPECT_EQ(entry->portName, fixture.port.portName());
    }
    EXPECT_FALSE(fixture.port.channel->isOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Ports, SelectionTest,
    ::testing::Values(selectionCase{"TelmoOne", family::telmoOne, false, u"TELMO ONE",
                                    u"TELMO ONE   S/N:  010203-0643-001234", deviceFamily::telmoOne,
                                    1},
                      selectionCase{"Px420", family::px420, false, u"Radon monitor PX420",
                                    u"PX420           S/N:  010203-0643-001234",
                                    deviceFamily::px420, 1},
                      selectionCase{"TelmoOneBootloader", family::telmoOne, true, u"TELMO ONE",
                                    u"TELMO ONE BOOTLOADER", deviceFamily::telmoOne, 2},
                      selectionCase{"Px420Bootloader", family::px420, true, u"PX420",
                                    u"PX420 BOOTLOADER", deviceFamily::px420, 2},
                      selectionCase{"TelmoOneNamedPortWithAPx420", family::px420, false,
                                    u"TELMO ONE", nullptr, deviceFamily::none, 0},
                      selectionCase{"Px420NamedPortWithATelmoOne", family::telmoOne, false,
                                    u"PX420", nullptr, deviceFamily::none, 0},
                      // Asked for the running instrument alone, as after the firmware road: a
                      // bootloader is not asked, and so not found.
                      selectionCase{"Px420AskedForTheInstrumentAlone", family::px420, false, u"PX420",
                                    u"PX420           S/N:  010203-0643-001234", deviceFamily::px420, 1,
                                    portQuestions::deviceOnly},
                      selectionCase{"Px420BootloaderNotAsked", family::px420, true, u"PX420", nullptr,
                                    deviceFamily::none, 0, portQuestions::deviceOnly},
                      selectionCase{"TelmoOneBootloaderNotAsked", family::telmoOne, true, u"TELMO ONE",
                                    nullptr, deviceFamily::none, 0, portQuestions::deviceOnly}),
    [](const ::testing::TestParamInfo<selectionCase>& info) { return info.param.name; });

struct untouchedCase {
    const char* name;
    const char16_t* description;
};

class UntouchedPortTest : public ::testing::TestWithParam<untouchedCase> {};

TEST_P(UntouchedPortTest, APortNamingNeitherModelIsNeverOpened) {
    SelectorFixture fixture(family::px420, false);
    for (int scan = 0; scan < 2; ++scan) {
        EXPECT_FALSE(fixture.ask(GetParam().description).has_value());
    }
    EXPECT_TRUE(fixture.port.instrument.requestsGet().empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, UntouchedPortTest,
                         ::testing::Values(untouchedCase{"OtherEquipment", u"USB Serial"},
                                           untouchedCase{"NoDescription", u""}),
                         [](const ::testing::TestParamInfo<untouchedCase>& info) {
                             return info.param.name;
                         });

TEST(SelectorOrderTest, ARecognisedTelmoOneIsNotPutToTheRadonMonitorModule) {
    SelectorFixture fixture(family::telmoOne, false);
    // Both model names in the text: only the first module's question reaches the port.
    ASSERT_TRUE(fixture.ask(u"TELMO ONE PX420").has_value());
    EXPECT_EQ(devicetest::rpcRequestCount(fixture.port.instrument, 1), 1u);
}

TEST(SelectorModuleTest, ANewModuleKnowsNothingAndTouchesNoPort) {
    SelectorFixture fixture(family::px420, true);
    px420SelectorModule module;
    module.connectionSet(OvReflectedClassIntfPtr(fixture.port.channel), fixture.port.master,
                         fixture.port.portName());
    EXPECT_FALSE(module.bootloaderProbe());
    EXPECT_EQ(module.captionGet(), u"NULL");
    EXPECT_EQ(module.bootloaderCaptionGet(), u"PX420 BOOTLOADER");
    EXPECT_EQ(module.familyIdGet(), 2u);
    EXPECT_TRUE(module.bootloaderCheck());
    // A probe that fails leaves the caption at "NULL".
    EXPECT_FALSE(module.probe(fixture.portText(u"PX420")));
    EXPECT_EQ(module.captionGet(), u"NULL");
    EXPECT_EQ(telmoOneSelectorModule().familyIdGet(), 1u);
}

TEST(SelectorFailureTest, AProbeThatThrowsLeavesThePortUnrecognisedAndLogsWhy) {
    devicetest::EventLog::deliver();
    devicetest::EventLog log(OvEventDispatcher::logCategory);
    SelectorFixture fixture(family::px420, false);
    // An object that is no serial channel: the first call by name fails.
    const OvReflectedClassIntfPtr notAChannel(fixture.port.master);
    const std::optional<deviceSelectionEntry> entry =
        devicePortAsk(notAChannel, fixture.port.master, fixture.port.portName(),
                      fixture.portText(u"TELMO ONE PX420"));
    EXPECT_FALSE(entry.has_value());
    devicetest::EventLog::deliver();
    const OvString expected = OvString(u"Failed to probe port '") + fixture.port.portName();
    std::size_t failures = 0;
    for (const devicetest::EventLog::Entry& line : log.entries()) {
        const OvString text = line.payload.itemGet(OvVariant(0)).asString();
        failures += text.find(expected) != ovNpos ? 1 : 0;
    }
    EXPECT_EQ(failures, 2u);
}

} // namespace
