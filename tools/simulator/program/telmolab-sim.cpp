// Plays an instrument on a pseudo-terminal for manual runs: prints the port to open (for example
// TELMOLAB_EXTRA_PORTS="/dev/pts/7=PX420") and answers until interrupted. Without a family the
// procedure table stays empty; "bootloader" starts the family in its bootloader.

#include "tools/simulator/Simulator.h"
#include "tools/simulator/families/Px420Family.h"
#include "tools/simulator/families/TelmoOneFamily.h"

#include <csignal>
#include <exception>
#include <iostream>
#include <string>

namespace {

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
    if (argc > 3 || (argc == 3 && !bootloader)) {
        std::cerr << "usage: " << argv[0] << " [px420|telmoone [bootloader]]\n";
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
        std::cout << instrument.slavePath() << std::endl;
        int received = 0;
        sigwait(&endSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
