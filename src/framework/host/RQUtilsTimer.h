// The owner under which the scheduler keeps the bridge's deferred work.
#pragma once

#include <functional>

namespace vellory {

class RQUtilsTimer {
public:
    static RQUtilsTimer& getInstance();
    static void delayExecute(float delay, std::function<void(float)> function);

    /// Runs the function once after the delay, under a key of its own.
    void execute(float delay, std::function<void(float)> function);
    /// Runs the function on the next tick, in place of one that is still waiting for it.
    void start(std::function<void()> onTimer);

private:
    unsigned long long m_timerCount = 0;
};

} // namespace vellory
