#pragma once
// The routines an RPC master puts into its protocol hook table: each reaches the master
// through the table's owner and tells its monitor, if any, of the frame or the failure, by
// OvProtocolMonitorIntf when the monitor has it, else by name through reflection. A monitor
// with neither face is skipped; what it throws passes.

#include "framework/comm/OvProtocolContext.h"

class OvRpcMaster;

void protocolFrameSentHook(protocolContext* ctx);
void protocolFrameSendingFailedHook(protocolContext* ctx);
void protocolFrameReceivedHook(protocolContext* ctx);
void protocolFrameReceptionFailedHook(protocolContext* ctx);

// Stores the owner, empties the table, then fills in the four routines.
void protocolMonitorHooksInit(protocolHooks& table, OvRpcMaster& owner);
