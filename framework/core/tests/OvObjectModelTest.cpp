#include "framework/core/OvSharedPtr.h"
#include "framework/core/tests/CountedProbe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace {

TEST(OvBaseImpl, FreshObjectIsAdoptedByItsFirstPointer) {
    int destroyed = 0;
    {
        OvBaseIntfPtr holder = ovCreate<OvBaseIntf, CountedProbe>(&destroyed);
        EXPECT_EQ(holder.get()->refCountGet(), 1);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(OvBaseImpl, RequestIntf) {
    CountedProbe probe;
    OvBaseIntf* base = static_cast<ProbeIntf*>(&probe);
    EXPECT_EQ(base->requestIntf(ProbeIntf::intfId, false), static_cast<ProbeIntf*>(&probe));
    EXPECT_EQ(base->requestIntf(OvBaseIntf::intfId, false), static_cast<OvBaseIntf*>(&probe));
    EXPECT_EQ(probe.refCountGet(), 1);

    // Differs from ProbeIntf in the last word only.
    EXPECT_EQ(base->requestIntf(OtherIntf::intfId, true), nullptr);
    EXPECT_EQ(probe.refCountGet(), 1);

    EXPECT_NE(base->requestIntf(ProbeIntf::intfId, true), nullptr);
    EXPECT_EQ(probe.refCountGet(), 2);
}

TEST(OvBaseImpl, StackObjectIsNeverFreed) {
    int destroyed = 0;
    {
        CountedProbe probe(&destroyed);
        // Released as a caller holding it by pointer does: an optimiser that sees the object's
        // own release inlined warns of the heap object's delete it never reaches.
        CountedProbe* volatile held = &probe;
        EXPECT_EQ(held->decRef(), 0);
        EXPECT_TRUE(probe.destroyingGet());
        EXPECT_EQ(held->decRef(), -1);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(OvBaseImpl, StaticSingletonIsNotCounted) {
    static StaticProbe singleton;
    singleton.incRef();
    singleton.decRef();
    singleton.decRef();
    EXPECT_EQ(singleton.refCountGet(), 0);
    EXPECT_FALSE(singleton.destroyingGet());
    EXPECT_EQ(singleton.requestIntf(ProbeIntf::intfId, true), static_cast<ProbeIntf*>(&singleton));
    EXPECT_EQ(singleton.refCountGet(), 0);
}

TEST(OvBaseImpl, TypeIsIsCaseSensitive) {
    CountedProbe probe;
    EXPECT_TRUE(probe.typeIs(u"CountedProbe"));
    EXPECT_FALSE(probe.typeIs(u"countedprobe"));
    EXPECT_EQ(probe.typeNameGet(), OvString(u"CountedProbe"));
}

TEST(OvIntfPtr, RawConstructionFlags) {
    CountedProbe probe;
    {
        ProbeIntfPtr strong(&probe, true, true);
        EXPECT_EQ(probe.refCountGet(), 2);
        ProbeIntfPtr weak(&probe, false, true);
        EXPECT_EQ(probe.refCountGet(), 2);
    }
    EXPECT_EQ(probe.refCountGet(), 1);
}

TEST(OvIntfPtr, CopiesAndConversions) {
    CountedProbe probe;
    ProbeIntfPtr strong(&probe, true, true);
    ProbeIntfPtr weak(&probe, false, false);
    EXPECT_EQ(probe.refCountGet(), 2);

    ProbeIntfPtr strongCopy(strong);
    EXPECT_EQ(probe.refCountGet(), 3);
    ProbeIntfPtr weakCopy(weak);
    EXPECT_FALSE(weakCopy.ownGet());
    EXPECT_EQ(probe.refCountGet(), 3);

    OvBaseIntfPtr strongBase(strong);
    EXPECT_EQ(probe.refCountGet(), 4);
    ProbeIntfPtr backAgain(strongBase);
    EXPECT_EQ(probe.refCountGet(), 5);
    OvBaseIntfPtr weakBase(weak);
    EXPECT_FALSE(weakBase.ownGet());
    EXPECT_EQ(probe.refCountGet(), 5);
    EXPECT_EQ(weakBase.get(), static_cast<OvBaseIntf*>(&probe));

    OvIntfPtr<OtherIntf> missing(strongBase);
    EXPECT_TRUE(missing.isNull());
    OvIntfPtr<OtherIntf> fromNull{OvBaseIntfPtr()};
    EXPECT_TRUE(fromNull.isNull());
    EXPECT_EQ(probe.refCountGet(), 5);
}

TEST(OvIntfPtr, Assignments) {
    int destroyed = 0;
    ProbeIntfPtr first = ovCreate<ProbeIntf, CountedProbe>(&destroyed);
    ProbeIntfPtr second(first);
    EXPECT_EQ(first.get()->refCountGet(), 2);

    first = first;
    EXPECT_EQ(first.get()->refCountGet(), 2);
    first = second;
    EXPECT_EQ(first.get()->refCountGet(), 2);

    OvBaseIntfPtr base;
    base = first;
    EXPECT_EQ(first.get()->refCountGet(), 3);
    base = OvBaseIntfPtr();
    EXPECT_EQ(first.get()->refCountGet(), 2);

    second.reset();
    EXPECT_EQ(destroyed, 0);
    first.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST(OvIntfPtr, ResetOfWeakPointerNeverDestroys) {
    int destroyed = 0;
    ProbeIntfPtr strong = ovCreate<ProbeIntf, CountedProbe>(&destroyed);
    ProbeIntfPtr weak = strong.weakGet();
    weak.reset();
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(weak.isNull());
    strong.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST(OvIntfPtr, CallHoldsTheObjectAgainstAConcurrentReset) {
    for (int round = 0; round < 200; ++round) {
        int destroyed = 0;
        ProbeIntfPtr shared = ovCreate<ProbeIntf, CountedProbe>(&destroyed);
        std::atomic<bool> go{false};
        std::thread caller([&] {
            while (!go) {
            }
            for (int i = 0; i < 50; ++i) {
                if (shared) {
                    auto pinned = shared.operator->();
                    if (pinned.operator->() != nullptr) {
                        EXPECT_EQ(pinned->valueGet(), 42);
                    }
                }
            }
        });
        go = true;
        shared.reset();
        caller.join();
        EXPECT_EQ(destroyed, 1);
    }
}

// Two threads assigning two holders to each other, many times over. An assignment that holds
// both locks at once deadlocks here; the wait is bounded so that the test fails instead.
TEST(OvIntfPtr, CrossAssignmentFromTwoThreadsNeverDeadlocks) {
    struct Holders {
        ProbeIntfPtr first = ovCreate<ProbeIntf, CountedProbe>();
        ProbeIntfPtr second = ovCreate<ProbeIntf, CountedProbe>();
    };
    // Shared with the threads, so that a deadlocked run leaves them nothing freed to touch.
    const auto holders = std::make_shared<Holders>();
    const auto assignMany = [holders](ProbeIntfPtr& target, const ProbeIntfPtr& source) {
        for (int i = 0; i < 20000; ++i) {
            target = source;
        }
    };
    std::packaged_task<void()> forward([=] { assignMany(holders->first, holders->second); });
    std::packaged_task<void()> backward([=] { assignMany(holders->second, holders->first); });
    std::future<void> forwardDone = forward.get_future();
    std::future<void> backwardDone = backward.get_future();
    std::thread(std::move(forward)).detach();
    std::thread(std::move(backward)).detach();
    const auto limit = std::chrono::seconds(20);
    ASSERT_EQ(forwardDone.wait_for(limit), std::future_status::ready) << "deadlocked";
    ASSERT_EQ(backwardDone.wait_for(limit), std::future_status::ready) << "deadlocked";
    // Overlapping first assignments may swap the two objects; the counts stay exact.
    const int holding = holders->first.get() == holders->second.get() ? 2 : 1;
    EXPECT_EQ(holders->first.get()->refCountGet(), holding);
    EXPECT_EQ(holders->second.get()->refCountGet(), holding);
}

struct DisposeCounter {
    explicit DisposeCounter(int* count) : count_(count) {}
    ~DisposeCounter() { ++*count_; }
    int* count_;
};

TEST(OvSharedPtr, LastHolderDisposesOnce) {
    int disposed = 0;
    {
        OvSharedPtr<DisposeCounter> first(new DisposeCounter(&disposed));
        OvSharedPtr<DisposeCounter> second(first);
        OvSharedPtr<DisposeCounter> third;
        third = second;
        first.release();
        second.release();
        EXPECT_EQ(disposed, 0);
    }
    EXPECT_EQ(disposed, 1);
}

} // namespace
