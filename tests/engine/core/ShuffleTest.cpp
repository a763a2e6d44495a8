#include "engine/core/Shuffle.h"

#include <gmock/gmock.h>

#include <array>
#include <numeric>

namespace vellory {
namespace {

TEST(Shuffle, DrawsTheMinimalStandardSequence)
{
    MinimalRandom random(1);
    EXPECT_EQ(random.next(), 16807u);
    EXPECT_EQ(random.next(), 282475249u);
    for (int drawn = 2; drawn < 9999; ++drawn)
        random.next();
    EXPECT_EQ(random.next(), 1043618065u);
}

// The guests' wishes and the gifts are dealt in this order, so a seed must always deal the same.
TEST(Shuffle, DealsTheSameOrderForTheSameSeed)
{
    struct Deal {
        std::uint32_t seed;
        std::array<int, 7> order;
    };
    for (const Deal& deal :
         {Deal{1, {3, 7, 5, 6, 2, 4, 1}}, {42, {2, 7, 6, 1, 3, 4, 5}}, {2147483646, {4, 2, 6, 1, 3, 7, 5}}}) {
        std::array<int, 7> themes{};
        std::iota(themes.begin(), themes.end(), 1);
        shuffleByClock(themes, deal.seed);
        EXPECT_EQ(themes, deal.order) << deal.seed;
    }
}

// Every deal starts from the clock: the low 32 bits of its nanoseconds, modulo 2^31 - 1, and never from 0.
TEST(Shuffle, SeedsFromTheLowBitsOfTheNanosecondClock)
{
    struct Reading {
        std::int64_t nanoseconds;
        std::uint32_t seed;
    };
    for (const Reading& reading : {Reading{1'700'000'000'000'000'000, 908722176},
                                   {4'294'967'000, 2147483353},
                                   {(std::int64_t{1} << 32) + 5, 5},
                                   {2147483647, 1},
                                   {4294967294, 1},
                                   {0, 1}}) {
        SCOPED_TRACE(reading.nanoseconds);
        EXPECT_EQ(seedFromNanoseconds(reading.nanoseconds), reading.seed);
    }

    Clock::freezeAt(1'700'000'000'000'000);
    EXPECT_EQ(Clock::seed(), 908722176u);
    Clock::followSystem();
}

} // namespace
} // namespace vellory
