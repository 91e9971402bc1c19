// The date and time work that every record and chart point costs: composing, decomposing and
// formatting one million timestamps, and copying date-times by value.

#include "framework/datetime/OvCalendar.h"
#include "framework/datetime/OvDateTime.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr std::size_t timestampCount = 1000000;

// One million timestamps between 1970 and 2070, the same on every run.
const std::vector<ovDT>& timestamps() {
    static const std::vector<ovDT> values = [] {
        std::mt19937_64 random(42);
        std::uniform_int_distribution<ovDT> spread(-946684800000, 2208988800000);
        std::vector<ovDT> made(timestampCount);
        for (ovDT& value : made) {
            value = spread(random);
        }
        return made;
    }();
    return values;
}

struct Components {
    std::int32_t year, dayOfYear, month, day, hours, minutes, seconds, milliseconds;
};

const std::vector<Components>& componentsOfTimestamps() {
    static const std::vector<Components> parts = [] {
        std::vector<Components> made;
        made.reserve(timestampCount);
        for (ovDT value : timestamps()) {
            Components c{};
            ovDTDecompose(value, &c.year, &c.dayOfYear, &c.month, &c.day, &c.hours, &c.minutes,
                          &c.seconds, &c.milliseconds);
            made.push_back(c);
        }
        return made;
    }();
    return parts;
}

void BM_Compose1M(benchmark::State& state) {
    const std::vector<Components>& parts = componentsOfTimestamps();
    for (auto _ : state) {
        for (const Components& c : parts) {
            ovDT value = 0;
            benchmark::DoNotOptimize(ovDTCompose(value, c.year, c.month, c.day, c.hours, c.minutes,
                                                 c.seconds, c.milliseconds));
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * timestampCount);
}
BENCHMARK(BM_Compose1M)->Unit(benchmark::kMillisecond);

void BM_Decompose1M(benchmark::State& state) {
    const std::vector<ovDT>& values = timestamps();
    for (auto _ : state) {
        for (ovDT value : values) {
            Components c{};
            ovDTDecompose(value, &c.year, &c.dayOfYear, &c.month, &c.day, &c.hours, &c.minutes,
                          &c.seconds, &c.milliseconds);
            benchmark::DoNotOptimize(c);
        }
    }
    state.SetItemsProcessed(state.iterations() * timestampCount);
}
BENCHMARK(BM_Decompose1M)->Unit(benchmark::kMillisecond);

void BM_Format1M(benchmark::State& state) {
    const std::vector<ovDT>& values = timestamps();
    const OvString format(u"%Y-%m-%d %H:%M:%S.%l");
    for (auto _ : state) {
        for (ovDT value : values) {
            benchmark::DoNotOptimize(OvDateTime(value).asString(format));
        }
    }
    state.SetItemsProcessed(state.iterations() * timestampCount);
}
BENCHMARK(BM_Format1M)->Unit(benchmark::kMillisecond);

void BM_DateTimeCopy1M(benchmark::State& state) {
    const OvDateTime source(1234567890123);
    for (auto _ : state) {
        for (std::size_t i = 0; i < timestampCount; ++i) {
            OvDateTime copy(source);
            benchmark::DoNotOptimize(copy);
        }
    }
    state.SetItemsProcessed(state.iterations() * timestampCount);
}
BENCHMARK(BM_DateTimeCopy1M)->Unit(benchmark::kMillisecond);

} // namespace
