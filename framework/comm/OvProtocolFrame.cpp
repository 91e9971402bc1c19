#include "framework/comm/OvProtocolFrame.h"

#include "framework/comm/OvProtocolAdapterCalls.h"
#include "framework/comm/OvProtocolLineDrain.h"

namespace {

using namespace protocolFrame;
namespace adapterCall = protocolAdapter;

// A short header is read again from the start, this many times in all.
constexpr int headerReadAttempts = 11;

using HookEntry = void (*protocolHooks::*)(protocolContext*);

void hookCall(protocolContext* ctx, HookEntry entry) {
    if (ctx->hooks != nullptr && ctx->hooks->*entry != nullptr) {
        (ctx->hooks->*entry)(ctx);
    }
}

// Whether the sequence number or the checksum carries the context's avoided byte; the other
// fields are the request's own.
bool carriesAvoidedByte(const protocolContext* ctx) {
    const ovU8* header = ctx->frame;
    const ovU8 avoided = ctx->avoidedByte;
    return ctx->byteAvoided != 0 &&
           (header[sequenceOffset] == avoided || header[sequenceOffset + 1] == avoided ||
            header[checksumOffset] == avoided || header[checksumOffset + 1] == avoided);
}

void headerBuild(protocolContext* ctx, ovU16 command, ovU16 lengthField) {
    ovU8* header = ctx->frame;
    header[startOffset] = requestStart;
    header[addressOffset] = ctx->deviceAddress;
    frameWordPut(header + commandOffset, command);
    frameWordPut(header + lengthOffset, lengthField);
    frameWordPut(header + reservedOffset, 0);
    // The field holds what the last read left there, so the count follows the responses. Few
    // of the 65536 numbers put an avoided byte into the header: the next one comes soon.
    do {
        frameWordPut(header + sequenceOffset,
                     static_cast<ovU16>(frameWordGet(header + sequenceOffset) + 1));
        frameWordPut(header + checksumOffset, frameChecksum(header, checksumOffset));
    } while (carriesAvoidedByte(ctx));
}

bool bytesSent(channelAdapter* adapter, const ovU8* bytes, ovU32 count) {
    return adapterCall::bytesPut(adapter, bytes, count) == count;
}

// True when the frame counts as sent. A break right after the header leaves the data unsent
// but the frame counted as sent; the wait that follows ends the exchange.
bool requestSend(protocolContext* ctx, ovU16 dataLength) {
    channelAdapter* adapter = ctx->adapter;
    if (!adapterCall::txBegin(adapter) || !bytesSent(adapter, ctx->frame, headerSize)) {
        return false;
    }
    if (dataLength == 0 || adapterCall::isBreaking(adapter)) {
        return true;
    }
    ovU8* data = ctx->frame + headerSize;
    frameWordPut(data + dataLength, frameChecksum(data, dataLength));
    return bytesSent(adapter, data, dataLength) &&
           bytesSent(adapter, data + dataLength, checksumSize);
}

// Sleeps while the request leaves the line; false when the breaker ends the exchange.
bool transmitWait(protocolContext* ctx, ovU16 lengthField) {
    channelAdapter* adapter = ctx->adapter;
    const ovU32 estimate = adapterCall::txTimeEstimateGet(adapter, headerSize + lengthField);
    if (adapterCall::isBreaking(adapter)) {
        return false;
    }
    for (ovU32 elapsed = 0; elapsed < estimate; ++elapsed) {
        protocolSleep(1);
        if (adapterCall::isBreaking(adapter)) {
            return false;
        }
    }
    return true;
}

// The checks every response header passes before its sequence and command are looked at.
bool headerSound(protocolContext* ctx) {
    const ovU8* header = ctx->frame;
    return frameChecksum(header, headerSize) == 0 && !adapterCall::isBreaking(ctx->adapter) &&
           header[startOffset] == responseStart && header[addressOffset] == ctx->deviceAddress;
}

bool commandAnswered(const protocolContext* ctx, ovU16 command) {
    const ovU16 answered = frameWordGet(ctx->frame + commandOffset);
    return answered >= protocolError::first || answered == (command ^ responseFlag);
}

// Reads and drops the data of an answer to an earlier request; false when they do not arrive
// whole.
bool staleAnswerSkip(protocolContext* ctx) {
    channelAdapter* adapter = ctx->adapter;
    const ovU16 lengthField = frameLengthFieldGet(*ctx);
    if (lengthField == 0) {
        return true;
    }
    if (lengthField > lengthFieldMax) {
        return false;
    }
    const ovU32 timeout = adapterCall::txTimeEstimateGet(adapter, lengthField) + ctx->packetTimeout;
    return adapterCall::bytesGet(adapter, ctx->frame + headerSize, lengthField, timeout) ==
               lengthField &&
           !adapterCall::isBreaking(adapter);
}

// True when the header of the answer to this request is in the buffer and passed the checks.
// A partial header is read again from the start; an answer carrying another sequence number
// is a late answer to an earlier request and is skipped. Both use up the header reads.
bool responseHeaderReceive(protocolContext* ctx, ovU16 command, ovU16 sequence) {
    channelAdapter* adapter = ctx->adapter;
    const ovU32 timeout = adapterCall::txTimeEstimateGet(adapter, headerSize) + ctx->packetTimeout;
    for (int attempt = 0; attempt < headerReadAttempts; ++attempt) {
        const ovU32 count = adapterCall::bytesGet(adapter, ctx->frame, headerSize, timeout);
        if (adapterCall::isBreaking(adapter) || count == 0) {
            if (adapterCall::errorGet(adapter) != 0) {
                adapterCall::reset(adapter, 1);
            }
            return false;
        }
        if (count < headerSize) {
            continue;
        }
        if (!headerSound(ctx)) {
            return false;
        }
        if (frameWordGet(ctx->frame + sequenceOffset) != sequence) {
            if (!staleAnswerSkip(ctx)) {
                return false;
            }
            continue;
        }
        return commandAnswered(ctx, command);
    }
    adapterCall::reset(adapter, 1);
    return false;
}

ovU16 dataError(const ovU8* data, ovU32 lengthField, ovU32 count) {
    if (count < lengthField) {
        return protocolError::dataSizeMismatch;
    }
    if (count % 2 != 0) {
        return protocolError::dataSizeAlignment;
    }
    if (frameChecksum(data, count) != 0) {
        return protocolError::dataChecksum;
    }
    return protocolError::none;
}

// Reads the data and their checksum into the buffer and flags them in lastError; false when
// the breaker ends the exchange.
bool dataReceive(protocolContext* ctx, ovU16 lengthField) {
    channelAdapter* adapter = ctx->adapter;
    ovU8* data = ctx->frame + headerSize;
    const ovU32 timeout = adapterCall::txTimeEstimateGet(adapter, lengthField) + ctx->packetTimeout;
    const ovU32 count = adapterCall::bytesGet(adapter, data, lengthField, timeout);
    if (adapterCall::isBreaking(adapter)) {
        return false;
    }
    ctx->lastError = dataError(data, lengthField, count);
    if (adapterCall::errorGet(adapter) != 0 || (count > 0 && ctx->lastError != 0)) {
        adapterCall::reset(adapter, 1);
    }
    return true;
}

// Reads a response whose header passed the checks; false when the breaker ends the exchange.
bool responseBodyReceive(protocolContext* ctx) {
    const ovU16 answered = frameWordGet(ctx->frame + commandOffset);
    if (answered >= protocolError::first) {
        ctx->lastError = answered;
        return true;
    }
    ctx->lastError = protocolError::none;
    const ovU16 lengthField = frameLengthFieldGet(*ctx);
    if (lengthField == 0) {
        return true;
    }
    if (lengthField > lengthFieldMax) {
        ctx->lastError = protocolError::dataTooLong;
        return true;
    }
    return dataReceive(ctx, lengthField);
}

// One request out and its answer in. From the moment a frame is out until its answer has been
// read whole and found sound, the line counts as unsettled.
int exchange(protocolContext* ctx, ovU16 command, ovU16 dataLength) {
    channelAdapter* adapter = ctx->adapter;
    adapterCall::reset(adapter, 0);
    const ovU16 lengthField = dataLength == 0 ? 0 : static_cast<ovU16>(dataLength + checksumSize);
    headerBuild(ctx, command, lengthField);
    const ovU16 sequence = frameWordGet(ctx->frame + sequenceOffset);
    const bool sent = requestSend(ctx, dataLength);
    adapterCall::txEnd(adapter, sent);
    if (!sent) {
        return 0;
    }
    ctx->lineUnsettled = 1;
    hookCall(ctx, &protocolHooks::frameSent);
    if (!transmitWait(ctx, lengthField) || !responseHeaderReceive(ctx, command, sequence) ||
        !responseBodyReceive(ctx)) {
        return 0;
    }
    ctx->lineUnsettled = ctx->lastError == protocolError::none ? 0 : 1;
    hookCall(ctx, &protocolHooks::frameReceived);
    return 1;
}

} // namespace

