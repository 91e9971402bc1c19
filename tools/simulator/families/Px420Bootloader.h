#pragma once

#include "tools/simulator/BootloaderPersonality.h"
#include "tools/simulator/families/DeviceIdentity.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace simulator {

inline constexpr std::uint32_t px420BootloaderRate = 9600;
// The byte that asks the bootloader for its information block.
inline constexpr std::uint8_t px420Enquiry = 0x05;

// The bootloader's 8-byte information block.
struct Px420BootloaderInformation {
    // The bootloader's kind; the program flashes kinds 1 and 2.
    std::uint16_t kind = 1;
    std::uint32_t typeId = px420TypeId;
    std::uint16_t reserved = 0;
};

std::vector<std::uint8_t> px420InformationEncode(const Px420BootloaderInformation& information);

// The PX420 bootloader: answers every enquiry byte with the block that informationBlock gives at
// that moment, and drops every other byte.
BootloaderPersonality px420Bootloader(std::function<std::vector<std::uint8_t>()> informationBlock);

} // namespace simulator
