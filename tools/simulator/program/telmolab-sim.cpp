// Plays an instrument on a pseudo-terminal for manual runs: prints the port to open (for example
// TELMOLAB_EXTRA_PORTS="/tmp/telmolab-sim-4711-1=PX420") and answers until interrupted. Without a family the
// procedure table stays empty; "bootloader" starts the family in its bootloader; "demo" gives a
// PX420 a running measurement and two stored series to look at, and a TelmoOne a dose rate that
// wanders about the natural background while its dose grows.

#include "tools/simulator/Simulator.h"
#include "tools/simulator/families/DemoReadings.h"
#include "tools/simulator/families/Px420Family.h"
#include "tools/simulator/families/TelmoOneFamily.h"

#include <csignal>
#include <cstdint>
#include <exception>
#include <iostream>
#include <chrono>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace flag = simulator::px420ReadingFlag;

constexpr std::uint8_t wholeReading = flag::airSample | flag::activityValid | flag::climateValid;
constexpr std::int64_t hourMs = 3'600'000;

void px420DemoSet(simulator::Simulator& instrument) {
    simulator::Px420Family family(instrument);
    family.stateChange([](simulator::Px420State& state) {
        state.identity = simulator::identityEncode(simulator::demoIdentityOf(simulator::px420TypeId));
        state.measurementState = simulator::px420Measurement::running;
        simulator::Px420LiveBlock live;
        live.latest = {.seriesId = 3, .pointIndex = 7, .exposition = 3600, .flags = wholeReading, .activity = 236.4f,
                       .temperature = 21.3f, .humidity = 44, .timestamp = simulator::demoStartMs + 90 * hourMs};
        live.average = 214.8f;
        live.maximum = 301.2f;
        live.minimum = 152.7f;
        live.elapsedSeconds = 7 * 3600 + 20 * 60;
        state.liveBlock = simulator::px420LiveBlockEncode(live);
        state.records = simulator::px420DemoRecords();
    });
}

// The dose rate moves a little every half second; the dose adds up what it delivers.
std::jthread telmoOneDemoStart(simulator::Simulator& instrument) {
    auto family = std::make_shared<simulator::TelmoOneFamily>(instrument);
    family->stateChange([](simulator::TelmoOneState& state) {
        state.identity = simulator::identityEncode(simulator::demoIdentityOf(simulator::telmoOneTypeId));
        state.settings = simulator::telmoOneSettingsEncode({simulator::telmoOneAlarm::sound, 30});
    });
    return std::jthread([family](const std::stop_token& stop) {
        constexpr auto step = std::chrono::milliseconds(500);
        simulator::TelmoOneDemoReadings readings;
        while (!stop.stop_requested()) {
            const simulator::TelmoOneLiveRecord reading = readings.next();
            family->stateChange([&](simulator::TelmoOneState& state) {
                state.liveRecord = simulator::telmoOneLiveRecordEncode(reading);
            });
            std::this_thread::sleep_for(step);
        }
    });
}

// Installs the named family; false for a name it does not know. The procedures share the family's
// state, so the family object need not outlive this call.
bool familyInstall(const std::string& name, simulator::Simulator& instrument) {
    if (name == "px420") {
        const simulator::Px420Family family(instrument);
        return true;
    }
    if (name == "telmoone") {
        const simulator::TelmoOneFamily family(instrument);
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const bool bootloader = argc == 3 && std::string(argv[2]) == "bootloader";
    const bool demo = argc == 3 && std::string(argv[2]) == "demo";
    if (argc > 3 || (argc == 3 && !bootloader && !demo)) {
        std::cerr << "usage: " << argv[0] << " [px420|telmoone [bootloader|demo]]\n";
        return 2;
    }
    // Blocked before the simulator's thread starts, so that only sigwait below takes them.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
    try {
        simulator::Simulator instrument;
        if (argc > 1 && !familyInstall(argv[1], instrument)) {
            std::cerr << "unknown family: " << argv[1] << "\n";
            return 2;
        }
        if (bootloader) {
            instrument.modeSet(simulator::SimulatorMode::bootloader);
        }
        std::jthread demoPlayer;
        if (demo && std::string(argv[1]) == "px420") {
            px420DemoSet(instrument);
        } else if (demo) {
            demoPlayer = telmoOneDemoStart(instrument);
        }
        std::cout << instrument.slavePath() << std::endl;
        int received = 0;
        sigwait(&endSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
