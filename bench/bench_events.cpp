// The event dispatcher under load: 100,000 events posted and delivered to 10 subscribers
// spread over 3 categories, from the delivering thread and from one other posting thread that
// lives as long as the run.

#include "framework/events/OvEventDispatcher.h"
#include "framework/events/OvEventSubscriber.h"
#include "framework/reflection/OvVariant.h"

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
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

// One thread that posts a batch each time it is asked, so no thread is started per batch.
class BatchPoster {
public:
    explicit BatchPoster(const OvVariant& payload) : payload_(payload) {}
    ~BatchPoster() {
        {
            const std::lock_guard<std::mutex> guard(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    BatchPoster(const BatchPoster&) = delete;
    BatchPoster& operator=(const BatchPoster&) = delete;

    void post(std::uint32_t first) {
        {
            const std::lock_guard<std::mutex> guard(mutex_);
            first_ = first;
            pending_ = true;
        }
        wake_.notify_one();
    }

private:
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return pending_ || stopping_; });
            if (!pending_) {
                return;
            }
            pending_ = false;
            const std::uint32_t first = first_;
            lock.unlock();
            postBatch(first, payload_);
            lock.lock();
        }
    }

    const OvVariant payload_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::uint32_t first_ = 0;
    bool pending_ = false;
    bool stopping_ = false;
    // Last, so that it starts once everything it reads is built.
    std::thread thread_{[this] { run(); }};
};

void BM_EventPostFromAnotherThread(benchmark::State& state) {
    const auto subscribers = subscribersMake();
    BatchPoster poster(OvVariant(42));
    for (auto _ : state) {
        for (std::uint32_t first = 0; first < eventCount; first += batch) {
            poster.post(first);
            std::uint32_t delivered = 0;
            while (delivered < batch) {
                delivered += OvEventDispatcher::eventProcess() ? 1 : 0;
            }
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * eventCount);
}
BENCHMARK(BM_EventPostFromAnotherThread)->Unit(benchmark::kMillisecond);

} // namespace
