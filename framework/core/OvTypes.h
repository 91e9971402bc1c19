#pragma once
// Basic fixed-width types shared by the framework and the application.

#include <cstdint>

using ovU8 = std::uint8_t;
using ovU16 = std::uint16_t;
using ovU32 = std::uint32_t;
using ovF = float;          // 32-bit IEEE float, as the instruments carry it
using ovBL = std::uint32_t; // 32-bit flag word, of which one byte travels
using ovDT = std::int64_t;  // milliseconds since 2000-01-01 00:00:00.000 local time

// Positions and counts of UTF-16 units; ovNpos means "not found", "to the end" or "from the end".
inline constexpr std::uint32_t ovNpos = 0xFFFFFFFFu;
