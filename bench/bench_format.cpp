// OvString::format of a pattern with an integer, a double and a text, beside the same text
// made with snprintf and a UTF-8 to UTF-16 conversion.

#include "framework/core/OvLocale.h"
#include "framework/core/OvString.h"
#include "framework/reflection/OvVariant.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

void BM_OvStringFormat(benchmark::State& state) {
    const std::locale& locale = OvLocale::defaultGet();
    const OvString room(u"Kitchen");
    std::int32_t reading = 42;
    for (auto _ : state) {
        benchmark::DoNotOptimize(OvString::format(locale, u"Reading %d: %.2f uSv/h in %s",
                                                  OvVariant(reading), OvVariant(0.1375),
                                                  OvVariant(room)));
        ++reading;
    }
}
BENCHMARK(BM_OvStringFormat);

void BM_SnprintfThenUtf16(benchmark::State& state) {
    const std::string room("Kitchen");
    int reading = 42;
    for (auto _ : state) {
        char text[128];
        const int length = std::snprintf(text, sizeof text, "Reading %d: %.2f uSv/h in %s", reading,
                                         0.1375, room.c_str());
        benchmark::DoNotOptimize(
            OvString::fromUtf8(std::string_view(text, static_cast<std::size_t>(length))));
        ++reading;
    }
}
BENCHMARK(BM_SnprintfThenUtf16);

void BM_OvStringFormatLogLine(benchmark::State& state) {
    const std::locale& locale = OvLocale::defaultGet();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            OvString::format(locale, u"Code: %d, severity: %d, facility: %d, debug: '%s'",
                             OvVariant(0), OvVariant(1), OvVariant(65536), OvVariant(u"None")));
    }
}
BENCHMARK(BM_OvStringFormatLogLine);

} // namespace
