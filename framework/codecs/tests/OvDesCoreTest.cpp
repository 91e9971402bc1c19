// The cipher core against standard DES: wrapped in the initial and final permutations and
// fed PC-1 of a 64-bit key, it must give the published known answers.

#include "framework/codecs/OvDesCore.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// FIPS 46-3 tables that the core leaves out; positions count from 1 at the top bit.
constexpr std::uint8_t initialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10, 2,  60, 52, 44, 36, 28, 20, 12, 4,  62, 54, 46, 38, 30, 22,
    14, 6,  64, 56, 48, 40, 32, 24, 16, 8,  57, 49, 41, 33, 25, 17, 9,  1,  59, 51, 43, 35,
    27, 19, 11, 3,  61, 53, 45, 37, 29, 21, 13, 5,  63, 55, 47, 39, 31, 23, 15, 7};
constexpr std::uint8_t finalPermutation[64] = {
    40, 8,  48, 16, 56, 24, 64, 32, 39, 7,  47, 15, 55, 23, 63, 31, 38, 6,  46, 14, 54, 22,
    62, 30, 37, 5,  45, 13, 53, 21, 61, 29, 36, 4,  44, 12, 52, 20, 60, 28, 35, 3,  43, 11,
    51, 19, 59, 27, 34, 2,  42, 10, 50, 18, 58, 26, 33, 1,  41, 9,  49, 17, 57, 25};
constexpr std::uint8_t permutedChoice1[56] = {
    57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
    35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
    46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

template <std::size_t N> std::uint64_t select(std::uint64_t word, const std::uint8_t (&table)[N]) {
    std::uint64_t out = 0;
    for (const std::uint8_t position : table) {
        out = out << 1 | ((word >> (64 - position)) & 1u);
    }
    return out;
}

std::uint64_t standardDes(std::uint64_t block, std::uint64_t key, bool encipher) {
    const OvDesCore::RoundKeys keys = OvDesCore::roundKeysBuild(select(key, permutedChoice1));
    const std::uint64_t rounds =
        OvDesCore::blockProcess(select(block, initialPermutation), keys, encipher);
    return select(rounds, finalPermutation);
}

TEST(OvDesCore, StandardKnownAnswers) {
    struct Case {
        std::uint64_t key;
        std::uint64_t plain;
        std::uint64_t cipher;
    } cases[] = {
        // "Now is the time for all " under 0123456789ABCDEF in electronic codebook form.
        {0x0123456789ABCDEF, 0x4E6F772069732074, 0x3FA40E8A984D4815},
        {0x0123456789ABCDEF, 0x68652074696D6520, 0x6A271787AB8883F9},
        {0x0123456789ABCDEF, 0x666F7220616C6C20, 0x893D51EC4B563B53},
        {0x133457799BBCDFF1, 0x0123456789ABCDEF, 0x85E813540F0AB405},
        {0x0101010101010101, 0x0000000000000000, 0x8CA64DE9C1B123A7},
        {0x0101010101010101, 0x8000000000000000, 0x95F8A5E5DD31D900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.key << " " << c.plain);
        EXPECT_EQ(standardDes(c.plain, c.key, true), c.cipher);
        EXPECT_EQ(standardDes(c.cipher, c.key, false), c.plain);
    }
}

TEST(OvDesCore, BackwardUndoesForwardUnderAnyKey) {
    const OvDesCore::RoundKeys keys = OvDesCore::roundKeysBuild(0x3A7C91E4D25B68);
    for (const std::uint64_t block :
         {std::uint64_t{0}, ~std::uint64_t{0}, std::uint64_t{0x0123456789ABCDEF}}) {
        const std::uint64_t enciphered = OvDesCore::blockProcess(block, keys, true);
        EXPECT_NE(enciphered, block);
        EXPECT_EQ(OvDesCore::blockProcess(enciphered, keys, false), block);
    }
}

} // namespace
