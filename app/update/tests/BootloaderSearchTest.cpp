// The search for the instrument's bootloader: tries with a fresh channel and a fresh client
// each, the pause before each handshake, and the ways it ends without a client, an unplugged
// instrument apart from a silent one; then once with the real clients on a simulated
// instrument's channel.

#include "app/update/bootloaderSearch.h"
#include "app/update/tests/ScriptedBootloader.h"
#include "framework/comm/OvChannelIoFactory.h"
#include "framework/comm/OvCommMain.h"
#include "framework/core/registrar/OvCoreMain.h"
#include "framework/reflection/OvVariant.h"
#include "tools/simulator/Simulator.h"
#include "tools/simulator/families/TelmoOneFamily.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

// A channel the source gives: none (no instrument), one on a port that is there, or one whose
// port vanished under it (an unplugged instrument).
enum class given { none, there, gone };

struct searchCase {
    const char* label;
    // Channels the source gives, in order; past them none.
    std::vector<given> channels;
    // Whether the factory knows the name.
    bool nameKnown;
    // The handshake answer of each client made.
    std::vector<bool> handshakes;
    bootloaderSearchEnd end;
    // Tries begun: each reads the channel anew.
    std::size_t tries;
    std::size_t clientsMade;
    std::size_t pauses;
};

// A failing row names itself, not its bytes.
void PrintTo(const searchCase& c, std::ostream* os) {
    *os << c.label;
}

class BootloaderSearchTest : public ::testing::TestWithParam<searchCase> {
protected:
    static void SetUpTestSuite() {
        ovCoreClassesRegister();
        ovCommClassesRegister();
    }

    bootloaderSearchSetup setup() {
        const searchCase& c = GetParam();
        return {
            .channel =
                [this, &c] {
                    const given kind = channelsRead < c.channels.size() ? c.channels[channelsRead] : given::none;
                    ++channelsRead;
                    OvReflectedClassIntfPtr channel = channelMake(kind);
                    channelsGiven.push_back(channel);
                    return channel;
                },
            .clientCreate = [this, &c](const OvString& name, const OvReflectedClassIntfPtr& channel)
                -> std::unique_ptr<bootloader> {
                EXPECT_EQ(name, OvString(u"PX420"));
                EXPECT_EQ(channel.get(), channelsGiven.back().get()) << "not the fresh channel";
                if (!c.nameKnown) {
                    return nullptr;
                }
                const bool answers = c.handshakes.at(clientsMade++);
                return std::make_unique<scriptedBootloader>(steps, std::deque<bool>{answers});
            },
            .pause = [this](ovU32 ms) { pauses.push_back(ms); }};
    }

    static OvReflectedClassIntfPtr channelMake(given kind) {
        if (kind == given::none) {
            return nullptr;
        }
        OvReflectedClassIntfPtr channel = OvChannelIoFactory::channelCreate(u"OvChannelIoUart");
        if (kind == given::gone) {
            channel->propertySet(u"port", OvVariant(OvString(u"/nonexistent/ttyUSB9")));
            channel->call(u"open");
        }
        return channel;
    }

    std::size_t channelsRead = 0;
    std::vector<OvReflectedClassIntfPtr> channelsGiven;
    std::size_t clientsMade = 0;
    std::vector<ovU32> pauses;
    std::vector<std::string> steps;
};

TEST_P(BootloaderSearchTest, EndsAsTheTriesGo) {
    const searchCase& c = GetParam();
    bootloaderSearchResult found = bootloaderSearch(u"PX420", setup());
    EXPECT_EQ(found.end, c.end);
    EXPECT_EQ(found.client != nullptr, c.end == bootloaderSearchEnd::found);
    EXPECT_EQ(channelsRead, c.tries);
    EXPECT_EQ(clientsMade, c.clientsMade);
    EXPECT_EQ(pauses, std::vector<ovU32>(c.pauses, 250));
    // Every client but the one handed back is gone, each after its own handshake.
    const std::size_t deleted = std::count(steps.begin(), steps.end(), "deleted");
    EXPECT_EQ(deleted, c.clientsMade - (found.client ? 1 : 0));
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "handshake"), c.pauses);
}

