#include "framework/comm/OvRpcTexts.h"

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvText.h"
#include "framework/reflection/OvVariant.h"

#include <array>

namespace {

constexpr std::array<const char16_t*, 32> signatureNames = {
    u"VOID_RpcSig",
    u"ovU8_RpcSig",
    u"ovU16_RpcSig",
    u"ovU32_RpcSig",
    u"ovU64_RpcSig",
    u"ovI8_RpcSig",
    u"ovI16_RpcSig",
    u"ovI32_RpcSig",
    u"ovI64_RpcSig",
    u"ovBL_RpcSig",
    u"ovDT_RpcSig",
    u"ovBA_RpcSig",
    u"ovF_RpcSig",
    u"VOID_RpcSig_ovBA",
    u"VOID_RpcSig_ovU16",
    u"VOID_RpcSig_ovF",
    u"ovBL_RpcSig_ovDT",
    u"ovBA_RpcSig_ovU16",
    u"VOID_RpcSig_ovU8",
    u"VOID_RpcSig_ovU32",
    u"VOID_RpcSig_ovBL",
    u"VOID_RpcSig_ovU8_ovF",
    u"ovF_RpcSig_ovU8",
    u"ovU16_RpcSig_ovBA",
    u"ovU16_RpcSig_ovBA_ovBL",
    u"ovBA_RpcSig_ovBA",
    u"VOID_RpcSig_ovU8_ovBA",
    u"ovBA_RpcSig_ovU32",
    u"ovBA_RpcSig_ovU32_ovU32",
    u"VOID_RpcSig_ovU32_ovBA",
    u"ovBA_RpcSig_ovU8",
    u"VOID_RpcSig_ovU8_ovU8_ovU16",
};

constexpr std::array<const char16_t*, 10> statusTexts = {
    ovText(u"RPC succeeded"),
    ovText(u"RPC with this idGet is not implemented in client"),
    ovText(u"RPC stack is corrupt and unusable"),
    ovText(u"RPC execution was prematurely cancelled due to timeout"),
    ovText(u"RPC has to many parameters, breaking call to prevent stack overflow"),
    ovText(u"RPC signature is unknown"),
    ovText(u"RPC signatures of caller and callee do not match"),
    ovText(u"RPC idGet of response does not match one of request"),
    ovText(u"RPC failed due to communication layer"),
    ovText(u"RPC not ready to respond (requested data not ready and|or device is busy)"),
};

// Statuses 10 to 15 name the parameter (0 to 5) that the device refused.
constexpr std::uint32_t parameterStatusFirst = 10;
constexpr std::uint32_t parameterStatusLast = 15;
constexpr std::uint32_t cancelledStatus = 16;

constexpr std::uint32_t protocolErrorFirst = 0xFF00;

constexpr std::array<const char16_t*, 9> protocolErrorTexts = {
    ovText(u"Data size in header does not equal to real data size; data packet may be incomplete."),
    ovText(u"Wrong data size alignment (not multiple of 2)."),
    ovText(u"CRC data error."),
    ovText(u"Unknown command."),
    ovText(u"Pending data packet is too long."),
    ovText(u"Actual data size is unexpected for this command."),
    ovText(u"Requested rate value is not supported."),
    ovText(u"Requested device address is out of range."),
    ovText(u"Device is not ready."),
};

OvString translatedFormat(const char16_t* pattern, std::int32_t value) {
    return OvString::format(OvLocale::defaultGet(), OvCoreHooks::translate(pattern).c_str(),
                            OvVariant(value));
}

} // namespace

OvString rpcSignatureName(std::int32_t signatureId) {
    const std::uint32_t index = static_cast<std::uint32_t>(signatureId) - 1;
    if (index < signatureNames.size()) {
        return OvString(signatureNames[index]);
    }
    return OvCoreHooks::translate(u"Unknown signature");
}

OvString rpcStatusText(std::int32_t status) {
    const auto index = static_cast<std::uint32_t>(status);
    if (index < statusTexts.size()) {
        return OvCoreHooks::translate(statusTexts[index]);
    }
    if (index >= parameterStatusFirst && index <= parameterStatusLast) {
        return translatedFormat(u"RPC parameter %d value error",
                                static_cast<std::int32_t>(index - parameterStatusFirst));
    }
    if (index == cancelledStatus) {
        return OvCoreHooks::translate(u"RPC execution was cancelled");
    }
    return OvCoreHooks::translate(u"Unknown RPC status");
}

OvString protocolErrorText(std::int32_t code) {
    const std::uint32_t index = static_cast<std::uint32_t>(code) - protocolErrorFirst;
    if (index < protocolErrorTexts.size()) {
        return OvCoreHooks::translate(protocolErrorTexts[index]);
    }
    return translatedFormat(u"Unknown error %d.", code);
}
