/*
 * Shows a row for each achievement and lets the player claim its reward once the target is
 * reached. init prepares the rows once, while show and each finished claim run updateProgress,
 * which rebuilds every row from the profile. A tap goes through onGet, which claims a due reward
 * or else points to the progress bar. The dialog keeps no progress of its own, so a change in the
 * profile appears at the next update.
 */
#include "shop/dialogs/P004.h"

#include "content/profile/UserInfo.h"
#include "content/tables/Clothes.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/utils/RQUtils.h"
#include "framework/widgets/RQSprite.h"
#include "shell/ModalDialog.h"
#include "shell/Motions.h"
#include "shell/XNUtils.h"
#include "shop/dialogs/Honours.h"
#include "shop/dialogs/RewardShow.h"

namespace vellory {

namespace {

constexpr int kRewardZ = 100;
constexpr Color4 kShadow{246, 93, 149, 255};

const _AchievementData& recordOf(int number)
{
    return *UserInfo::getInstance()->getAchieventData(number);
}

struct Reward {
    std::string category;
    int item;

    std::string getPicture() const { return Clothes::iconPath(category, item); }
};

/// What the achievement's present level brings.
Reward rewardOf(int number)
{
    const Achievement& row = *Achievement::find(number);
    // The item depends on the present level, so the same call names a different reward once a
    // claim has raised that level.
    return {row.rewardCategory, row.rewardItemAt(recordOf(number).level)};
}

} // namespace

bool P004::init(P009Delegate& delegate)
{
    if (!initDialog(kDocument, delegate))
        return false;
    for (int number = 1; number <= Achievement::kCount; ++number)
        initRow(number);
    return true;
}

void P004::initRow(int number)
{
    replaceWithBar(numbered("bar_fill", number));
    letter(numbered("condition_text", number), {}, kShadow);
    letter(numbered("accomplish_text", number), {.english = 56}, kShadow);
    // The reward is moved out to the document's own node at a high order.
    XNUtils::reorderNodeToOtherParent(&getReward(number), &getDocument(), true, kRewardZ);

    RQSprite& button = getButton(number);
    button.setUserTag(static_cast<float>(number));
    button.setEffectOpacity(kOpaque);
    // The handler is set once and stays through every update. It captures the number alone and
    // looks the record up at the time of the tap.
    button.setOnClick([this, number] { onGet(number); });
}

void P004::show()
{
    getDialog().show();
    // Progress may have changed since the dialog was last open, so the rows are refreshed at each
    // showing.
    updateProgress();
}

void P004::updateProgress()
{
    for (int number = 1; number <= Achievement::kCount; ++number)
        updateRow(number);
}

void P004::updateRow(int number)
{
    const _AchievementData& record = recordOf(number);
    Label& condition = *getDocument().getSubLabel(numbered("condition_text", number));
    condition.setString(record.text);
    condition.setTextColor(withAlpha(kWhite));
    showProgress(numbered("bar_fill", number), numbered("accomplish_text", number), record.progress, record.target);
    showBadge(*getDocument().getSubSprite(numbered("level_icon", number)), record);

    RQSprite& reward = getReward(number);
    reward.loadSpriteTexture(rewardOf(number).getPicture());
    // A claim leaves the sprite faded out. Stopping its actions and restoring the opacity makes
    // the next level's picture visible.
    reward.stopAllActions();
    reward.setOpacity(kOpaque);
    updateButton(number);
}

void P004::updateButton(int number)
{
    RQSprite& button = getButton(number);
    // Updates repeat, so the last one's pulse, scale and particles are cleared first. Otherwise
    // they would pile up, and a button no longer due would go on pulsing.
    button.stopAllActions();
    button.setScale(1);
    button.removeAllChildren();

    const _AchievementData& record = recordOf(number);
    if (record.completed)
        return markCompleted(number);

    const bool due = record.isTargetReached();
    button.loadSpriteTexture(due ? "game/P004_achievement/get.png" : "game/P004_achievement/get_locked.png");
    if (due) {
        button.runActionDelay(0.5f, [&button] { XNUtils::playParticle("particles/get.plist", &button); });
        button.runAction(pulse(1.15f, 1, 1));
    }
}

// The word takes the button's place for good, so a hidden button has been marked already.
void P004::markCompleted(int number)
{
    RQSprite& button = getButton(number);
    if (!button.isVisible())
        return;
    button.setVisible(false);
    getReward(number).setVisible(false);

    Label* word = Label::createWithSystemFont("Completed", "MarkerFelt-Thin", 26);
    word->setPosition(button.getPosition() + Vec2(-3, 25));
    // The word hangs on the button's parent, since a child of the hidden button would be hidden
    // with it.
    button.getParent()->addChild(word, button.getLocalZOrder() + 1);
}

void P004::onGet(int number)
{
    const _AchievementData& record = recordOf(number);
    // The record is read afresh here, so a tap on a completed achievement does nothing, whatever
    // the button shows.
    if (record.completed)
        return;
    if (record.isTargetReached())
        return claim(number);

    // A tap before the target is reached makes the bar's frame swell and shrink twice, to show
    // what is still lacking. The throttle is kept per row.
    const std::string frame = numbered("bar_bottom", number);
    if (RQUtils::canClick(frame, 1000))
        getDocument().getSubNode(frame)->runAction(repeat(sequence(scaleTo(0.3f, 1.05f), scaleTo(0.3f, 1)), 2));
}

void P004::claim(int number)
{
    // The reward is saved first: were the game to end in between, the level could simply be claimed again.
    const Reward reward = rewardOf(number);
    // The reward was read before the achievement advances: afterwards rewardOf could name the next
    // level's item, and the wrong one would be saved and shown.
    UserInfo::getInstance()->setDressItemEarned(reward.category, reward.item);
    UserInfo::getInstance()->achievementPlus1(number, true);

    getReward(number).runAction(fadeOut(0.5f));
    // The rows are refreshed only from this callback, so the old picture can fade out before the
    // next reward replaces it.
    showReward(*this, reward.getPicture(), [this] { updateProgress(); });
}

RQSprite& P004::getButton(int number) const
{
    return *getDocument().getSubSprite(numbered("getbutton", number));
}

RQSprite& P004::getReward(int number) const
{
    // The sprite is found by the reward's category, not by the achievement's number, so two
    // achievements with one category would share a sprite.
    return *getDocument().getSubSprite("reward_" + Achievement::find(number)->rewardCategory);
}

} // namespace vellory
