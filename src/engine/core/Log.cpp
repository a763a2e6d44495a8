/*
 * Hands each message to the sink or, without one, to standard error, under one mutex that guards
 * both.
 */
#include "engine/core/Log.h"

#include "engine/core/Immortal.h"

#include <cstdio>
#include <mutex>

namespace vellory {

namespace {
struct Destination {
    std::mutex mutex;
    Log::Sink sink;
};
} // namespace

void Log::write(Priority priority, std::string_view tag, std::string_view message)
{
    Destination& destination = immortal<Destination>();
    // Held while the sink runs, so a sink must not log or call `setSink` itself.
    const std::lock_guard lock(destination.mutex);
    if (destination.sink)
        return destination.sink(priority, tag, message);
    // The letters follow the order of `Priority`: Warning is 2 and gives W.
    const std::string line = fmt::format("{}/{}: {}\n", "DIWE"[static_cast<int>(priority)], tag, message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Log::setSink(Sink sink)
{
    Destination& destination = immortal<Destination>();
    const std::lock_guard lock(destination.mutex);
    destination.sink = std::move(sink);
}

} // namespace vellory
