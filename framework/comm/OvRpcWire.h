#pragma once
// The basic types of RPC parameters and return values on the wire: little-endian, packed
// without alignment; a byte array as its u32 count, then the bytes. Each function works
// between a cursor into the frame buffer and the end of the usable area: true, with the
// cursor advanced, when the field fits; false otherwise.

#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvTypes.h"

#include <cstdint>

bool rpcPackU8(ovU8*& cursor, const ovU8* end, ovU8 value);
bool rpcPackU16(ovU8*& cursor, const ovU8* end, ovU16 value);
bool rpcPackU32(ovU8*& cursor, const ovU8* end, ovU32 value);
bool rpcPackU64(ovU8*& cursor, const ovU8* end, std::uint64_t value);
bool rpcPackF(ovU8*& cursor, const ovU8* end, ovF value);
// Writes the count before it checks that the bytes fit: a failure leaves the count written.
// A view without bytes for a non-zero count does not fit.
bool rpcPackBA(ovU8*& cursor, const ovU8* end, const ovBA& value);

bool rpcUnpackU8(const ovU8*& cursor, const ovU8* end, ovU8& value);
// The byte widened unchanged.
bool rpcUnpackBL(const ovU8*& cursor, const ovU8* end, ovBL& value);
bool rpcUnpackU16(const ovU8*& cursor, const ovU8* end, ovU16& value);
bool rpcUnpackU32(const ovU8*& cursor, const ovU8* end, ovU32& value);
bool rpcUnpackU64(const ovU8*& cursor, const ovU8* end, std::uint64_t& value);
bool rpcUnpackF(const ovU8*& cursor, const ovU8* end, ovF& value);
// Reads the count, then checks that the bytes fit; the view points at them in the buffer.
bool rpcUnpackBA(const ovU8*& cursor, const ovU8* end, ovBA& value);

// The wire types as descriptors for the signature table: the value type a caller passes or
// receives, and its packing. Signed types travel as their two's complement.
namespace rpcWire {

struct None {
    using Value = void;
};

template <class T, class Wire, bool (*packFn)(ovU8*&, const ovU8*, Wire),
          bool (*unpackFn)(const ovU8*&, const ovU8*, Wire&)>
struct Scalar {
    using Value = T;
    static bool pack(ovU8*& cursor, const ovU8* end, T value) {
        return packFn(cursor, end, static_cast<Wire>(value));
    }
    static bool unpack(const ovU8*& cursor, const ovU8* end, T& value) {
        Wire wire{};
        if (!unpackFn(cursor, end, wire)) {
            return false;
        }
        value = static_cast<T>(wire);
        return true;
    }
};

using U8 = Scalar<ovU8, ovU8, &rpcPackU8, &rpcUnpackU8>;
using I8 = Scalar<std::int8_t, ovU8, &rpcPackU8, &rpcUnpackU8>;
using U16 = Scalar<ovU16, ovU16, &rpcPackU16, &rpcUnpackU16>;
using I16 = Scalar<std::int16_t, ovU16, &rpcPackU16, &rpcUnpackU16>;
using U32 = Scalar<ovU32, ovU32, &rpcPackU32, &rpcUnpackU32>;
using I32 = Scalar<std::int32_t, ovU32, &rpcPackU32, &rpcUnpackU32>;
using U64 = Scalar<std::uint64_t, std::uint64_t, &rpcPackU64, &rpcUnpackU64>;
using I64 = Scalar<std::int64_t, std::uint64_t, &rpcPackU64, &rpcUnpackU64>;
using DT = I64;

struct F {
    using Value = ovF;
    static bool pack(ovU8*& cursor, const ovU8* end, ovF value) {
        return rpcPackF(cursor, end, value);
    }
    static bool unpack(const ovU8*& cursor, const ovU8* end, ovF& value) {
        return rpcUnpackF(cursor, end, value);
    }
};

// One byte: the low byte of the caller's flag goes out, the received byte comes back.
struct BL {
    using Value = ovBL;
    static bool pack(ovU8*& cursor, const ovU8* end, ovBL value) {
        return rpcPackU8(cursor, end, static_cast<ovU8>(value));
    }
    static bool unpack(const ovU8*& cursor, const ovU8* end, ovBL& value) {
        return rpcUnpackBL(cursor, end, value);
    }
};

struct BA {
    using Value = ovBA;
    static bool pack(ovU8*& cursor, const ovU8* end, const ovBA& value) {
        return rpcPackBA(cursor, end, value);
    }
    static bool unpack(const ovU8*& cursor, const ovU8* end, ovBA& value) {
        return rpcUnpackBA(cursor, end, value);
    }
};

} // namespace rpcWire
