/*
 * Steps a scheduler frame by frame at 1/60 s and compares the frame numbers in which callbacks
 * fire.
 */
#include "engine/core/Scheduler.h"

#include <gmock/gmock.h>

namespace vellory {
namespace {

using testing::ElementsAre;

struct SchedulerTest : testing::Test {
    void run(int frames)
    {
        // The body runs before the update, so a callback already sees the new number and the first
        // update is frame 1.
        for (int i = 0; i < frames; ++i, scheduler.update(1.0f / 60))
            ++frame;
    }
    Scheduler::Callback noteFrame()
    {
        return [this](float) { firings.push_back(frame); };
    }

    Scheduler scheduler;
    int frame = 0;
    std::vector<int> firings;
};

TEST_F(SchedulerTest, FiresAfterTheDelayAndThenAtEachIntervalWithoutDrift)
{
    scheduler.schedule(nullptr, "timer", noteFrame(), {.interval = 0.2f, .repeats = 2, .delay = 1});
    run(200);
    // 1 s is 60 frames and 0.2 s is 12. The two repeats follow the first firing, which makes
    // three.
    EXPECT_THAT(firings, ElementsAre(60, 72, 84));
    EXPECT_FALSE(scheduler.isScheduled(nullptr, "timer"));
}

TEST_F(SchedulerTest, ATimerRestsWithItsOwnerAndEndsWithIt)
{
    RefPtr<Pausable> owner = makeRef<Pausable>();
    scheduler.schedule(owner.get(), "timer", noteFrame(), {.interval = 1});
    run(30);
    owner->pause();
    run(100);
    owner->resume();
    run(30);
    owner.reset();
    run(100);
    // The 30 frames before the pause and the 30 after it make up the 1 s interval: 30 + 100 + 30 =
    // 160.
    EXPECT_THAT(firings, ElementsAre(160));
}

TEST_F(SchedulerTest, ACallbackMayDropItsOwnerAndChangeOtherTimers)
{
    RefPtr<Pausable> owner = makeRef<Pausable>();
    const WeakPtr<Pausable> watched = owner;
    scheduler.schedule(owner.get(), "first", [&](float) {
        owner.reset();
        // The scheduler must hold the owner while its callback runs. The timer added here waits
        // for the next frame, hence the 2 below.
        EXPECT_NE(watched, nullptr);
        scheduler.unschedule(nullptr, "second");
        scheduler.schedule(nullptr, "third", noteFrame(), Timing::once(0));
    });
    scheduler.schedule(nullptr, "second", [](float) { FAIL(); });
    run(3);
    EXPECT_THAT(firings, ElementsAre(2));
    EXPECT_EQ(watched, nullptr);
}

} // namespace
} // namespace vellory
