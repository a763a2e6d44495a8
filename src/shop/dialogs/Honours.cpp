/*
 * Derives a title's state from the game's level in the profile and a seen flag in the settings,
 * and a badge from an achievement's record.
 */
#include "shop/dialogs/Honours.h"

#include "content/profile/UserInfo.h"
#include "engine/files/Settings.h"
#include "framework/widgets/RQSprite.h"

#include <fmt/core.h>

namespace vellory {

namespace {

std::string seenKey(const Title& title)
{
    return fmt::format("title_puton_{}", title.number);
}

} // namespace

bool Title::isEarned() const
{
    return UserInfo::getInstance()->getMiniGameData(game).level >= kHighestLevel;
}

bool Title::isNew() const
{
    return isEarned() && !Settings::getInstance().getBool(seenKey(*this));
}

void Title::markSeen() const
{
    Settings::getInstance().set(seenKey(*this), true);
}

std::string crownPicture(int crown)
{
    return fmt::format("game/p001_main/crown{:02}.png", crown);
}

void showBadge(RQSprite& badge, const _AchievementData& achievement)
{
    // The record's level is the one being worked on: at level 3 two are claimed, while a completed
    // record counts them all.
    const int claimed = achievement.completed ? Achievement::kLevelCount : achievement.level - 1;
    badge.setVisible(achievement.level > 1);
    if (badge.isVisible())
        badge.loadSpriteTexture(fmt::format("game/P004_achievement/level{:02}.png", claimed));
}

} // namespace vellory
