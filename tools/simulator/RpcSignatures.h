#pragma once

#include <cstdint>
#include <vector>

namespace simulator {

inline constexpr std::uint16_t signatureIdFirst = 1;
inline constexpr std::uint16_t signatureIdLast = 32;

// The wire signatures that the instrument families' procedures use, by their catalogue names.
namespace rpcSignature {
inline constexpr std::uint16_t VOID_RpcSig = 1;
inline constexpr std::uint16_t ovU16_RpcSig = 3;
inline constexpr std::uint16_t ovBL_RpcSig = 10;
inline constexpr std::uint16_t ovDT_RpcSig = 11;
inline constexpr std::uint16_t ovBA_RpcSig = 12;
inline constexpr std::uint16_t VOID_RpcSig_ovBA = 14;
inline constexpr std::uint16_t VOID_RpcSig_ovU16 = 15;
inline constexpr std::uint16_t ovBL_RpcSig_ovDT = 17;
inline constexpr std::uint16_t ovBA_RpcSig_ovU16 = 18;
inline constexpr std::uint16_t VOID_RpcSig_ovU32 = 20;
} // namespace rpcSignature

bool signatureIdKnown(std::uint16_t signatureId);

// Whether the parameter bytes of a request (everything after the RPC id and signature id) are
// exactly the parameters of the signature, followed by one 0 byte when their length is odd.
// Gives the parameters without that fill byte. The signature id must be known.
bool rpcParametersTake(std::uint16_t signatureId, const std::vector<std::uint8_t>& bytes,
                       std::vector<std::uint8_t>& parameters);

} // namespace simulator
