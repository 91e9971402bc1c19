#pragma once
// Waits on a channel adapter for one byte or a byte pattern, with reads of time-out 0: for
// code that speaks to a device outside the framed exchange.

#include "framework/comm/OvChannelAdapter.h"
#include "framework/core/OvTypes.h"

// Up to attempts + 1 single-byte reads; true as soon as the byte arrives, false at once when
// the breaker reports a break.
bool byteReceive(channelAdapter* adapter, ovU8 byte, ovU32 attempts);
// Hunts the first pattern byte as byteReceive does, then reads each following byte once;
// true when all length bytes matched in sequence. An empty pattern never matches.
bool patternReceive(channelAdapter* adapter, const ovU8* pattern, ovU32 length, ovU32 attempts);
