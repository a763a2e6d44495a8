/*
 * Keeps timers in a list that `update` walks by index, and posted functions in a mailbox behind a
 * mutex. Ending a timer only marks it; `sweep` later takes out the marked timers and those whose
 * object has gone. A callback may therefore schedule and unschedule, even its own timer, during
 * the walk.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Immortal.h"

#include <algorithm>
#include <mutex>

namespace vellory {

struct Scheduler::Timer {
    // Sixty steps of 1/60 s must make a second, whatever the rounding.
    static constexpr float kTolerance = 1e-4f;

    const void* address;
    WeakPtr<Pausable> object;
    // Tells a timer whose object has gone, which is dead, from one that never had an object.
    bool hasObject;
    std::string key;
    Callback callback;
    Timing timing;
    // Computed from `timing`, which must stay declared before it.
    float wait = timing.delay > 0 ? timing.delay : timing.interval;
    double elapsed = 0;
    bool ended = false;

    bool isAlive() const { return !ended && (!hasObject || object); }

    void advance(float dt)
    {
        if (!isAlive() || (object && object->isPaused()))
            return;
        elapsed += dt;
        if (elapsed + kTolerance < wait)
            return;

        const float waited = wait > 0 ? wait : dt;
        // The time left over counts towards the next firing, but is capped at one interval so that
        // a long frame causes no burst. With an interval of 0.5 s, a tick of 2 s fires once, keeps
        // 0.5 and fires again on the next tick.
        elapsed = std::min<double>(elapsed - waited, timing.interval);
        wait = timing.interval;
        // Tested before it is decremented: 0 ends the timer at its first firing, and 2 allows
        // three firings.
        ended = timing.repeats != Timing::kForever && timing.repeats-- == 0;
        const RefPtr<Pausable> hold = object.lock();
        callback(waited);
    }
};

struct Scheduler::Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> functions;

    std::vector<std::function<void()>> take()
    {
        // Covers only the exchange, so the functions run unlocked and may post again.
        const std::lock_guard lock(mutex);
        return std::exchange(functions, {});
    }
};

Scheduler& Scheduler::getInstance()
{
    return immortal<Scheduler>();
}

Scheduler::Scheduler() : m_mailbox(std::make_unique<Mailbox>()) {}

Scheduler::~Scheduler() = default;

void Scheduler::schedule(Owner owner, std::string key, Callback callback, Timing timing)
{
    // The old timer is marked, not destroyed, because it may be the one whose callback is running
    // now.
    unschedule(owner, key);
    m_timers.push_back(std::make_unique<Timer>(Timer{owner.m_address, owner.m_object, owner.m_object != nullptr,
                                                     std::move(key), std::move(callback), timing}));
}

void Scheduler::scheduleOnce(Owner owner, std::string key, float delay, std::function<void()> callback)
{
    schedule(
        owner, std::move(key), [function = std::move(callback)](float) { function(); }, Timing::once(delay));
}

bool Scheduler::isScheduled(Owner owner, std::string_view key) const
{
    return find(owner, key) != nullptr;
}

void Scheduler::unschedule(Owner owner, std::string_view key)
{
    if (Timer* timer = find(owner, key))
        timer->ended = true;
}

void Scheduler::unscheduleAll(Owner owner)
{
    for (const auto& timer : m_timers)
        timer->ended |= timer->address == owner.m_address;
}

void Scheduler::post(std::function<void()> function)
{
    const std::lock_guard lock(m_mailbox->mutex);
    m_mailbox->functions.push_back(std::move(function));
}

void Scheduler::update(float dt)
{
    // Counted before anything runs: timers added by posted functions or callbacks go to the end of
    // the list and wait for the next tick.
    const std::size_t count = m_timers.size();
    runPosted();
    for (std::size_t i = 0; i < count; ++i)
        m_timers[i]->advance(dt);
    sweep();
}

void Scheduler::clear()
{
    for (const auto& timer : m_timers)
        timer->ended = true;
    sweep();
    // The functions die here after the lock is released, so a capture may post from its
    // destructor.
    m_mailbox->take();
}

Scheduler::Timer* Scheduler::find(Owner owner, std::string_view key) const
{
    for (const auto& timer : m_timers)
        if (timer->address == owner.m_address && timer->isAlive() && timer->key == key)
            return timer.get();
    return nullptr;
}

void Scheduler::runPosted()
{
    for (const auto& function : m_mailbox->take())
        function();
}

// What a callback captured may call back into the scheduler as it dies, so it dies once the list is whole again.
void Scheduler::sweep()
{
    std::vector<std::unique_ptr<Timer>> ended;
    for (auto& timer : m_timers)
        if (!timer->isAlive())
            ended.push_back(std::move(timer));
    std::erase(m_timers, nullptr);
}

} // namespace vellory
