#pragma once
// The 32 wire signatures of RPC calls: for each id the type of the return value and of the
// parameters in order. The id travels in every request; the device checks it.

#include "framework/comm/OvRpcWire.h"
#include "framework/core/OvTypes.h"

template <class... Wires> struct rpcParams {};

template <class R, class... P> struct rpcShape {
    using Result = R;
    using Params = rpcParams<P...>;
};

template <ovU16 Id> struct rpcSignature;

template <> struct rpcSignature<1> : rpcShape<rpcWire::None> {};
template <> struct rpcSignature<2> : rpcShape<rpcWire::U8> {};
template <> struct rpcSignature<3> : rpcShape<rpcWire::U16> {};
template <> struct rpcSignature<4> : rpcShape<rpcWire::U32> {};
template <> struct rpcSignature<5> : rpcShape<rpcWire::U64> {};
template <> struct rpcSignature<6> : rpcShape<rpcWire::I8> {};
template <> struct rpcSignature<7> : rpcShape<rpcWire::I16> {};
template <> struct rpcSignature<8> : rpcShape<rpcWire::I32> {};
template <> struct rpcSignature<9> : rpcShape<rpcWire::I64> {};
template <> struct rpcSignature<10> : rpcShape<rpcWire::BL> {};
template <> struct rpcSignature<11> : rpcShape<rpcWire::DT> {};
template <> struct rpcSignature<12> : rpcShape<rpcWire::BA> {};
template <> struct rpcSignature<13> : rpcShape<rpcWire::F> {};
template <> struct rpcSignature<14> : rpcShape<rpcWire::None, rpcWire::BA> {};
template <> struct rpcSignature<15> : rpcShape<rpcWire::None, rpcWire::U16> {};
template <> struct rpcSignature<16> : rpcShape<rpcWire::None, rpcWire::F> {};
template <> struct rpcSignature<17> : rpcShape<rpcWire::BL, rpcWire::DT> {};
template <> struct rpcSignature<18> : rpcShape<rpcWire::BA, rpcWire::U16> {};
template <> struct rpcSignature<19> : rpcShape<rpcWire::None, rpcWire::U8> {};
template <> struct rpcSignature<20> : rpcShape<rpcWire::None, rpcWire::U32> {};
template <> struct rpcSignature<21> : rpcShape<rpcWire::None, rpcWire::BL> {};
template <> struct rpcSignature<22> : rpcShape<rpcWire::None, rpcWire::U8, rpcWire::F> {};
template <> struct rpcSignature<23> : rpcShape<rpcWire::F, rpcWire::U8> {};
template <> struct rpcSignature<24> : rpcShape<rpcWire::U16, rpcWire::BA> {};
template <> struct rpcSignature<25> : rpcShape<rpcWire::U16, rpcWire::BA, rpcWire::BL> {};
template <> struct rpcSignature<26> : rpcShape<rpcWire::BA, rpcWire::BA> {};
template <> struct rpcSignature<27> : rpcShape<rpcWire::None, rpcWire::U8, rpcWire::BA> {};
template <> struct rpcSignature<28> : rpcShape<rpcWire::BA, rpcWire::U32> {};
template <> struct rpcSignature<29> : rpcShape<rpcWire::BA, rpcWire::U32, rpcWire::U32> {};
template <> struct rpcSignature<30> : rpcShape<rpcWire::None, rpcWire::U32, rpcWire::BA> {};
template <> struct rpcSignature<31> : rpcShape<rpcWire::BA, rpcWire::U8> {};
template <>
struct rpcSignature<32> : rpcShape<rpcWire::None, rpcWire::U8, rpcWire::U8, rpcWire::U16> {};
