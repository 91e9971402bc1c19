// OvString's hashing, comparison and number conversions beside the same work on
// std::u16string and std::to_chars / std::from_chars.

#include "framework/core/OvLocale.h"
#include "framework/core/OvString.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <functional>
#include <string>

namespace {

const char16_t* const sampleText = u"PX420 radon monitor, serial 0042-7781, firmware 3.12";
const char16_t* const otherText = u"PX420 radon monitor, serial 0042-7781, firmware 3.13";

void BM_OvStringHashCompute(benchmark::State& state) {
    const OvString text(sampleText);
    for (auto _ : state) {
        OvHashFNV_1a_64 hash;
        hash.updateUnits(text.view());
        benchmark::DoNotOptimize(hash.value());
    }
}
BENCHMARK(BM_OvStringHashCompute);

void BM_OvStringHashCached(benchmark::State& state) {
    const OvString text = OvString::hashed(sampleText);
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.hashGet());
    }
}
BENCHMARK(BM_OvStringHashCached);

void BM_U16StringHash(benchmark::State& state) {
    const std::u16string text(sampleText);
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::hash<std::u16string>{}(text));
    }
}
BENCHMARK(BM_U16StringHash);

void BM_OvStringCompare(benchmark::State& state) {
    const OvString a(sampleText);
    const OvString b(otherText);
    const std::locale& locale = OvLocale::defaultGet();
    for (auto _ : state) {
        benchmark::DoNotOptimize(OvString::compare(a, b, false, locale));
    }
}
BENCHMARK(BM_OvStringCompare);

void BM_OvStringCompareIgnoreCase(benchmark::State& state) {
    const OvString a(sampleText);
    const OvString b(otherText);
    const std::locale& locale = OvLocale::defaultGet();
    for (auto _ : state) {
        benchmark::DoNotOptimize(OvString::compare(a, b, true, locale));
    }
}
BENCHMARK(BM_OvStringCompareIgnoreCase);

void BM_U16StringCompare(benchmark::State& state) {
    const std::u16string a(sampleText);
    const std::u16string b(otherText);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a.compare(b));
    }
}
BENCHMARK(BM_U16StringCompare);

void BM_OvStringEqualHashed(benchmark::State& state) {
    const OvString a = OvString::hashed(sampleText);
    const OvString b = OvString::hashed(otherText);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a == b);
    }
}
BENCHMARK(BM_OvStringEqualHashed);

void BM_U16StringEqual(benchmark::State& state) {
    const std::u16string a(sampleText);
    const std::u16string b(otherText);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a == b);
    }
}
BENCHMARK(BM_U16StringEqual);

void BM_OvStringFromLong(benchmark::State& state) {
    const std::locale& locale = OvLocale::defaultGet();
    std::int32_t value = -1234567;
    for (auto _ : state) {
        benchmark::DoNotOptimize(OvString::fromLong(value, 10, locale));
        ++value;
    }
}
BENCHMARK(BM_OvStringFromLong);

void BM_ToCharsLong(benchmark::State& state) {
    std::int32_t value = -1234567;
    for (auto _ : state) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        benchmark::DoNotOptimize(std::u16string(digits, end));
        ++value;
    }
}
BENCHMARK(BM_ToCharsLong);

void BM_OvStringToLong(benchmark::State& state) {
    const std::locale& locale = OvLocale::defaultGet();
    const OvString text(u"-1234567");
    for (auto _ : state) {
        benchmark::DoNotOptimize(OvString::toLong(text, 10, locale));
    }
}
BENCHMARK(BM_OvStringToLong);

void BM_FromCharsLong(benchmark::State& state) {
    const std::string text("-1234567");
    for (auto _ : state) {
        std::int32_t value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_FromCharsLong);

void BM_OvStringFromDouble(benchmark::State& state) {
    const std::locale& locale = OvLocale::defaultGet();
    double value = 0.1375;
    for (auto _ : state) {
        benchmark::DoNotOptimize(OvString::fromDouble(value, locale));
        value += 1.0;
    }
}
BENCHMARK(BM_OvStringFromDouble);

void BM_ToCharsDouble(benchmark::State& state) {
    double value = 0.1375;
    for (auto _ : state) {
        char digits[32];
        const auto end =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 6).ptr;
        benchmark::DoNotOptimize(std::u16string(digits, end));
        value += 1.0;
    }
}
BENCHMARK(BM_ToCharsDouble);

void BM_OvStringToDouble(benchmark::State& state) {
    const std::locale& locale = OvLocale::defaultGet();
    const OvString text(u"-1234.5678e-3");
    for (auto _ : state) {
        benchmark::DoNotOptimize(OvString::toDouble(text, locale));
    }
}
BENCHMARK(BM_OvStringToDouble);

void BM_FromCharsDouble(benchmark::State& state) {
    const std::string text("-1234.5678e-3");
    for (auto _ : state) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_FromCharsDouble);

} // namespace
