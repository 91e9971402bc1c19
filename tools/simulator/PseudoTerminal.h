#pragma once

#include "tools/simulator/FileDescriptor.h"

#include <cstdint>
#include <string>

namespace simulator {

// A pseudo-terminal pair: the program opens the slave as its serial port, the simulator reads
// and writes the master. The simulator keeps a slave descriptor of its own open, so the master
// stays usable while the program closes and reopens its port.
// The program gets the slave under a link of the terminal's own, never by its kernel name: a
// closed terminal's number soon belongs to another simulator, which a program still asking on
// the old path would otherwise reach.
class PseudoTerminal {
public:
    // Throws std::system_error when the pair cannot be made.
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Non-blocking.
    int masterFd() const { return master_.get(); }
    // The link to the slave, such as "/tmp/telmolab-sim-4711-1".
    const std::string& slavePath() const { return linkPath_; }
    // The line rate the program's side has set on the slave (the master reads the slave's
    // settings).
    std::uint32_t slaveRateGet() const;
    // Removes the link, closes the master, then the simulator's own slave descriptor: the
    // program's open port hangs up and the slave's path disappears.
    void close();

private:
    void linkMake(const std::string& target);

    FileDescriptor master_;
    FileDescriptor slave_;
    std::string linkPath_;
};

} // namespace simulator
