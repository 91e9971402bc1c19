#pragma once
// The DES derivation keys F1 to F4 in effect: the defaults of OvKeyDefaults until the
// program's settings replace them. Every codec built afterwards folds its key text with
// the keys in effect at its construction. Safe to use from any thread.

#include <array>
#include <cstdint>

namespace OvDesDerivationKeys {

using Keys = std::array<std::uint64_t, 4>;

// The keys in effect.
Keys get();
// Replaces the keys in effect; four distinct values of at most 56 bits, else OvException
// "DES derivation keys must be four distinct 56-bit values" and nothing changes.
void set(const Keys& keys);
// Back to the defaults.
void reset();

} // namespace OvDesDerivationKeys
