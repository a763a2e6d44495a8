// The log: one line for each message, with a tag and a priority. Any thread may write.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace vellory {

class Log {
public:
    enum class Priority { Debug, Info, Warning, Error };
    using Sink = std::function<void(Priority, std::string_view tag, std::string_view message)>;

    static void write(Priority priority, std::string_view tag, std::string_view message);

    /// Sends the lines elsewhere; an empty sink sends them to standard error again.
    static void setSink(Sink sink);

    template <class... Args>
    static void debug(std::string_view tag, fmt::format_string<Args...> format, Args&&... args)
    {
        write(Priority::Debug, tag, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void error(std::string_view tag, fmt::format_string<Args...> format, Args&&... args)
    {
        write(Priority::Error, tag, fmt::format(format, std::forward<Args>(args)...));
    }
};

} // namespace vellory
