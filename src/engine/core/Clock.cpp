/*
 * Answers time queries from one process-wide atomic: a count of microseconds stored there is the
 * time, and the sentinel sends the reading to the system clock.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace vellory {

namespace {
constexpr std::int64_t kNotFrozen = -1;
std::atomic<std::int64_t> s_frozenTime{kNotFrozen};
} // namespace

std::int64_t Clock::microseconds()
{
    using namespace std::chrono;
    // Read once, so that a change from another thread between the test and the return cannot hand
    // out the sentinel.
    const std::int64_t frozen = s_frozenTime;
    if (frozen != kNotFrozen)
        return frozen;
    return duration_cast<std::chrono::microseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::nanoseconds()
{
    using namespace std::chrono;
    const std::int64_t frozen = s_frozenTime;
    if (frozen != kNotFrozen)
        return frozen * 1000;
    return duration_cast<std::chrono::nanoseconds>(system_clock::now().time_since_epoch()).count();
}

std::uint32_t Clock::seed()
{
    return seedFromNanoseconds(nanoseconds());
}

void Clock::freezeAt(std::int64_t microsecondsSince1970)
{
    s_frozenTime = microsecondsSince1970;
}

void Clock::advance(double elapsedSeconds)
{
    // Also freezes a clock that was following the system; a step of 1/60 s adds 16667.
    freezeAt(microseconds() + std::llround(elapsedSeconds * 1e6));
}

void Clock::followSystem()
{
    s_frozenTime = kNotFrozen;
}

} // namespace vellory
