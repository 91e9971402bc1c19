#pragma once

#include "tools/simulator/Frame.h"

#include <cstdint>
#include <vector>

namespace simulator {

// How the simulated instrument starts out.
struct SimulatorOptions {
    std::uint8_t address = unconfiguredAddress;
    // Line rate of the link in bit/s; the rate-set command changes it.
    std::uint32_t rate = 9600;
    // Rates the rate-set command accepts; the serial channel's list.
    std::vector<std::uint32_t> supportedRates = {2400,   4800,   9600,   14400,  19200,
                                                 38400,  57600,  115200, 128000, 230400,
                                                 256000, 460800, 921600};
    // Whether answers are delivered at the pace of the line rate.
    bool paced = true;
    // Whether bytes arriving while the program's side of the line runs at another rate than the
    // instrument are taken as noise and dropped, as on a real serial line.
    bool lineRateChecked = false;
    // Silence after which a request whose data stopped short is answered with 0xFF00.
    std::uint32_t dataGapMs = 50;
    // How long a bootloader entered on a request that names no time waits for a client before
    // the instrument returns to normal mode. The program's search allows 3 s (four tries of a
    // 250 ms pause and a handshake of up to 500 ms), but it asks for the bootloader when its
    // warning comes up and searches only once the user has read it: the wait covers that too.
    std::uint32_t bootloaderStayMs = 20000;
};

} // namespace simulator
