// The wardrobe: how well each item suits each theme, which artwork it has and how it is unlocked.
#pragma once

#include "content/Theme.h"
#include "content/tables/ConfigDataTemplate.h"

#include <array>
#include <string>
#include <string_view>

namespace vellory {

struct Clothes {
    static constexpr const char* kFree = "free";
    static constexpr const char* kGift = "gift";
    static constexpr const char* kAchieve = "achieve";

    std::string key; ///< "skirt_icon04"; item 00 stands for nothing worn, and hair has none
    std::array<int, kThemeCount> themeScore;
    _eThemeType bestTheme;
    int artNumber; ///< the skeleton skin for hair; else the picture number, 0 meaning the item's own
    std::string unlockMode;

    static void InitData();
    static const Clothes* find(std::string_view category, int item);
    /// The picture that shows an item in menus, wishes and gifts.
    static std::string iconPath(std::string_view category, int item);

    /// With no theme, the first column.
    int scoreFor(_eThemeType theme) const;
};

} // namespace vellory
