#include "framework/codecs/OvDesCore.h"

#include <bit>

namespace OvDesCore {
namespace {

// The tables of FIPS 46-3; bit positions count from 1 at the most significant bit.
constexpr std::uint8_t permutationP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23,
                                           26, 5, 18, 31, 10, 2,  8,  24, 14, 32, 27,
                                           3,  9, 19, 13, 30, 6,  22, 11, 4,  25};

constexpr std::uint8_t permutedChoice2[48] = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

constexpr std::uint8_t rotations[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// Each box as 4 rows of 16 columns.
constexpr std::uint8_t substitutionBoxes[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4, 9,  7,  2, 13, 12, 0,  5,  10, 3,  13, 4,  7, 15, 2,
     8,  14, 12, 0,  1,  10, 6,  9, 11, 5,  0, 14, 7,  11, 10, 4,  13, 1,  5,  8, 12, 6,
     9,  3,  2,  15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6,  7,  12, 0,  5,  14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
    {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
    {4, 11, 2,  14, 15, 0,  8,  13, 3, 12, 9,  7, 5,  10, 6,  1,  13, 0,  11, 7,  4, 9,
     1, 10, 14, 3,  5,  12, 2,  15, 8, 6,  1,  4, 11, 13, 12, 3,  7,  14, 10, 15, 6, 8,
     0, 5,  9,  2,  6,  11, 13, 8,  1, 4,  10, 7, 9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2, 8,  4, 6, 15, 11, 1,  10, 9,  3, 14, 5,  0,  12, 7,  1,  15, 13, 8, 10, 3,
     7,  4, 12, 5, 6, 11, 0,  14, 9,  2,  7, 11, 4,  1,  9,  12, 14, 2,  0,  6, 10, 13,
     15, 3, 5,  8, 2, 1,  14, 7,  4,  10, 8, 13, 15, 12, 9,  0,  3,  5,  6,  11},
};

constexpr std::uint32_t permuteP(std::uint32_t word) {
    std::uint32_t out = 0;
    for (int i = 0; i < 32; ++i) {
        out |= ((word >> (32 - permutationP[i])) & 1u) << (31 - i);
    }
    return out;
}

// Box g's four output bits for each 6-bit input, already placed by P: the round function
// is then eight lookups ORed together.
using SubstitutionPermutation = std::array<std::array<std::uint32_t, 64>, 8>;

constexpr SubstitutionPermutation substitutionPermutationBuild() {
    SubstitutionPermutation table{};
    for (int box = 0; box < 8; ++box) {
        for (int six = 0; six < 64; ++six) {
            // The outer bits choose the row, the middle four the column.
            const int row = ((six >> 4) & 2) | (six & 1);
            const int column = (six >> 1) & 0xF;
            const std::uint32_t bits = substitutionBoxes[box][row * 16 + column];
            table[box][six] = permuteP(bits << (28 - 4 * box));
        }
    }
    return table;
}

constexpr SubstitutionPermutation substitutionPermutation = substitutionPermutationBuild();

std::uint32_t roundFunction(std::uint32_t right, std::uint64_t key) noexcept {
    std::uint32_t result = 0;
    for (int group = 0; group < 8; ++group) {
        // Expansion E: group g reads bits 4g to 4g + 5 of R, bit 0 standing for bit 32.
        const std::uint32_t expanded = std::rotl(right, 4 * group - 1) >> 26;
        const std::uint32_t keyBits = static_cast<std::uint32_t>(key >> (42 - 6 * group)) & 0x3F;
        result |= substitutionPermutation[group][expanded ^ keyBits];
    }
    return result;
}

std::uint32_t rotateHalf(std::uint32_t half, int count) {
    return ((half << count) | (half >> (28 - count))) & 0x0FFFFFFF;
}

} // namespace

RoundKeys roundKeysBuild(std::uint64_t c0d0) {
    std::uint32_t c = static_cast<std::uint32_t>(c0d0 >> 28) & 0x0FFFFFFF;
    std::uint32_t d = static_cast<std::uint32_t>(c0d0) & 0x0FFFFFFF;
    RoundKeys keys{};
    for (int round = 0; round < 16; ++round) {
        c = rotateHalf(c, rotations[round]);
        d = rotateHalf(d, rotations[round]);
        const std::uint64_t cd = static_cast<std::uint64_t>(c) << 28 | d;
        std::uint64_t key = 0;
        for (int i = 0; i < 48; ++i) {
            key |= ((cd >> (56 - permutedChoice2[i])) & 1u) << (47 - i);
        }
        keys[round] = key;
    }
    return keys;
}

std::uint64_t blockProcess(std::uint64_t block, const RoundKeys& keys, bool forward) noexcept {
    std::uint32_t left = static_cast<std::uint32_t>(block >> 32);
    std::uint32_t right = static_cast<std::uint32_t>(block);
    for (int round = 0; round < 16; ++round) {
        const std::uint64_t key = forward ? keys[round] : keys[15 - round];
        const std::uint32_t f = roundFunction(right, key);
        if (round < 15) {
            const std::uint32_t previousRight = right;
            right = left ^ f;
            left = previousRight;
        } else {
            left ^= f;
        }
    }
    return static_cast<std::uint64_t>(left) << 32 | right;
}

} // namespace OvDesCore
