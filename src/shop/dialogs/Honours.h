// The titles with their crowns, and the achievements' badges, as both the shop and its dialogs show them.
#pragma once

#include "content/GameNumber.h"
#include "content/profile/AchievementData.h"

namespace vellory {

class RQSprite;

/// Earned at the highest course level of its game. Its number is also that of its crown and of the game's skill.
struct Title {
    int number;
    GameNumber game;

    bool isEarned() const;
    /// Earned, and never yet put on.
    bool isNew() const;
    void markSeen() const;
};

inline constexpr Title kTitles[] = {
    {1, GameNumber::Quiz}, {2, GameNumber::Cards}, {3, GameNumber::Bubbles}, {4, GameNumber::Tiles}};

std::string crownPicture(int crown);

/// Shows the badge of the last level claimed, or hides the sprite before the first.
void showBadge(RQSprite& badge, const _AchievementData& achievement);

} // namespace vellory
