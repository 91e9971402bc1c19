#pragma once
// Running state of the 64-bit FNV-1a hash over UTF-16LE units.

#include <cstdint>
#include <string_view>

class OvString;

class OvHashFNV_1a_64 {
public:
    static constexpr std::uint64_t offsetBasis = 0xCBF29CE484222325ull;
    static constexpr std::uint64_t prime = 0x100000001B3ull;

    void reset() noexcept { value_ = offsetBasis; }
    // Feeds every unit, zero units included, without resetting first.
    void update(const OvString& text) noexcept;
    void updateUnits(std::u16string_view units) noexcept {
        for (char16_t unit : units) {
            value_ = (value_ ^ (unit & 0xFFu)) * prime;
            value_ = (value_ ^ (static_cast<std::uint16_t>(unit) >> 8)) * prime;
        }
    }
    std::uint64_t value() const noexcept { return value_; }

private:
    std::uint64_t value_ = offsetBasis;
};
