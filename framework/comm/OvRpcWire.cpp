#include "framework/comm/OvRpcWire.h"

#include <bit>
#include <cstring>

namespace {

bool fits(const ovU8* cursor, const ovU8* end, std::uint64_t size) {
    return cursor <= end && static_cast<std::uint64_t>(end - cursor) >= size;
}

template <class T> bool littleEndianPack(ovU8*& cursor, const ovU8* end, T value) {
    if (!fits(cursor, end, sizeof(T))) {
        return false;
    }
    for (std::size_t index = 0; index < sizeof(T); ++index) {
        *cursor++ = static_cast<ovU8>(value >> (8 * index));
    }
    return true;
}

template <class T> bool littleEndianUnpack(const ovU8*& cursor, const ovU8* end, T& value) {
    if (!fits(cursor, end, sizeof(T))) {
        return false;
    }
    T read = 0;
    for (std::size_t index = 0; index < sizeof(T); ++index) {
        read = static_cast<T>(read | static_cast<T>(static_cast<T>(*cursor++) << (8 * index)));
    }
    value = read;
    return true;
}

} // namespace

bool rpcPackU8(ovU8*& cursor, const ovU8* end, ovU8 value) {
    return littleEndianPack(cursor, end, value);
}

bool rpcPackU16(ovU8*& cursor, const ovU8* end, ovU16 value) {
    return littleEndianPack(cursor, end, value);
}

bool rpcPackU32(ovU8*& cursor, const ovU8* end, ovU32 value) {
    return littleEndianPack(cursor, end, value);
}

bool rpcPackU64(ovU8*& cursor, const ovU8* end, std::uint64_t value) {
    return littleEndianPack(cursor, end, value);
}

bool rpcPackF(ovU8*& cursor, const ovU8* end, ovF value) {
    return littleEndianPack(cursor, end, std::bit_cast<ovU32>(value));
}

bool rpcPackBA(ovU8*& cursor, const ovU8* end, const ovBA& value) {
    if (!rpcPackU32(cursor, end, value.length) || !fits(cursor, end, value.length) ||
        (value.data == nullptr && value.length != 0)) {
        return false;
    }
    if (value.length != 0) {
        std::memcpy(cursor, value.data, value.length);
        cursor += value.length;
    }
    return true;
}

bool rpcUnpackU8(const ovU8*& cursor, const ovU8* end, ovU8& value) {
    return littleEndianUnpack(cursor, end, value);
}

bool rpcUnpackBL(const ovU8*& cursor, const ovU8* end, ovBL& value) {
    ovU8 byte = 0;
    if (!rpcUnpackU8(cursor, end, byte)) {
        return false;
    }
    value = byte;
    return true;
}

bool rpcUnpackU16(const ovU8*& cursor, const ovU8* end, ovU16& value) {
    return littleEndianUnpack(cursor, end, value);
}

bool rpcUnpackU32(const ovU8*& cursor, const ovU8* end, ovU32& value) {
    return littleEndianUnpack(cursor, end, value);
}

bool rpcUnpackU64(const ovU8*& cursor, const ovU8* end, std::uint64_t& value) {
    return littleEndianUnpack(cursor, end, value);
}

bool rpcUnpackF(const ovU8*& cursor, const ovU8* end, ovF& value) {
    ovU32 pattern = 0;
    if (!rpcUnpackU32(cursor, end, pattern)) {
        return false;
    }
    value = std::bit_cast<ovF>(pattern);
    return true;
}

bool rpcUnpackBA(const ovU8*& cursor, const ovU8* end, ovBA& value) {
    const ovU8* start = cursor;
    ovU32 count = 0;
    if (!rpcUnpackU32(cursor, end, count) || !fits(cursor, end, count)) {
        cursor = start;
        return false;
    }
    value.length = count;
    value.data = const_cast<ovU8*>(cursor);
    cursor += count;
    return true;
}
