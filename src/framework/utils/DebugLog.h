// The form in which the framework and the shell write their diagnostics.
#pragma once

#include "engine/core/Log.h"

namespace vellory {

inline constexpr std::string_view kFrameworkLogTag = "RQUtils";

inline void debugLog(std::string_view operation, std::string_view message)
{
    Log::debug(kFrameworkLogTag, "{}: {}", operation, message);
}

} // namespace vellory
