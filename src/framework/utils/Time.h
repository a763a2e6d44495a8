// The wall clock, dates and the click throttle.
#pragma once

#include <cstdint>
#include <string>

namespace vellory {

struct Time {
    static std::int64_t millisecond();

    /// True when the key is new or more than `intervalMs` have passed since it was last accepted.
    static bool canClick(const std::string& key, long intervalMs);

    /// Local time as "20261226173000" and as "20261226".
    static std::string getSystemYMDHMS();
    static std::string getSystemYMD();
};

} // namespace vellory
