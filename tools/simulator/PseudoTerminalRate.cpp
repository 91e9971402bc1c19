// Kept apart from PseudoTerminal.cpp: the kernel's termios2 header clashes with <termios.h>.
#include "tools/simulator/PseudoTerminal.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace simulator {

std::uint32_t PseudoTerminal::slaveRateGet() const {
    struct termios2 settings {};
    if (::ioctl(master_.get(), TCGETS2, &settings) != 0) {
        return 0;
    }
    return settings.c_ospeed;
}

} // namespace simulator
