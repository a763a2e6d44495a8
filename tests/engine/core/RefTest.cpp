/*
 * Checks how long counted objects live: in the autorelease pool, after a failed init, while being
 * destroyed, and when several threads share them.
 */
#include "engine/core/WeakPtr.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace vellory {
namespace {

struct Counted : Ref {
    std::function<void()> onDestroy;
    ~Counted() override
    {
        if (onDestroy)
            onDestroy();
    }
    bool init(bool succeeds) { return succeeds; }
};

TEST(Ref, FreshObjectsLastUntilThePoolDrainsUnlessHeld)
{
    const WeakPtr<Counted> dropped = makeAutoreleased<Counted>();
    RefPtr<Counted> held = makeAutoreleased<Counted>();
    const WeakPtr<Counted> watched = held;
    EXPECT_NE(dropped, nullptr);

    AutoreleasePool::drain();
    EXPECT_EQ(dropped, nullptr);
    EXPECT_NE(watched, nullptr);

    held.reset();
    EXPECT_EQ(watched, nullptr);
}

TEST(Ref, AFailedFactoryLeavesNothingBehind)
{
    const int before = Ref::getLiveCount();
    EXPECT_EQ(makeInitialised<Counted>(false), nullptr);
    EXPECT_EQ(Ref::getLiveCount(), before);
}

TEST(Ref, ADyingObjectIsHiddenFromWatchersAndDiesOnce)
{
    RefPtr<Counted> object = makeRef<Counted>();
    int deaths = 0;
    // self is a raw pointer, since a captured RefPtr would keep the object alive for good and the
    // WeakPtr already reads null by then. Taking and dropping a reference brings the count back to
    // zero in the middle of destruction, which must not destroy the object again.
    object->onDestroy = [&, watcher = WeakPtr(object), self = object.get()] {
        ++deaths;
        EXPECT_EQ(watcher, nullptr);
        const RefPtr<Counted> briefly = self;
    };
    object.reset();
    EXPECT_EQ(deaths, 1);
}

TEST(Ref, ThreadsThatShareAnObjectKeepItsCountRight)
{
    const RefPtr<Counted> shared = makeRef<Counted>();
    {
        // The jthreads join as this vector leaves its block, so the count is read only after every
        // copy is gone.
        std::vector<std::jthread> holders;
        for (int thread = 0; thread < 4; ++thread)
            holders.emplace_back([&shared] {
                for (int copy = 0; copy < 100'000; ++copy)
                    const RefPtr<Counted> held = shared;
            });
    }
    EXPECT_EQ(shared->getReferenceCount(), 1);
}

} // namespace
} // namespace vellory
