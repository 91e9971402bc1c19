#include "framework/comm/OvRpcMasterMonitor.h"

#include "framework/comm/OvProtocolFrame.h"
#include "framework/comm/OvProtocolMonitorIntf.h"
#include "framework/comm/OvRpcMaster.h"
#include "framework/comm/OvRpcTexts.h"
#include "framework/reflection/OvReflectedClassIntf.h"

#include <algorithm>

namespace {

using TypedFrameCall = void (OvProtocolMonitorIntf::*)(const OvString&, const OvBinBuffer&);
using TypedErrorCall = void (OvProtocolMonitorIntf::*)(const OvString&, const OvString&);

OvRpcMaster& masterOf(const protocolContext* ctx) {
    return *static_cast<OvRpcMaster*>(ctx->hooks->owner);
}

// The frame as it went over the wire or was read: the header and as many bytes as its
// length field announces, the buffer's size at most.
OvBinBuffer frameCopy(const protocolContext& ctx) {
    const ovU32 length = std::min<ovU32>(protocolFrame::headerSize + frameLengthFieldGet(ctx),
                                         protocolFrame::bufferSize);
    return OvBinBuffer(ctx.frame, length);
}

OvString errorTextGet(const protocolContext& ctx) {
    return ctx.lastError == protocolError::none ? OvString() : protocolErrorText(ctx.lastError);
}

// Tells the monitor by its typed face, else by name; Detail makes the second argument.
template <class Typed, class Detail>
void monitorNotify(protocolContext* ctx, Typed typedCall, const char16_t* methodName,
                   Detail detail) {
    const OvRpcMaster& master = masterOf(ctx);
    const OvBaseIntfPtr monitor = master.monitorGet();
    if (monitor.isNull()) {
        return;
    }
    const OvProtocolMonitorIntfPtr typed(monitor);
    if (!typed.isNull()) {
        ((*typed.get()).*typedCall)(master.idGet(), detail(*ctx));
        return;
    }
    const OvReflectedClassIntfPtr reflected(monitor);
    if (!reflected.isNull()) {
        reflected->call(OvString(methodName), OvVariant(master.idGet()), OvVariant(detail(*ctx)));
    }
}

} // namespace

void protocolFrameSentHook(protocolContext* ctx) {
    monitorNotify(ctx, TypedFrameCall{&OvProtocolMonitorIntf::protocolFrameSent},
                  u"protocolFrameSent", frameCopy);
}

void protocolFrameSendingFailedHook(protocolContext* ctx) {
    monitorNotify(ctx, TypedErrorCall{&OvProtocolMonitorIntf::protocolFrameSendingFailed},
                  u"protocolFrameSendingFailed", errorTextGet);
}

void protocolFrameReceivedHook(protocolContext* ctx) {
    monitorNotify(ctx, TypedFrameCall{&OvProtocolMonitorIntf::protocolFrameReceived},
                  u"protocolFrameReceived", frameCopy);
}

void protocolFrameReceptionFailedHook(protocolContext* ctx) {
    monitorNotify(ctx, TypedErrorCall{&OvProtocolMonitorIntf::protocolFrameReceptionFailed},
                  u"protocolFrameReceptionFailed", errorTextGet);
}

void protocolMonitorHooksInit(protocolHooks& table, OvRpcMaster& owner) {
    table.owner = &owner;
    hookTableClear(&table);
    table.frameSent = &protocolFrameSentHook;
    table.frameSendingFailed = &protocolFrameSendingFailedHook;
    table.frameReceived = &protocolFrameReceivedHook;
    table.frameReceptionFailed = &protocolFrameReceptionFailedHook;
}
