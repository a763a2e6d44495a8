/*
 * Hands delayed and next-tick work to the Scheduler with the single instance as owner; the key
 * decides whether new work joins or replaces what is waiting.
 */
#include "framework/host/RQUtilsTimer.h"

#include "engine/core/Immortal.h"
#include "engine/core/Scheduler.h"

namespace vellory {

RQUtilsTimer& RQUtilsTimer::getInstance()
{
    return immortal<RQUtilsTimer>();
}

void RQUtilsTimer::delayExecute(float delay, std::function<void(float)> function)
{
    getInstance().execute(delay, std::move(function));
}

void RQUtilsTimer::execute(float delay, std::function<void(float)> function)
{
    // Calls count up from "_utilsTimer1", so delays run side by side.
    const std::string key = "_utilsTimer" + std::to_string(++m_timerCount);
    Scheduler::getInstance().schedule(this, key, std::move(function), Timing::once(delay));
}

void RQUtilsTimer::start(std::function<void()> onTimer)
{
    Scheduler::getInstance().scheduleOnce(this, "onTimer", 0, std::move(onTimer));
}

} // namespace vellory
