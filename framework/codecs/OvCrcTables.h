#pragma once
// Lookup tables of the table-driven CRCs, built by the compiler so that they are constant
// data of the program: one entry per byte value, the register advanced over eight bits.

#include <array>
#include <cstdint>

// Bits most significant first: entry i is i in the top byte of the register, shifted left
// eight times with the polynomial XORed in whenever a one leaves the top bit.
template <class Word> constexpr std::array<Word, 256> ovCrcTableMsbFirst(Word polynomial) {
    constexpr int width = sizeof(Word) * 8;
    constexpr Word topBit = static_cast<Word>(Word{1} << (width - 1));
    std::array<Word, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        Word r = static_cast<Word>(i << (width - 8));
        for (int bit = 0; bit < 8; ++bit) {
            r = (r & topBit) != 0 ? static_cast<Word>((r << 1) ^ polynomial)
                                  : static_cast<Word>(r << 1);
        }
        table[i] = r;
    }
    return table;
}

// Bits least significant first: entry i is i shifted right eight times with the reversed
// polynomial XORed in whenever a one leaves the bottom bit.
template <class Word> constexpr std::array<Word, 256> ovCrcTableLsbFirst(Word reversedPolynomial) {
    std::array<Word, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        Word r = static_cast<Word>(i);
        for (int bit = 0; bit < 8; ++bit) {
            r = (r & 1) != 0 ? static_cast<Word>((r >> 1) ^ reversedPolynomial)
                             : static_cast<Word>(r >> 1);
        }
        table[i] = r;
    }
    return table;
}
