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

    /// 0 to count - 1, each equally likely: the outputs are cut into equal bands, and one past the last is redrawn.
    std::size_t below(std::size_t count)
    {
        const std::size_t band = (kModulus - 2) / count;
        std::size_t drawn = 0;
        do
            drawn = (next() - 1) / band;
        while (drawn >= count);
        return drawn;
    }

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
