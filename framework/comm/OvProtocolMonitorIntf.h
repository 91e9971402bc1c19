#pragma once
// The typed face of a protocol monitor: told of the frames an RPC master exchanges. A
// monitor without it may be any reflected object with methods of the same names taking two
// arguments (the id text, then the frame bytes or the error text).

#include "framework/core/OvBaseIntf.h"
#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvString.h"

class OvProtocolMonitorIntf;

using OvProtocolMonitorIntfPtr = OvIntfPtr<OvProtocolMonitorIntf>;

class OvProtocolMonitorIntf : public virtual OvBaseIntf {
public:
    OV_INTF_ID(0x733DCDE0, 0x5BB242AB, 0xA9DBDABE, 0xC167FA8A);

    // id is the master's id text; frame the header, the data and their checksum.
    virtual void protocolFrameSent(const OvString& id, const OvBinBuffer& frame) = 0;
    virtual void protocolFrameSendingFailed(const OvString& id, const OvString& error) = 0;
    virtual void protocolFrameReceived(const OvString& id, const OvBinBuffer& frame) = 0;
    virtual void protocolFrameReceptionFailed(const OvString& id, const OvString& error) = 0;
};
