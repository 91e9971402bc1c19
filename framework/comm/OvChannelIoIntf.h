#pragma once
// The byte-channel interface: opening, byte transfer with time-outs, cancellation source,
// I/O monitor, errors and the callback table of the frame engine.

#include "framework/core/OvBaseIntf.h"
#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"

#include <cstdint>

struct channelAdapter;
class OvChannelIoIntf;

using OvChannelIoIntfPtr = OvIntfPtr<OvChannelIoIntf>;

class OvChannelIoIntf : public virtual OvBaseIntf {
public:
    OV_INTF_ID(0x1D0C5F74, 0x516046BE, 0xB9D71D76, 0x6BEC48B9);

    // The channel's class name, a hyphen and its port.
    virtual OvString idGet() const = 0;
    // The object told of every event of the channel's life; empty for none.
    virtual OvBaseIntfPtr monitorGet() const = 0;
    virtual void monitorSet(const OvBaseIntfPtr& monitor) = 0;
    // True when a port is held on return.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // The cancellation source asked by the transfers; empty for none.
    virtual OvBaseIntfPtr breakerGet() const = 0;
    virtual void breakerSet(const OvBaseIntfPtr& breaker) = 0;
    // Bytes written; stops short on an error, a cancellation or tmo ms without progress.
    virtual ovU32 bytesPut(const ovU8* data, ovU32 len, ovU32 tmo) = 0;
    // Bytes stored at the start of buffer; gives up after tmo ms without a byte.
    virtual ovU32 bytesGet(ovU8* buffer, ovU32 len, ovU32 tmo) = 0;
    virtual ovU32 bytesPut(const OvBinBuffer& data, ovU32 tmo) = 0;
    // The bytes that arrived.
    virtual OvBinBuffer bytesGet(ovU32 len, ovU32 tmo) = 0;
    // Milliseconds the line needs for len bytes.
    virtual ovU32 txTimeEstimateGet(ovU32 len) const = 0;
    // Drops what is queued both ways and clears the error state.
    virtual void reset() = 0;
    // The line error flags of the last transfer or failed step.
    virtual std::int32_t errorGet() const = 0;
    // Their texts, one a line; empty when there is none.
    virtual OvString errorStringGet() const = 0;
    // Fills the frame engine's callback table for this channel.
    virtual void channelAdapterGet(channelAdapter& adapter) = 0;
};
