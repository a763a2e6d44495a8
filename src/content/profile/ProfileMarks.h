// Keys of the settings store through which the profile tells the shop that something is new.
#pragma once

#include <string>
#include <string_view>

namespace vellory::marks {

/// A flag: an achievement has reached its target.
inline constexpr const char* kNewAchievement = "new_achieve";
/// The number of the course game whose skill rose last; 0 for none.
inline constexpr const char* kNewSkill = "new_skill";
/// The days that the tile game's skill has taken off the wait for a gift since the shop last showed them.
inline constexpr const char* kGiftSavedDays = "gift_saved_days";

/// A flag: an item of the category has been earned since its menu was last opened.
inline std::string newItemKey(std::string_view category)
{
    return "new_earn_" + std::string(category);
}

} // namespace vellory::marks
