// An MP3 file in memory, still compressed, with its length as its frame headers give it.
#pragma once

#include <optional>
#include <string>

namespace vellory {

struct Mp3 {
    /// Nothing, after one log line, when the file is missing or does not begin with a whole frame. Any thread.
    static std::optional<Mp3> read(const std::string& file);

    std::string bytes;
    double seconds = 0;
};

} // namespace vellory
