#pragma once

#include "tools/simulator/FileDescriptor.h"

#include <cstdint>
#include <string>

namespace simulator {

// A pseudo-terminal pair: the program opens the slave by its path as its serial port, the
// simulator reads and writes the master. The simulator keeps a slave descriptor of its own open, so
// the master stays usable while the program closes and reopens its port.
class PseudoTerminal {
public:
    // Throws std::system_error when the pair cannot be made.
    PseudoTerminal();

    // Non-blocking.
    int masterFd() const { return master_.get(); }
    const std::string& slavePath() const { return slavePath_; }
    // The line rate the program's side has set on the slave (the master reads the slave's
    // settings).
    std::uint32_t slaveRateGet() const;
    // Closes the master, then the simulator's own slave descriptor: the program's open port
    // hangs up and the slave's path disappears.
    void close();

private:
    FileDescriptor master_;
    FileDescriptor slave_;
    std::string slavePath_;
};

} // namespace simulator
