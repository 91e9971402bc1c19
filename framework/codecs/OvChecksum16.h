#pragma once
// Reflected 16-bit ones'-complement checksum of RFC 1071 over bytes fed in any number of
// pieces: little-endian words, an odd byte completed by the next piece, carries folded when
// the value is read. An object that has summed nothing reports 0; after reset it reports
// 0xFFFF. Built in place by the bootloader client over packet bytes, or by name through "new".
// No lock: one thread at a time.
//
//   OvChecksum16 sum(packet, 6);
//   const ovU16 check = sum.valueGet();   // stored low byte first after the six bytes

#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvTypes.h"
#include "framework/reflection/OvReflectedImpl.h"

#include <cstdint>

class OvChecksum16 : public OvReflectedRc<OvChecksum16> {
public:
    static constexpr const char16_t* ovTypeName = u"OvChecksum16";

    // Sums the length bytes at data; no data or no length sums nothing.
    OvChecksum16(const ovU8* data = nullptr, std::uint32_t length = 0) noexcept;

    static const OvClassDescriptor& classInfoGetStatic();

    // Clears the sum, and with it any half-completed word.
    void reset() noexcept;
    // Sums all the buffer's bytes.
    void update(const OvBinBuffer& data) noexcept;
    // Sums the bytes at positions from to to - 1. An empty buffer sums nothing without a
    // check; from >= to raises "OvChecksum16 update range is invalid", and positions
    // outside the buffer the range check's error, leaving the sum unchanged.
    void update(const OvBinBuffer& data, std::uint32_t from, std::uint32_t to);

    // Restarts the sum with all the buffer's bytes; an empty buffer raises "Vector position
    // is out of bounds" and leaves the sum as it was.
    virtual void bufferSet(const OvBinBuffer& data);
    // The checksum of every byte summed since the last clearing, cached until the next change.
    virtual ovU16 valueGet() const;

private:
    static OvBaseIntfPtr create();
    static OvBaseIntfPtr create(const OvBinBuffer& data);

    void sum(const ovU8* data, std::uint32_t length) noexcept;

    mutable bool valueStale_ = false;
    bool oddBytePending_ = false;
    // Wide enough that no carry is lost before the fold, whatever the input length.
    std::uint64_t accumulator_ = 0;
    mutable ovU16 valueCache_ = 0;
};
