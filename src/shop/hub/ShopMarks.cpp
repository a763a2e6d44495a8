/*
 * Brings the shop's marks in line with the profile, the settings and the album. The update
 * functions can be called again at any time: they compare with what is visible now, so that a
 * sound or sparkle greets a mark that appears and not one that was there already. The spoken tips
 * share one gate in sayTip.
 */
#include "shop/hub/ShopMarks.h"

#include "content/profile/ProfileMarks.h"
#include "content/profile/UserInfo.h"
#include "engine/files/Settings.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/utils/RQUtils.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/GameAlbum.h"
#include "shell/Motions.h"
#include "shell/XNUtils.h"
#include "shop/dialogs/Honours.h"

#include <fmt/core.h>

#include <algorithm>

namespace vellory {

namespace {

void sayTip(const char* voice)
{
    // One key serves the tips for titles, skills and achievements alike, so a tip just spoken also
    // holds back the others.
    if (RQUtils::canClick("tip_sound", 25000))
        Common::sound.play(voice);
}

void updateBadges(const RQLayerJson& room)
{
    int number = 0;
    // Badges are matched by position: the first achievement goes to "achiev1_level", so the room
    // needs a sprite for each entry.
    for (const _AchievementData& achievement : UserInfo::getInstance()->achievements)
        showBadge(*room.getSubSprite(fmt::format("achiev{}_level", ++number)), achievement);
}

void updateTipMark(Node& mark)
{
    const bool newTitle = std::ranges::any_of(kTitles, &Title::isNew);
    const bool newSkill = Settings::getInstance().getInt(marks::kNewSkill) > 0;
    if (!newTitle && !newSkill && !GameAlbum::hasUnseenPhoto())
        return mark.setVisible(false);

    // This has to be tested before setVisible(true) below, or the sound would not play.
    if (!mark.isVisible())
        Common::sound.play("P009:9001");
    // A new title goes before a new skill. An unseen photo alone shows the mark without a voice.
    if (newTitle || newSkill)
        sayTip(newTitle ? "P001:system002" : "P001:system001");
    mark.setVisible(true);
    mark.stopAllActions();
    Action* wobble = sequence(rotateTo(0.2f, -5), rotateTo(0.4f, 5), rotateTo(0.2f, 0));
    // Two wobbles of 0.8 s and a rest of 2 s make a round of 3.6 s.
    mark.runAction(repeatForever(sequence(repeat(wobble, 2), delay(2))));
}

void updateAchievementMark(Node& mark)
{
    mark.setVisible(Settings::getInstance().getBool(marks::kNewAchievement));
    mark.stopAllActions();
    if (mark.isVisible())
        mark.runAction(pulse(1.1f, 1, 1));
}

} // namespace

void updateHeadCrown(const RQLayerJson& room)
{
    RQSprite& crown = *room.getSubSprite("head_crown");
    const int worn = UserInfo::getInstance()->headCrown;
    if (worn < 1)
        return crown.setVisible(false);
    crown.loadSpriteTexture(crownPicture(worn));
    // Changing one visible crown for another gives no sparkle.
    if (!crown.isVisible())
        XNUtils::playParticle("particles/clickcard.plist", &crown);
    crown.setVisible(true);
}

void updatePortaritMark(const RQLayerJson& room)
{
    updateBadges(room);
    updateTipMark(*room.getSubNode("tip_mark"));
    updateAchievementMark(*room.getSubNode("new_achievement"));
}

void mentionClaimableAchievement()
{
    // A completed achievement keeps its last target reached, but has no prize left to give.
    const auto isClaimable = [](const _AchievementData& achievement) {
        return !achievement.completed && achievement.isTargetReached();
    };
    if (std::ranges::any_of(UserInfo::getInstance()->achievements, isClaimable))
        sayTip("P001:system005");
}

} // namespace vellory
