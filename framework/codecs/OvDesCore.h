#pragma once
// The 16-round DES Feistel network of FIPS 46-3 with two departures: blocks enter and leave
// the rounds as they are (no initial and no final permutation), and the key schedule starts
// from 56 key bits given directly as C0 and D0 (no permuted choice PC-1). Applied to IP(x)
// under the round keys of PC-1(K) and followed by the final permutation, the forward
// direction is the standard encipherment of x under K.
// Bit strings are numbered as in FIPS 46-3: bit 1 is the most significant bit of the word.

#include <array>
#include <cstdint>

namespace OvDesCore {

// Sixteen round keys of 48 bits each, key bit 1 as bit 47 of the word.
using RoundKeys = std::array<std::uint64_t, 16>;

// The round keys of 56 key bits: C0 (bits 1 to 28) in the upper 28 bits of the 56, D0
// (bits 29 to 56) in the lower 28.
RoundKeys roundKeysBuild(std::uint64_t c0d0);

// One 64-bit block enciphered (forward) or deciphered (backward) under the round keys: L is
// the upper half, R the lower; the halves are not exchanged after the last round.
std::uint64_t blockProcess(std::uint64_t block, const RoundKeys& keys, bool forward) noexcept;

} // namespace OvDesCore
