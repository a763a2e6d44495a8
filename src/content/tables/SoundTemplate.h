// Every sound of the game, under its group and name, with its files and the way it plays.
#pragma once

#include "content/tables/ConfigDataTemplate.h"

#include <string>

namespace vellory {

struct SoundTemplate {
    static constexpr const char* kOrder = "Order";
    static constexpr const char* kNoRepetitionRandom = "NoRepetitionRandom";

    std::string key;                            ///< "Common:button"
    std::string files;                          ///< joined by ":"; empty for a voice that this language lacks
    std::string playMode = kNoRepetitionRandom; ///< how one of the files is picked; any other text picks at random
    float duration = 0;                         ///< seconds until it is stopped; 0 plays it to its end
    float delay = 0;
    bool loop = false;
    std::string exclusiveKeys = {}; ///< joined by ","; it does not start while one of these plays
    float volume = 1;

    static void InitData();
};

} // namespace vellory
