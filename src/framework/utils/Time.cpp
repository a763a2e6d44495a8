#include "framework/utils/Time.h"

#include "engine/core/Clock.h"

#include <ctime>
#include <unordered_map>

namespace vellory {

std::int64_t Time::millisecond()
{
    return Clock::milliseconds();
}

bool Time::canClick(const std::string& key, long intervalMs)
{
    static std::unordered_map<std::string, std::int64_t> s_lastAccepted;
    const std::int64_t now = millisecond();
    const auto [entry, isNew] = s_lastAccepted.try_emplace(key, now);
    // A clock that was set back must not lock the button until it has caught up.
    if (!isNew && now >= entry->second && now - entry->second <= intervalMs)
        return false;
    entry->second = now;
    return true;
}

std::string Time::getSystemYMDHMS()
{
    const std::time_t now = Clock::seconds();
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local)};
}

std::string Time::getSystemYMD()
{
    return getSystemYMDHMS().substr(0, 8);
}

} // namespace vellory
