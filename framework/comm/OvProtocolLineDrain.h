#pragma once
// Clearing the line after a failed exchange. The channel's reset drops only the bytes already
// received; the rest of a late or damaged answer still arrives at line speed and would be read
// as the next request's answer.

#include "framework/comm/OvProtocolContext.h"

// Reads and drops whatever arrives until the line has been quiet for a few character times,
// for at most as long as the longest frame takes plus the packet time-out.
void protocolLineDrain(protocolContext* ctx);
