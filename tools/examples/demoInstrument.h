#pragma once
// What the example files take from the simulator's demo instruments besides their readings.

#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvString.h"

#include <cstdint>
#include <vector>

// Encoded record bytes as the program's decoders take them.
OvBinBuffer recordBufferOf(const std::vector<std::uint8_t>& bytes);

// The serial number of the family's demo instrument as the program reads and writes it.
OvString demoSerialGet(std::uint32_t typeId);
