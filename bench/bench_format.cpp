// OvString::format of a pattern with an integer, a double and a text, beside the same text
// made with snprintf and decoded from UTF-8 to UTF-16 by a plain loop.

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

// UTF-8 to UTF-16 as a program decodes the output of its own snprintf: one pass, no
// converter, no validation beyond the end of the input.
std::u16string utf16FromUtf8(std::string_view bytes) {
    std::u16string units;
    units.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (i + length > bytes.size()) {
            break;
        }
        char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            code = code << 6 | (static_cast<unsigned char>(bytes[i + k]) & 0x3Fu);
        }
        i += length;
        if (code < 0x10000) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
    }
    return units;
}

void BM_SnprintfThenUtf16(benchmark::State& state) {
    const std::string room("Kitchen");
    int reading = 42;
    for (auto _ : state) {
        char text[128];
        const int length = std::snprintf(text, sizeof text, "Reading %d: %.2f uSv/h in %s", reading,
                                         0.1375, room.c_str());
        benchmark::DoNotOptimize(
            utf16FromUtf8(std::string_view(text, static_cast<std::size_t>(length))));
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
