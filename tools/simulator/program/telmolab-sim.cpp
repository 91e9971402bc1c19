// Plays an instrument on a pseudo-terminal for manual runs: prints the port to open (for example
// TELMOLAB_EXTRA_PORTS="/dev/pts/7=PX420") and answers until interrupted.

#include "tools/simulator/Simulator.h"

#include <csignal>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc > 1) {
        std::cerr << "usage: " << argv[0] << "\n";
        return 2;
    }
    // Blocked before the simulator's thread starts, so that only sigwait below takes them.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
    try {
        const simulator::Simulator instrument;
        std::cout << instrument.slavePath() << std::endl;
        int received = 0;
        sigwait(&endSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
