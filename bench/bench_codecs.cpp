// Throughput over 1 MiB: the CRC-32 class beside zlib's crc32, and the DES codec in both
// directions. Bytes per second appear in the report.

#include "framework/codecs/OvCRC32_IEEE802_3.h"
#include "framework/codecs/OvDesCodec.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>

namespace {

constexpr std::uint32_t mebibyte = 1u << 20;

const OvBinBuffer& sampleBytes() {
    static const OvBinBuffer bytes = [] {
        OvBinBuffer filled(mebibyte);
        std::uint32_t state = 12345;
        for (std::uint32_t i = 0; i < mebibyte; ++i) {
            state = state * 1103515245u + 12345u;
            filled[i] = static_cast<ovU8>(state >> 16);
        }
        return filled;
    }();
    return bytes;
}

const OvDesCodec& codec() {
    static const OvDesCodec instance(u"Benchmark key text of 32 bytes!!");
    return instance;
}

void crc32Class(benchmark::State& state) {
    const OvBinBuffer& bytes = sampleBytes();
    for (auto _ : state) {
        OvCRC32_IEEE802_3 crc;
        crc.update(bytes);
        benchmark::DoNotOptimize(crc.valueGet());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * mebibyte);
}
BENCHMARK(crc32Class);

void crc32Zlib(benchmark::State& state) {
    const OvBinBuffer& bytes = sampleBytes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(crc32(0, bytes.data(), bytes.length()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * mebibyte);
}
BENCHMARK(crc32Zlib);

void desEncode(benchmark::State& state) {
    const OvBinBuffer& bytes = sampleBytes();
    OvBinBuffer enciphered;
    for (auto _ : state) {
        codec().process(bytes, enciphered, true);
        benchmark::DoNotOptimize(enciphered.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * mebibyte);
}
BENCHMARK(desEncode);

void desDecode(benchmark::State& state) {
    OvBinBuffer enciphered;
    codec().process(sampleBytes(), enciphered, true);
    OvBinBuffer plain;
    for (auto _ : state) {
        codec().process(enciphered, plain, false);
        benchmark::DoNotOptimize(plain.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * mebibyte);
}
BENCHMARK(desDecode);

} // namespace
