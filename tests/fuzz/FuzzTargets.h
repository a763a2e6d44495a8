// The readers of everything that comes from outside, each as a function that must survive any bytes.
#pragma once

#include <span>
#include <string_view>

namespace vellory {

struct FuzzTarget {
    std::string_view name;
    void (*read)(std::string_view bytes);

    /// Starts the game on first use, and gives each input an empty scene.
    void run(std::string_view bytes) const;
};

std::span<const FuzzTarget> fuzzTargets();

} // namespace vellory
