// How far one game's experience moves the course bar.
#pragma once

#include <algorithm>

namespace vellory {

struct Experience {
    int before = 0;
    int gained = 0;
    int needed = 1; ///< for the next level

    bool reachesNextLevel() const { return before + gained >= needed; }
    /// The points that the bar counts up; what is left over after a level-up is not shown.
    int counted() const { return std::min(gained, needed - before); }

    float startPercent() const { return static_cast<float>(percentOf(before)); }
    /// A whole percentage, at least one more than the start; 0 when the bar does not move. The start is taken as
    /// the bar holds it, in single precision, so that a sum that should be whole may fall just short of it.
    int endPercent() const
    {
        if (reachesNextLevel())
            return 100;
        return gained == 0 ? 0 : static_cast<int>(startPercent() + std::max(1.0, percentOf(gained)));
    }

private:
    double percentOf(int points) const { return points / (needed / 100.0); }
};

} // namespace vellory
