// The event dispatcher under load: 100,000 events posted and delivered to 10 subscribers
// spread over 3 categories, from the delivering thread and from a second posting thread.

#include "framework/events/OvEventDispatcher.h"
#include "framework/events/OvEventSubscriber.h"
#include "framework/reflection/OvVariant.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr std::uint32_t eventCount = 100000;
// Posted between deliveries; below the queue limit, so that nothing is dropped.
constexpr std::uint32_t batch = 1000;
const char16_t* const categories[] = {u"px420EvtCat", u"telmoOneEvt", u"deviceFinder"};

class Counter : public OvEventSubscriber {
public:
    Counter(const char16_t* category, std::uint32_t priority)
        : OvEventSubscriber(category, priority) {}
    void notify(const OvEventIntfPtr& event) override { benchmark::DoNotOptimize(event.get()); }
};

std::vector<std::unique_ptr<Counter>> subscribersMake() {
    std::vector<std::unique_ptr<Counter>> subscribers;
    for (std::uint32_t index = 0; index < 10; ++index) {
        subscribers.push_back(std::make_unique<Counter>(categories[index % 3], 1000 + index));
    }
    return subscribers;
}

void postBatch(std::uint32_t first, const OvVariant& payload) {
    for (std::uint32_t id = first; id < first + batch; ++id) {
        OvEventDispatcher::eventPost(categories[id % 3], id, payload);
    }
}

void BM_EventPostAndDeliver(benchmark::State& state) {
    const auto subscribers = subscribersMake();
    const OvVariant payload(42);
    for (auto _ : state) {
        for (std::uint32_t first = 0; first < eventCount; first += batch) {
            postBatch(first, payload);
            while (OvEventDispatcher::eventProcess()) {
            }
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * eventCount);
}
BENCHMARK(BM_EventPostAndDeliver)->Unit(benchmark::kMillisecond);

void BM_EventPostFromAnotherThread(benchmark::State& state) {
    const auto subscribers = subscribersMake();
    const OvVariant payload(42);
    for (auto _ : state) {
        for (std::uint32_t first = 0; first < eventCount; first += batch) {
            std::thread poster(postBatch, first, std::cref(payload));
            std::uint32_t delivered = 0;
            while (delivered < batch) {
                delivered += OvEventDispatcher::eventProcess() ? 1 : 0;
            }
            poster.join();
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * eventCount);
}
BENCHMARK(BM_EventPostFromAnotherThread)->Unit(benchmark::kMillisecond);

} // namespace
