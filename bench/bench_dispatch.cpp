// A reflected call by name, a property read by name and a variant conversion round, each
// beside the direct call that does the same work. Every benchmark reports the heap blocks
// taken per iteration ("allocs"), counted by the replaced global operator new.

#include "framework/core/OvIntfPtr.h"
#include "framework/reflection/OvClassRegistration.h"
#include "framework/reflection/OvMethodDescriptor.h"
#include "framework/reflection/OvMethodKey.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> allocationCount{0};

} // namespace

void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

// GCC takes the block given to a replaced operator delete for one of the default operator new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#pragma GCC diagnostic pop

namespace {

class BenchAdderIntf : public virtual OvBaseIntf {
public:
    OV_INTF_ID(0x5D0F3A41, 0x1C2B4E77, 0x9A8B6C5D, 0x4E3F2A10);

    virtual OvVariant sum(std::uint32_t a, std::uint32_t b) = 0;
    virtual std::uint32_t levelGet() const = 0;
};

class BenchAdder : public OvReflectedRc<BenchAdder, BenchAdderIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"BenchAdder";

    static const OvClassDescriptor& classInfoGetStatic() {
        static const OvClassRegistration registration(
            u"BenchAdder", OvString(), nullptr, OvClassRegistration::Members::standard,
            [](OvClassRegistration& r) {
                r.method<69>(u"sum", &BenchAdder::sum);
                r.property(u"level", OvString(), OvString(), OvVariant(),
                           OvPropertyAccessor::reader<31>(&BenchAdder::levelGet),
                           OvPropertyAccessor::none(), OvVariant(), false);
            });
        return registration.classGet();
    }

    OvVariant sum(std::uint32_t a, std::uint32_t b) override { return OvVariant(a + b); }
    std::uint32_t levelGet() const override { return 42; }
};

struct Fixture {
    Fixture() {
        BenchAdder::classInfoGetStatic();
        BenchAdderIntf* raw = adder.get();
        // Hidden from the optimiser, so the direct call stays a virtual call.
        benchmark::DoNotOptimize(raw);
        direct = raw;
    }

    OvIntfPtr<BenchAdderIntf> adder = ovCreate<BenchAdderIntf, BenchAdder>();
    OvIntfPtr<OvReflectedClassIntf> reflected = OvIntfPtr<OvReflectedClassIntf>(adder);
    BenchAdderIntf* direct = nullptr;
    const OvString sumName = OvString::hashed(u"sum");
    const OvString levelName = OvString::hashed(u"level");
};

// Runs the body and reports its heap blocks per iteration.
template <class Body> void measured(benchmark::State& state, Body body) {
    const std::uint64_t before = allocationCount.load();
    for (auto _ : state) {
        body();
    }
    const double blocks = static_cast<double>(allocationCount.load() - before);
    state.counters["allocs"] = blocks / static_cast<double>(state.iterations());
}

void BM_DirectVirtualCall(benchmark::State& state) {
    Fixture f;
    std::uint32_t a = 2;
    measured(state, [&] {
        BenchAdderIntf* direct = f.direct;
        benchmark::DoNotOptimize(direct);
        benchmark::DoNotOptimize(direct->sum(a, 3));
        benchmark::DoNotOptimize(a);
    });
}
BENCHMARK(BM_DirectVirtualCall);

// The argument variant is built once, as a caller that repeats a call would.
void BM_ReflectedCallByName(benchmark::State& state) {
    Fixture f;
    OvReflectedClassIntf* object = f.reflected.get();
    const OvVariant params(OvVariant::Collection{OvVariant(2u), OvVariant(3u)});
    measured(state, [&] { benchmark::DoNotOptimize(object->callMethod(f.sumName, params)); });
}
BENCHMARK(BM_ReflectedCallByName);

// The same call once the method is found: the dispatch alone.
void BM_ReflectedDispatch(benchmark::State& state) {
    Fixture f;
    const OvMethodDescriptor* method =
        BenchAdder::classInfoGetStatic().methodDescriptorGet(OvMethodKey(2, f.sumName), true);
    OvBaseIntf* object = f.adder.get();
    const OvVariant params(OvVariant::Collection{OvVariant(2u), OvVariant(3u)});
    measured(state, [&] { benchmark::DoNotOptimize(method->call(object, params)); });
}
BENCHMARK(BM_ReflectedDispatch);

// The separate-argument form, its arguments handed over where they stand.
void BM_ReflectedCallByNameSeparateArguments(benchmark::State& state) {
    Fixture f;
    OvReflectedClassIntf* object = f.reflected.get();
    const OvVariant a(2u);
    const OvVariant b(3u);
    measured(state, [&] { benchmark::DoNotOptimize(object->call(f.sumName, a, b)); });
}
BENCHMARK(BM_ReflectedCallByNameSeparateArguments);

// As a caller usually writes it: the name a literal and the arguments made for each call.
void BM_ReflectedCallByLiteralNameFreshArguments(benchmark::State& state) {
    Fixture f;
    OvReflectedClassIntf* object = f.reflected.get();
    std::uint32_t a = 2;
    measured(state, [&] {
        benchmark::DoNotOptimize(object->call(u"sum", OvVariant(a), OvVariant(3u)));
        ++a;
    });
}
BENCHMARK(BM_ReflectedCallByLiteralNameFreshArguments);

void BM_DirectPropertyRead(benchmark::State& state) {
    Fixture f;
    measured(state, [&] {
        BenchAdderIntf* direct = f.direct;
        benchmark::DoNotOptimize(direct);
        benchmark::DoNotOptimize(direct->levelGet());
    });
}
BENCHMARK(BM_DirectPropertyRead);

void BM_ReflectedPropertyReadByName(benchmark::State& state) {
    Fixture f;
    OvReflectedClassIntf* object = f.reflected.get();
    measured(state, [&] { benchmark::DoNotOptimize(object->propertyGet(f.levelName)); });
}
BENCHMARK(BM_ReflectedPropertyReadByName);

void BM_DirectIntegerRound(benchmark::State& state) {
    std::uint32_t value = 12345;
    measured(state, [&] {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(static_cast<std::int32_t>(value));
    });
}
BENCHMARK(BM_DirectIntegerRound);

// An integer into a variant and back out through the checked conversion.
void BM_VariantIntegerRound(benchmark::State& state) {
    std::uint32_t value = 12345;
    measured(state, [&] {
        benchmark::DoNotOptimize(value);
        const OvVariant variant(value);
        benchmark::DoNotOptimize(variant.asLong());
    });
}
BENCHMARK(BM_VariantIntegerRound);

} // namespace
