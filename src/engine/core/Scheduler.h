// Runs functions on the main thread: every frame, at intervals, or once after a delay.
#pragma once

#include "engine/core/Pausable.h"
#include "engine/core/WeakPtr.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vellory {

/// When a timer fires. The default is every frame, for ever.
struct Timing {
    static constexpr int kForever = -1;

    float interval = 0;
    int repeats = kForever; ///< firings after the first
    float delay = 0;        ///< before the first firing; 0 waits one interval

    static Timing once(float delay) { return {0, 0, delay}; }
};

class Scheduler {
public:
    /// Receives the seconds that the timer waited.
    using Callback = std::function<void(float)>;

    /// Whose timer it is. A node's timers rest while it is paused, hold it while they fire and end with it.
    /// Any other address is only a name: that owner unschedules its timers itself.
    class Owner {
    public:
        Owner(Pausable* object) : m_address(object), m_object(object) {}
        Owner(const void* address) : m_address(address) {}
        Owner(std::nullptr_t = nullptr) {}

    private:
        friend Scheduler;
        const void* m_address = nullptr;
        Pausable* m_object = nullptr;
    };

    static Scheduler& getInstance();
    Scheduler();
    ~Scheduler();

    /// Replaces the owner's timer of that key. A timer never fires in the tick that scheduled it.
    void schedule(Owner owner, std::string key, Callback callback, Timing timing = {});
    void scheduleOnce(Owner owner, std::string key, float delay, std::function<void()> callback);
    bool isScheduled(Owner owner, std::string_view key) const;
    void unschedule(Owner owner, std::string_view key);
    void unscheduleAll(Owner owner);

    /// Runs the function at the start of the next tick. The only call that other threads may make.
    void post(std::function<void()> function);

    void update(float dt);
    /// Forgets every timer and posted function.
    void clear();

private:
    struct Timer;
    struct Mailbox;

    Timer* find(Owner owner, std::string_view key) const;
    void runPosted();
    void sweep();

    std::vector<std::unique_ptr<Timer>> m_timers;
    std::unique_ptr<Mailbox> m_mailbox;
};

} // namespace vellory
