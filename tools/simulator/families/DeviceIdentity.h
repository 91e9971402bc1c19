#pragma once

#include <cstdint>
#include <vector>

namespace simulator {

inline constexpr std::uint32_t telmoOneTypeId = 42001;
inline constexpr std::uint32_t px420TypeId = 42003;

// The identity record that both families answer to RPC 1, field by field. The serial number reads
// "group1 group2 group3 - region - order", each group in two digits.
struct DeviceIdentity {
    std::uint32_t typeId = 0;
    std::uint32_t orderNumber = 0;
    std::uint16_t serialGroup3 = 0;
    std::uint8_t serialGroup2 = 0;
    std::uint8_t serialGroup1 = 0;
    std::uint8_t firmwareMajor = 0;
    std::uint8_t firmwareMinor = 0;
    std::uint16_t regionNumber = 0;
    std::uint32_t reserved = 0;
};

// The 20 bytes of the record, little-endian.
std::vector<std::uint8_t> identityEncode(const DeviceIdentity& identity);

// An instrument of the family with the serial number 010203-0643-001234 and firmware 1.7.
DeviceIdentity identityOf(std::uint32_t typeId);

} // namespace simulator
