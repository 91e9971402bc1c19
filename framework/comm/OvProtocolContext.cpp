#include "framework/comm/OvProtocolContext.h"

#include "framework/core/OvThread.h"

#include <cstring>

void protocolContextInit(protocolContext* ctx, channelAdapter* adapter) {
    if (ctx == nullptr || adapter == nullptr) {
        return;
    }
    std::memset(ctx->frame, 0, protocolFrame::headerSize);
    ctx->packetTimeout = protocolFrame::defaultPacketTimeoutMs;
    ctx->deviceAddress = protocolFrame::unconfiguredAddress;
    ctx->adapter = adapter;
    ctx->hooks = nullptr;
    ctx->lastError = protocolError::none;
    ctx->lineUnsettled = 0;
    ctx->byteAvoided = 0;
}

void hookTableSet(protocolContext* ctx, protocolHooks* table) {
    if (ctx != nullptr) {
        ctx->hooks = table;
    }
}

void hookTableClear(protocolHooks* table) {
    if (table == nullptr) {
        return;
    }
    table->frameSent = nullptr;
    table->frameSendingFailed = nullptr;
    table->frameReceived = nullptr;
    table->frameReceptionFailed = nullptr;
}

void protocolSleep(ovU32 milliseconds) {
    OvThread::sleep(milliseconds);
}
