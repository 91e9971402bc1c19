// The 32 typed RPC calls of OvRpcMaster, one per wire signature.

#include "framework/comm/OvRpcMaster.h"

#include "framework/comm/OvRpcCall.h"
#include "framework/comm/OvRpcException.h"

#include <type_traits>

template <ovU16 Sig, class... Args>
auto OvRpcMaster::typedCall(ovU16 rpcId, const Args&... params) {
    using Value = typename rpcSignature<Sig>::Result::Value;
    channelCheck();
    activeCheck();
    OvCriticalSectionLocker guard(lock_);
    if constexpr (std::is_void_v<Value>) {
        resultCheck(Sig, rpcId, rpcCallSig<Sig>(&context_, rpcId, nullptr, params...));
    } else {
        Value value{};
        resultCheck(Sig, rpcId, rpcCallSig<Sig>(&context_, rpcId, &value, params...));
        if constexpr (std::is_same_v<Value, ovBA>) {
            // The view points into the frame buffer, which the next exchange overwrites.
            return OvBinBuffer(value);
        } else {
            return value;
        }
    }
}

void OvRpcMaster::resultCheck(ovU16 signatureId, ovU16 rpcId, ovU16 status) const {
    // Only an answered exchange has a protocol error of its own; a call that timed out, was
    // cancelled or never sent must not report the error an earlier exchange left behind.
    const ovU16 protocolErrorCode =
        status == rpcStatus::communication ? context_.lastError : protocolError::none;
    rpcResultCheck(signatureId, rpcId, status, protocolErrorCode);
}

void OvRpcMaster::VOID_Call(ovU16 rpcId) {
    typedCall<1>(rpcId);
}

ovU8 OvRpcMaster::ovU8_Call(ovU16 rpcId) {
    return typedCall<2>(rpcId);
}

ovU16 OvRpcMaster::ovU16_Call(ovU16 rpcId) {
    return typedCall<3>(rpcId);
}

ovU32 OvRpcMaster::ovU32_Call(ovU16 rpcId) {
    return typedCall<4>(rpcId);
}

std::uint64_t OvRpcMaster::ovU64_Call(ovU16 rpcId) {
    return typedCall<5>(rpcId);
}

std::int8_t OvRpcMaster::ovI8_Call(ovU16 rpcId) {
    return typedCall<6>(rpcId);
}

std::int16_t OvRpcMaster::ovI16_Call(ovU16 rpcId) {
    return typedCall<7>(rpcId);
}

std::int32_t OvRpcMaster::ovI32_Call(ovU16 rpcId) {
    return typedCall<8>(rpcId);
}

std::int64_t OvRpcMaster::ovI64_Call(ovU16 rpcId) {
    return typedCall<9>(rpcId);
}

ovBL OvRpcMaster::ovBL_Call(ovU16 rpcId) {
    return typedCall<10>(rpcId);
}

ovDT OvRpcMaster::ovDT_Call(ovU16 rpcId) {
    return typedCall<11>(rpcId);
}

OvBinBuffer OvRpcMaster::ovBA_Call(ovU16 rpcId) {
    return typedCall<12>(rpcId);
}

ovF OvRpcMaster::ovF_Call(ovU16 rpcId) {
    return typedCall<13>(rpcId);
}

void OvRpcMaster::VOID_Call_ovBA(ovU16 rpcId, ovBA bytes) {
    typedCall<14>(rpcId, bytes);
}

void OvRpcMaster::VOID_Call_ovU16(ovU16 rpcId, ovU16 value) {
    typedCall<15>(rpcId, value);
}

void OvRpcMaster::VOID_Call_ovF(ovU16 rpcId, ovF value) {
    typedCall<16>(rpcId, value);
}

ovBL OvRpcMaster::ovBL_Call_ovDT(ovU16 rpcId, ovDT value) {
    return typedCall<17>(rpcId, value);
}

OvBinBuffer OvRpcMaster::ovBA_Call_ovU16(ovU16 rpcId, ovU16 value) {
    return typedCall<18>(rpcId, value);
}

void OvRpcMaster::VOID_Call_ovU8(ovU16 rpcId, ovU8 value) {
    typedCall<19>(rpcId, value);
}

void OvRpcMaster::VOID_Call_ovU32(ovU16 rpcId, ovU32 value) {
    typedCall<20>(rpcId, value);
}

void OvRpcMaster::VOID_Call_ovBL(ovU16 rpcId, ovBL value) {
    typedCall<21>(rpcId, value);
}

void OvRpcMaster::VOID_Call_ovU8_ovF(ovU16 rpcId, ovU8 first, ovF second) {
    typedCall<22>(rpcId, first, second);
}

ovF OvRpcMaster::ovF_Call_ovU8(ovU16 rpcId, ovU8 value) {
    return typedCall<23>(rpcId, value);
}

ovU16 OvRpcMaster::ovU16_Call_ovBA(ovU16 rpcId, ovBA bytes) {
    return typedCall<24>(rpcId, bytes);
}

ovU16 OvRpcMaster::ovU16_Call_ovBA_ovBL(ovU16 rpcId, ovBA bytes, ovBL flag) {
    return typedCall<25>(rpcId, bytes, flag);
}

OvBinBuffer OvRpcMaster::ovBA_Call_ovBA(ovU16 rpcId, ovBA bytes) {
    return typedCall<26>(rpcId, bytes);
}

void OvRpcMaster::VOID_Call_ovU8_ovBA(ovU16 rpcId, ovU8 value, ovBA bytes) {
    typedCall<27>(rpcId, value, bytes);
}

OvBinBuffer OvRpcMaster::ovBA_Call_ovU32(ovU16 rpcId, ovU32 value) {
    return typedCall<28>(rpcId, value);
}

OvBinBuffer OvRpcMaster::ovBA_Call_ovU32_ovU32(ovU16 rpcId, ovU32 first, ovU32 second) {
    return typedCall<29>(rpcId, first, second);
}

void OvRpcMaster::VOID_Call_ovU32_ovBA(ovU16 rpcId, ovU32 value, ovBA bytes) {
    typedCall<30>(rpcId, value, bytes);
}

OvBinBuffer OvRpcMaster::ovBA_Call_ovU8(ovU16 rpcId, ovU8 value) {
    return typedCall<31>(rpcId, value);
}

void OvRpcMaster::VOID_Call_ovU8_ovU8_ovU16(ovU16 rpcId, ovU8 first, ovU8 second, ovU16 third) {
    typedCall<32>(rpcId, first, second, third);
}
