// How far the player has come in one achievement.
#pragma once

#include <string>

namespace vellory {

struct _AchievementData {
    int level = 1;
    int progress = 0;       ///< never above the target
    bool completed = false; ///< all seven levels have been claimed
    int target = 0;         ///< this and the text follow from the level
    std::string text;

    bool isTargetReached() const { return progress >= target; }

    bool operator==(const _AchievementData&) const = default;
};

} // namespace vellory
