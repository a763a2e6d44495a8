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

    /// The clock's count modulo 2^31 - 1, and 1 when that is 0.
    static std::uint32_t seed();

    /// Stops following the system: from now on time moves only through `advance`.
    static void freezeAt(std::int64_t microsecondsSince1970);
    static void advance(double elapsedSeconds);
    static void followSystem();
};

} // namespace vellory
