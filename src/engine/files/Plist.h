// Dictionary files: XML property lists.
#pragma once

#include "engine/core/Value.h"

#include <optional>

namespace vellory {

class Plist {
public:
    /// Nothing, and one log line, when the file is missing or is not a dictionary file.
    static std::optional<ValueMap> read(const std::string& name);
    /// Replaces the file atomically.
    static bool write(const std::string& path, const ValueMap& dictionary);

    static std::optional<ValueMap> parse(std::string_view text);
    static std::string print(const ValueMap& dictionary);
};

} // namespace vellory
