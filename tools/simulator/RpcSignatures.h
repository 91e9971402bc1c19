#pragma once

#include <cstdint>
#include <vector>

namespace simulator {

inline constexpr std::uint16_t signatureIdFirst = 1;
inline constexpr std::uint16_t signatureIdLast = 32;

bool signatureIdKnown(std::uint16_t signatureId);

// Whether the parameter bytes of a request (everything after the RPC id and signature id) are
// exactly the parameters of the signature, followed by one 0 byte when their length is odd.
// Gives the parameters without that fill byte. The signature id must be known.
bool rpcParametersTake(std::uint16_t signatureId, const std::vector<std::uint8_t>& bytes,
                       std::vector<std::uint8_t>& parameters);

} // namespace simulator
