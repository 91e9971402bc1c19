#pragma once
// 128-bit interface id: four words compared for equality only.

#include <cstdint>

struct OvIntfId {
    std::uint32_t word1;
    std::uint32_t word2;
    std::uint32_t word3;
    std::uint32_t word4;

    // The first word decides between interfaces before the other three are compared.
    constexpr bool operator==(const OvIntfId& other) const noexcept {
        return word1 == other.word1 && word2 == other.word2 && word3 == other.word3 &&
               word4 == other.word4;
    }
};
