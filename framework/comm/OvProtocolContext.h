#pragma once
// The state of one instrument link for the procedural frame engine: the frame buffer, the
// settings of the link and the monitor hooks. Its owner allocates it once per link and keeps
// it for the life of the link; the engine never allocates.

#include "framework/comm/OvChannelAdapter.h"
#include "framework/core/OvTypes.h"

#include <cstdint>

struct protocolContext;

// The frame layout, in bytes.
namespace protocolFrame {
inline constexpr ovU32 bufferSize = 512;
inline constexpr ovU32 headerSize = 12;
inline constexpr ovU32 checksumSize = 2;
// The largest data-length field a response may announce (data plus their checksum).
inline constexpr ovU32 lengthFieldMax = bufferSize - headerSize;
// The most request data the buffer holds beside their checksum.
inline constexpr ovU32 requestDataMax = lengthFieldMax - checksumSize;

inline constexpr ovU8 requestStart = 0x7B;
inline constexpr ovU8 responseStart = 0x7A;
inline constexpr ovU16 responseFlag = 0x8000;
inline constexpr ovU8 unconfiguredAddress = 255;
inline constexpr ovU32 defaultPacketTimeoutMs = 100;

// Field offsets within the header.
inline constexpr ovU32 startOffset = 0;
inline constexpr ovU32 addressOffset = 1;
inline constexpr ovU32 commandOffset = 2;
inline constexpr ovU32 lengthOffset = 4;
inline constexpr ovU32 sequenceOffset = 6;
inline constexpr ovU32 reservedOffset = 8;
inline constexpr ovU32 checksumOffset = 10;
} // namespace protocolFrame

// Protocol error codes: a device answers one in its response's command field (any value from
// 0xFF00 up); the engine sets these when the response data are unusable.
namespace protocolError {
inline constexpr ovU16 none = 0;
inline constexpr ovU16 dataSizeMismatch = 0xFF00;
inline constexpr ovU16 dataSizeAlignment = 0xFF01;
inline constexpr ovU16 dataChecksum = 0xFF02;
inline constexpr ovU16 dataTooLong = 0xFF04;
// Command fields at or above it are error codes.
inline constexpr ovU16 first = dataSizeMismatch;
} // namespace protocolError

// The monitor hooks: each entry is called with the context; owner data may follow.
struct protocolHooks {
    void (*frameSent)(protocolContext* ctx);
    void (*frameSendingFailed)(protocolContext* ctx);
    void (*frameReceived)(protocolContext* ctx);
    void (*frameReceptionFailed)(protocolContext* ctx);
    // The owner of the table; the engine never reads it.
    void* owner;
};

struct protocolContext {
    // The header of the request being sent, then of the response; from byte 12 the data and
    // their checksum. Bytes 6-7 carry the sequence number across transactions.
    ovU8 frame[protocolFrame::bufferSize];
    // Added to every receive time-out.
    ovU32 packetTimeout;
    // The channel; not owned.
    channelAdapter* adapter;
    // Null: no notifications. Not owned.
    protocolHooks* hooks;
    // 0, or the protocol error of the last response.
    ovU16 lastError;
    // Written into requests and expected in responses.
    ovU8 deviceAddress;
    // 1 after an exchange that failed or left its answer unread: the line may still carry the
    // rest of that answer, so it is drained before the next request.
    ovU8 lineUnsettled;
    // 1 while no request header may carry avoidedByte: something else listening on the line
    // would take that byte for a request of its own. The sequence number passes over the values
    // that would put it into the header.
    ovU8 byteAvoided;
    ovU8 avoidedByte;
    // The owner of the context; the engine never reads it.
    void* owner;
};

// Does nothing when either pointer is null; otherwise zeroes the header and sets the
// defaults: time-out 100 ms, address 255, the adapter, no hooks, no error, a settled line, no
// byte avoided.
// owner is kept.
void protocolContextInit(protocolContext* ctx, channelAdapter* adapter);
// Null removes the table.
void hookTableSet(protocolContext* ctx, protocolHooks* table);
// Empties the four entries; owner is kept.
void hookTableClear(protocolHooks* table);
// The engine's wait: suspends the calling thread.
void protocolSleep(ovU32 milliseconds);