INSTANTIATE_TEST_SUITE_P(
    Tries, BootloaderSearchTest,
    ::testing::Values(
        searchCase{"FoundAtOnce", {given::there}, true, {true}, bootloaderSearchEnd::found, 1, 1, 1},
        searchCase{"FoundInTheFourthTry",
                   {given::there, given::there, given::there, given::there},
                   true,
                   {false, false, false, true},
                   bootloaderSearchEnd::found,
                   4,
                   4,
                   4},
        searchCase{"FourSilentTries",
                   {given::there, given::there, given::there, given::there, given::there},
                   true,
                   {false, false, false, false},
                   bootloaderSearchEnd::noHandshake,
                   4,
                   4,
                   4},
        searchCase{"NoClientForTheName",
                   {given::there, given::there},
                   false,
                   {},
                   bootloaderSearchEnd::noClient,
                   1,
                   0,
                   0},
        searchCase{"NoInstrument", {given::none}, true, {}, bootloaderSearchEnd::noInstrument, 1, 0, 0},
        searchCase{"InstrumentGoneInTheSecondTry",
                   {given::there, given::none},
                   true,
                   {false},
                   bootloaderSearchEnd::noInstrument,
                   2,
                   1,
                   1},
        // A port that vanishes for a moment, as a native USB serial device that is enumerated
        // again when the instrument restarts into its bootloader, is tried again.
        searchCase{"PortGoneUnderTheFirstTry",
                   {given::gone, given::there},
                   true,
                   {false, true},
                   bootloaderSearchEnd::found,
                   2,
                   2,
                   2},
        searchCase{"PortGoneUnderTheThirdTry",
                   {given::there, given::there, given::gone, given::there},
                   true,
                   {false, false, false, true},
                   bootloaderSearchEnd::found,
                   4,
                   4,
                   4},
        searchCase{"PortGoneInEveryTry",
                   {given::gone, given::gone, given::gone, given::gone},
                   true,
                   {false, false, false, false},
                   bootloaderSearchEnd::noInstrument,
                   4,
                   4,
                   4},
        searchCase{"PortGoneUnderTheLastTry",
                   {given::there, given::there, given::there, given::gone},
                   true,
                   {false, false, false, false},
                   bootloaderSearchEnd::noInstrument,
                   4,
                   4,
                   4},
        searchCase{"PortBackButSilent",
                   {given::gone, given::there, given::there, given::there},
                   true,
                   {false, false, false, false},
                   bootloaderSearchEnd::noHandshake,
                   4,
                   4,
                   4}),
    [](const ::testing::TestParamInfo<searchCase>& info) { return info.param.label; });

TEST(BootloaderSearchRealTest, FindsTheTelmoOnesBootloaderOnItsChannel) {
    ovCoreClassesRegister();
    ovCommClassesRegister();
    simulator::SimulatorOptions options;
    options.lineRateChecked = true;
    simulator::Simulator instrument(options);
    simulator::TelmoOneFamily telmoOne(instrument);
    instrument.modeSet(simulator::SimulatorMode::bootloader);
    const OvReflectedClassIntfPtr channel = OvChannelIoFactory::channelCreate(u"OvChannelIoUart");
    channel->propertySet(u"port", OvVariant(OvString::fromUtf8(instrument.slavePath())));
    channel->call(u"rateSet", OvVariant(ovU32{9600}));
    channel->call(u"open");

    const bootloaderSearchResult found = bootloaderSearch(
        u"TELMO ONE", {.channel = [&channel] { return channel; }, .pause = [](ovU32) {}});
    ASSERT_EQ(found.end, bootloaderSearchEnd::found);
    EXPECT_EQ(found.client->deviceName(), OvString(u"TELMO ONE"));
    EXPECT_TRUE(found.client->ping());
}

} // namespace