ovU16 frameChecksum(const ovU8* bytes, ovU32 length) {
    std::uint64_t sum = 0;
    ovU32 index = 0;
    for (; index + 1 < length; index += 2) {
        sum += frameWordGet(bytes + index);
    }
    if (index < length) {
        sum += bytes[index];
    }
    while (sum > 0xFFFF) {
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return static_cast<ovU16>(~sum);
}

int frameTransact(protocolContext* ctx, ovU16 command, ovU16 dataLength) {
    if (ctx == nullptr || dataLength > requestDataMax || adapterCall::isBreaking(ctx->adapter)) {
        return 0;
    }
    // What a failed or flagged exchange left unread must not meet the next request.
    if (ctx->lineUnsettled != 0) {
        protocolLineDrain(ctx);
        ctx->lineUnsettled = 0;
    }
    return exchange(ctx, command, dataLength);
}

ovU16 frameWordGet(const ovU8* bytes) {
    return static_cast<ovU16>(bytes[0] | (bytes[1] << 8));
}

void frameWordPut(ovU8* bytes, ovU16 value) {
    bytes[0] = static_cast<ovU8>(value);
    bytes[1] = static_cast<ovU8>(value >> 8);
}

ovU16 frameLengthFieldGet(const protocolContext& ctx) {
    return frameWordGet(ctx.frame + protocolFrame::lengthOffset);
}
