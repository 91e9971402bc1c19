#pragma once
// The identification both workers make: the identity record read through the device link,
// taken only from an instrument of the worker's family, as the texts the screen shows.

#include "framework/comm/OvRpcMasterIntf.h"
#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"

#include <cstdint>

struct workerIdentity {
    OvString serial;
    OvString version;
};

// True at the first of up to attempts reads that brings a record with the type id; the texts
// are written only then.
bool workerIdentityRead(const OvRpcMasterIntfPtr& link, ovU32 typeId, std::uint32_t attempts,
                        workerIdentity& identity);
