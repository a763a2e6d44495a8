// The game's command line.
#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <span>
#include <string>

namespace vellory {

struct Options {
    /// Empty texts stand for the desktop's defaults.
    std::string store;
    std::string dataFolder;
    std::string resourceFolder;
    std::optional<Size> size;
    bool help = false;
    bool version = false;
    /// Why the command line is not acceptable; empty when it is.
    std::string error;

    /// The arguments after the program's name.
    static Options parse(std::span<const char* const> arguments);
    static std::string_view usage();
};

/// Reads "768x1363"; nothing for any other text, and for a side that no screen has.
std::optional<Size> parseSize(std::string_view text);

std::string_view gameVersion();

} // namespace vellory
