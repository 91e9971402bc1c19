#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace simulator {

// What the instrument's bootloader does with the bytes it receives; filled by each family.
struct BootloaderPersonality {
    // Line rate of the bootloader in bit/s.
    std::uint32_t rate = 115200;
    // Called with every byte received in bootloader mode that it has not yet consumed; removes
    // what it understood and gives the bytes to answer (empty: no answer yet).
    std::function<std::vector<std::uint8_t>(std::vector<std::uint8_t>& pending)> answer;
};

} // namespace simulator
