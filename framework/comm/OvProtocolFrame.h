#pragma once
// The frame layer of the instrument protocol: one request frame out, one response frame in,
// over the context's channel adapter. Plain functions: nothing is allocated, thrown (other
// than by a monitor hook) or retried; the result and the context's last error are the whole
// report.

#include "framework/comm/OvProtocolContext.h"
#include "framework/core/OvTypes.h"

// The Internet checksum (RFC 1071) over little-endian 16-bit words; an odd last byte counts
// as a word of its own low byte. A field verifies when the checksum over the covered bytes
// and the field together is 0.
ovU16 frameChecksum(const ovU8* bytes, ovU32 length);

// One complete exchange: the caller has written dataLength request bytes at buffer offset 12.
// 1 when a response header passed the checks (its data may still be flagged in lastError),
// 0 otherwise. The response header and data are then in the buffer. A request longer than
// the buffer holds is refused (0) without being sent. Only the answer that carries the
// request's sequence number is taken; after an exchange that failed or was flagged, the line
// is drained before the next request goes out.
int frameTransact(protocolContext* ctx, ovU16 command, ovU16 dataLength);

// Little-endian 16-bit fields of the frame buffer.
ovU16 frameWordGet(const ovU8* bytes);
void frameWordPut(ovU8* bytes, ovU16 value);
// The data-length field of the header in the buffer.
ovU16 frameLengthFieldGet(const protocolContext& ctx);
