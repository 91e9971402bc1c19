#include "tools/simulator/RpcSignatures.h"

#include "tools/simulator/WireReader.h"

#include <array>
#include <cstddef>
#include <stdexcept>

namespace simulator {

namespace {

// The wire width of a parameter; a byte array is its 32-bit count and the bytes it counts.
enum class Wire : std::uint8_t { byte1, byte2, byte4, byte8, byteArray };

constexpr Wire u8 = Wire::byte1;
constexpr Wire bl = Wire::byte1;
constexpr Wire u16 = Wire::byte2;
constexpr Wire u32 = Wire::byte4;
constexpr Wire f = Wire::byte4;
constexpr Wire dt = Wire::byte8;
constexpr Wire ba = Wire::byteArray;

struct Parameters {
    std::size_t count;
    std::array<Wire, 3> types;
};

// The parameters of signatures 1 to 32, in order.
constexpr std::array<Parameters, signatureIdLast> signatureParameters = {{
    {0, {}},           // 1 VOID_RpcSig
    {0, {}},           // 2 ovU8_RpcSig
    {0, {}},           // 3 ovU16_RpcSig
    {0, {}},           // 4 ovU32_RpcSig
    {0, {}},           // 5 ovU64_RpcSig
    {0, {}},           // 6 ovI8_RpcSig
    {0, {}},           // 7 ovI16_RpcSig
    {0, {}},           // 8 ovI32_RpcSig
    {0, {}},           // 9 ovI64_RpcSig
    {0, {}},           // 10 ovBL_RpcSig
    {0, {}},           // 11 ovDT_RpcSig
    {0, {}},           // 12 ovBA_RpcSig
    {0, {}},           // 13 ovF_RpcSig
    {1, {ba}},         // 14 VOID_RpcSig_ovBA
    {1, {u16}},        // 15 VOID_RpcSig_ovU16
    {1, {f}},          // 16 VOID_RpcSig_ovF
    {1, {dt}},         // 17 ovBL_RpcSig_ovDT
    {1, {u16}},        // 18 ovBA_RpcSig_ovU16
    {1, {u8}},         // 19 VOID_RpcSig_ovU8
    {1, {u32}},        // 20 VOID_RpcSig_ovU32
    {1, {bl}},         // 21 VOID_RpcSig_ovBL
    {2, {u8, f}},      // 22 VOID_RpcSig_ovU8_ovF
    {1, {u8}},         // 23 ovF_RpcSig_ovU8
    {1, {ba}},         // 24 ovU16_RpcSig_ovBA
    {2, {ba, bl}},     // 25 ovU16_RpcSig_ovBA_ovBL
    {1, {ba}},         // 26 ovBA_RpcSig_ovBA
    {2, {u8, ba}},     // 27 VOID_RpcSig_ovU8_ovBA
    {1, {u32}},        // 28 ovBA_RpcSig_ovU32
    {2, {u32, u32}},   // 29 ovBA_RpcSig_ovU32_ovU32
    {2, {u32, ba}},    // 30 VOID_RpcSig_ovU32_ovBA
    {1, {u8}},         // 31 ovBA_RpcSig_ovU8
    {3, {u8, u8, u16}} // 32 VOID_RpcSig_ovU8_ovU8_ovU16
}};

// Reads past one parameter; throws std::out_of_range when it runs past the end.
void parameterSkip(Wire type, WireReader& in) {
    switch (type) {
    case Wire::byte1:
        in.u8();
        break;
    case Wire::byte2:
        in.u16();
        break;
    case Wire::byte4:
        in.u32();
        break;
    case Wire::byte8:
        in.u64();
        break;
    case Wire::byteArray:
        in.byteArray();
        break;
    }
}

} // namespace

bool signatureIdKnown(std::uint16_t signatureId) {
    return signatureId >= signatureIdFirst && signatureId <= signatureIdLast;
}

bool rpcParametersTake(std::uint16_t signatureId, const std::vector<std::uint8_t>& bytes,
                       std::vector<std::uint8_t>& parameters) {
    const Parameters& layout = signatureParameters[signatureId - signatureIdFirst];
    WireReader in(bytes);
    try {
        for (std::size_t i = 0; i < layout.count; ++i) {
            parameterSkip(layout.types[i], in);
        }
    } catch (const std::out_of_range&) {
        return false;
    }
    const std::size_t end = bytes.size() - in.remaining();
    const bool filled = end % 2 != 0;
    if (bytes.size() != end + (filled ? 1 : 0) || (filled && bytes[end] != 0)) {
        return false;
    }
    parameters.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(end));
    return true;
}

} // namespace simulator
