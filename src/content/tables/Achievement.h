// The five achievements: what each of their seven levels asks and gives.
#pragma once

#include "content/tables/ConfigDataTemplate.h"

#include <string>

namespace vellory {

/// The achievements by number.
enum AchievementNumber { kFiveStarGuests = 1, kGuestsServed, kShopDays, kContestEntries, kContestWins };

struct Achievement {
    static constexpr int kCount = 5;
    static constexpr int kLevelCount = 7;

    std::string key;
    std::string levelTexts; ///< this, the targets and the reward items are "#" lists with one item a level
    std::string targets;
    std::string rewardCategory;
    std::string rewardItems;

    static void InitData();
    static const Achievement* find(int number);

    // Levels count from 1.
    std::string textAt(int level) const;
    int targetAt(int level) const;
    int rewardItemAt(int level) const;
};

} // namespace vellory
