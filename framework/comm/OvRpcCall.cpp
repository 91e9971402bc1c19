#include "framework/comm/OvRpcCall.h"

#include "framework/comm/OvProtocolAdapterCalls.h"
#include "framework/comm/OvProtocolFrame.h"
#include "framework/comm/OvProtocolLink.h"

namespace {

// Request data start with the RPC id and the signature id, response data with the RPC id and
// the status.
constexpr ovU32 dataHeadSize = rpcLayout::parametersOffset - protocolFrame::headerSize;
constexpr ovU32 responseLengthMin = dataHeadSize + protocolFrame::checksumSize;

} // namespace

ovU16 rpcCallRaw(protocolContext* ctx, ovU16 rpcId, ovU16 signatureId, ovU32& length) {
    if (ctx == nullptr) {
        return rpcStatus::timeout;
    }
    if (length > rpcLayout::parametersMax) {
        return rpcStatus::tooManyParameters;
    }
    ovU8* data = ctx->frame + protocolFrame::headerSize;
    if (length % 2 != 0) {
        data[dataHeadSize + length] = 0;
        ++length;
    }
    frameWordPut(data, rpcId);
    frameWordPut(data + 2, signatureId);
    if (frameTransact(ctx, protocolCommand::rpc, static_cast<ovU16>(dataHeadSize + length)) != 1) {
        return protocolAdapter::isBreaking(ctx->adapter) ? rpcStatus::cancelled
                                                         : rpcStatus::timeout;
    }
    if (ctx->lastError != protocolError::none) {
        return rpcStatus::communication;
    }
    const ovU16 lengthField = frameLengthFieldGet(*ctx);
    if (lengthField < responseLengthMin) {
        return rpcStatus::stackCorrupt;
    }
    if (frameWordGet(data) != rpcId) {
        return rpcStatus::idMismatch;
    }
    length = lengthField - responseLengthMin;
    return frameWordGet(data + 2);
}
