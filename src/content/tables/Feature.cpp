/*
 * Describes twelve faces, three guests and one owner for each of three skins, and spells the keys
 * that lead to them.
 */
#include "content/tables/Feature.h"

#include <fmt/format.h>

namespace vellory {

// The owner's hair numbers are 1 to 3 and the guests' 4 to 8, so no guest arrives with the owner's
// hair.
void Feature::InitData()
{
    // clang-format off
    ConfigDataTemplate<Feature>::build([] { return std::vector<Feature>{
        //         lid brow eye mouth hair
        {"w01",      1,  1,  1,  1,  7},
        {"w02",      2,  2,  2,  2,  8},
        {"w03",      3,  3,  3,  3,  6},
        {"y01",      1,  1,  1,  1,  7},
        {"y02",      2,  2,  2,  2,  8},
        {"y03",      3,  3,  3,  3,  6},
        {"b01",      1,  1,  1,  1,  4},
        {"b02",      2,  2,  2,  2,  5},
        {"b03",      3,  3,  3,  3,  6},
        {"zhujue_w", 4,  4,  4,  4,  1},
        {"zhujue_y", 4,  4,  4,  4,  2},
        {"zhujue_b", 4,  4,  4,  4,  3},
    }; });
    // clang-format on
}

std::string Feature::guestKey(_eSkinColor skin, int face)
{
    // Face 2 with the letter "y" gives "y02"; the zero is part of the key.
    return fmt::format("{}{:02}", skinLetter(skin), face);
}

std::string Feature::ownerKey(_eSkinColor skin)
{
    return fmt::format("zhujue_{}", skinLetter(skin));
}

} // namespace vellory
