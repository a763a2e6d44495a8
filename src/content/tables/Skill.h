// The skill that each course game trains: what its five levels need and what they bring.
#pragma once

#include "content/GameNumber.h"
#include "content/tables/ConfigDataTemplate.h"

#include <string>

namespace vellory {

struct Skill {
    static constexpr int kTopLevel = 5;

    std::string key;
    std::string name;
    std::string needs; ///< this and the following are "#" lists with one item a level
    std::string needTexts;
    std::string effectTexts;
    std::string effectValues;

    static void InitData();
    /// Null for a scene that is no course game.
    static const Skill* find(GameNumber game);

    // Levels count from 1; outside 1 to 5 the answer is 0.
    int needAt(int level) const;
    int effectAt(int level) const;
};

} // namespace vellory
