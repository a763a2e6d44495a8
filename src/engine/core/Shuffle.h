// The clock-seeded shuffle.
#pragma once

#include "engine/core/Clock.h"

#include <cstddef>
#include <iterator>
#include <utility>

namespace vellory {

/// The minimal-standard linear-congruential generator.
class MinimalRandom {
public:
    explicit MinimalRandom(std::uint32_t seed = Clock::seed()) : m_state(seed) {}

    /// 1 to 2^31 - 2.
    std::uint32_t next() { return m_state = static_cast<std::uint32_t>(m_state * kMultiplier % kModulus); }

    /// 0 to count - 1.
    std::size_t below(std::size_t count) { return next() % count; }

private:
    static constexpr std::uint64_t kMultiplier = 16807;
    static constexpr std::uint64_t kModulus = 2147483647;
    std::uint32_t m_state;
};

template <class Items>
void shuffleByClock(Items& items, std::uint32_t seed = Clock::seed())
{
    MinimalRandom random(seed);
    for (std::size_t i = 1; i < std::size(items); ++i)
        std::swap(items[i], items[random.below(i + 1)]);
}

} // namespace vellory
