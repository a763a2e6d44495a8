// The player's record in one course game: the course level and the skill that it trains.
#pragma once

namespace vellory {

enum _eGameLevel : int { kBeginnerLevel, kPrimaryLevel, kIntermediateLevel, kHighestLevel };

struct _MiniGameData {
    static constexpr int kMaxAttributeTotal = 9999;

    _eGameLevel level = kBeginnerLevel;
    int bestScore = 0;
    int exp = 0;     ///< toward the next level
    int needExp = 0; ///< follows from the level
    int skillLevel = 0;
    int attributeProgress = 0; ///< toward the next skill level
    int needAttribute = 0;     ///< follows from the skill level; 0 at the top
    int attributeTotal = 0;

    bool operator==(const _MiniGameData&) const = default;
};

} // namespace vellory
