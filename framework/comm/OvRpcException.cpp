#include "framework/comm/OvRpcException.h"

#include "framework/comm/OvRpcCall.h"
#include "framework/comm/OvRpcTexts.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvLocale.h"

namespace {

OvString messageMake(std::int32_t signatureId, std::int32_t rpcId, std::int32_t status) {
    return OvString::format(
        OvLocale::defaultGet(),
        OvCoreHooks::translate(u"RPC with signature ='%s' and id ='%d' failed with error: '%s'")
            .c_str(),
        OvVariant(rpcSignatureName(signatureId)), OvVariant(rpcId),
        OvVariant(rpcStatusText(status)));
}

std::uint32_t severityOf(std::int32_t status) {
    return status == rpcStatus::cancelled ? 0 : 1;
}

} // namespace

OvRpcException::OvRpcException(std::int32_t signatureId, std::int32_t rpcId, std::int32_t status,
                               std::int32_t protocolErrorCode)
    : OvException(static_cast<std::uint32_t>(status), severityOf(status), facilityRpc,
                  messageMake(signatureId, rpcId, status), OvBaseIntfPtr(nullptr, true, false)) {
    payload_ = OvVariant(OvVariant::VAR_VARIANT_COLLECTION);
    payload_.itemAdd(OvVariant(status));
    payload_.itemAdd(OvVariant(signatureId));
    payload_.itemAdd(OvVariant(rpcId));
    payload_.itemAdd(OvVariant(protocolErrorCode));
    if (protocolErrorCode != 0) {
        message_ += OvString::format(OvLocale::defaultGet(),
                                     OvCoreHooks::translate(u"\nDetails: '%s'").c_str(),
                                     OvVariant(protocolErrorText(protocolErrorCode)));
    }
}

void rpcResultCheck(std::int32_t signatureId, std::int32_t rpcId, std::int32_t status,
                    std::int32_t protocolErrorCode) {
    if (status != rpcStatus::success) {
        throw OvRpcException(signatureId, rpcId, status, protocolErrorCode);
    }
}
