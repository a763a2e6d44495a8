// The only source of wall time and of seeds derived from it, so that a test can own both.
#pragma once

#include <cstdint>

namespace vellory {

class Clock {
public:
    /// Microseconds since 1970.
    static std::int64_t microseconds();
    static std::int64_t milliseconds() { return microseconds() / 1000; }
    static std::int64_t seconds() { return microseconds() / 1000000; }
    /// Nanoseconds since 1970; a frozen clock counts only whole microseconds.
    static std::int64_t nanoseconds();

    /// The seed of every clock-seeded shuffle: `seedFromNanoseconds` of the clock now.
    static std::uint32_t seed();

    /// Stops following the system: from now on time moves only through `advance`.
    static void freezeAt(std::int64_t microsecondsSince1970);
    static void advance(double elapsedSeconds);
    static void followSystem();
};

/// The low 32 bits of the count, modulo 2^31 - 1, and 1 when that is 0: a shuffle's generator never starts at 0.
constexpr std::uint32_t seedFromNanoseconds(std::int64_t nanoseconds)
{
    constexpr std::uint32_t kModulus = 2147483647;
    const std::uint32_t seed = static_cast<std::uint32_t>(nanoseconds) % kModulus;
    return seed == 0 ? 1 : seed;
}

} // namespace vellory
