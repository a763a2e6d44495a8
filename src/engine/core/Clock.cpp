#include "engine/core/Clock.h"

#include <algorithm>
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
    const std::int64_t frozen = s_frozenTime;
    if (frozen != kNotFrozen)
        return frozen;
    return duration_cast<std::chrono::microseconds>(system_clock::now().time_since_epoch()).count();
}

std::uint32_t Clock::seed()
{
    return static_cast<std::uint32_t>(std::max<std::int64_t>(microseconds() % 2147483647, 1));
}

void Clock::freezeAt(std::int64_t microsecondsSince1970)
{
    s_frozenTime = microsecondsSince1970;
}

void Clock::advance(double elapsedSeconds)
{
    freezeAt(microseconds() + std::llround(elapsedSeconds * 1e6));
}

void Clock::followSystem()
{
    s_frozenTime = kNotFrozen;
}

} // namespace vellory
