// The outfits of the contest's podium: for each theme three rivals, each in two variants.
#pragma once

#include "content/SkinColor.h"
#include "content/Theme.h"
#include "content/tables/ConfigDataTemplate.h"

#include <array>
#include <string>
#include <string_view>

namespace vellory {

struct Rank {
    static constexpr std::array<std::string_view, 15> kCategories{
        "baobao",  "clothes", "coat",  "erhuan", "glasses", "hair",      "pants",  "shoe",
        "shoushi", "siwa",    "skirt", "teshu",  "toushi",  "xianglian", "yaolian"};

    std::string key;
    std::array<int, kCategories.size()> items; ///< what is worn in each of kCategories; 0 is nothing
    _eSkinColor skin;

    static void InitData();
    /// The key of rival 1 to 3 in variant 1 or 2, such as "ball_number3_2".
    static std::string keyFor(_eThemeType theme, int rival, int variant);

    int itemOf(std::string_view category) const;
};

} // namespace vellory
