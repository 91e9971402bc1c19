#pragma once
// The typed I/O monitor of a channel: told of every opening, closing, transfer and error,
// synchronously on the thread of the channel operation. A monitor without this interface is
// called by the same method names through reflection.

#include "framework/core/OvBaseIntf.h"
#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvString.h"

class OvChannelIoMonitorIntf;

using OvChannelIoMonitorIntfPtr = OvIntfPtr<OvChannelIoMonitorIntf>;

class OvChannelIoMonitorIntf : public virtual OvBaseIntf {
public:
    OV_INTF_ID(0xE78A80DC, 0x86194C4F, 0x9E2E4078, 0xB5A22EF2);

    virtual void channelOpened(const OvString& channelId) = 0;
    virtual void channelClosed(const OvString& channelId) = 0;
    // The bytes of one read pass, in order.
    virtual void channelBytesReceived(const OvString& channelId, const OvBinBuffer& bytes) = 0;
    // The bytes of one write pass, in order.
    virtual void channelBytesSent(const OvString& channelId, const OvBinBuffer& bytes) = 0;
    virtual void channelError(const OvString& channelId, const OvString& errorText) = 0;
};
