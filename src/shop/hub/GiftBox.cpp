/*
 * Runs the gift box in the shop: its countdown, its glitter when a gift is due, and its opening.
 * updateGiftDays sets the box up from the profile and serves both at the start and as the callback
 * after a gift has been opened. Whether the box shows is decided in refreshVisibility alone, from
 * the away flag, the opening flag and whether gifts remain. A tap tells the days left or, when
 * none are left, opens the gift.
 */
#include "shop/hub/GiftBox.h"

#include "content/profile/ProfileMarks.h"
#include "content/profile/UserInfo.h"
#include "content/tables/Cells.h"
#include "content/tables/Clothes.h"
#include "content/tables/TextConfig.h"
#include "engine/actions/Actions.h"
#include "engine/core/Numbers.h"
#include "engine/files/Settings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/LayerColor.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/skeleton/RQSkeletonAnimation.h"
#include "framework/utils/RQUtils.h"
#include "shell/Common.h"
#include "shell/LabelStyle.h"
#include "shell/XNUtils.h"
#include "shop/hub/GiftOpening.h"
#include "shop/hub/IdeaBubble.h"
#include "shop/hub/ShopStage.h"

#include <fmt/core.h>

namespace vellory {

namespace {

constexpr std::string_view kLastGiftAnnouncedKey = "gift_empty";
constexpr int kSavedDaysZ = 1000;

std::string daysLeftText(int days)
{
    if (!isChinese())
        return fmt::format("{} {} left", days, days < 2 ? "day" : "days");
    std::string text = TextConfig::textOf("left_days");
    RQUtils::replaceAll(text, "%i", std::to_string(days));
    return text;
}

} // namespace

void GiftBox::init()
{
    const RQLayerJson& room = *m_scene.getDocument();
    m_box = room.getSubSkeleton("gift");
    m_bubble = room.getSubSkeleton("gift_idea");
    m_daysLabel = room.getSubLabel("gift_time");
    // Moved before the first update, which adds the glitter and the saved-days label to the box's
    // parent at the box's position.
    shop::moveToOverlay(m_box, m_scene);
    shop::moveToOverlay(m_daysLabel, m_scene);
    m_box->setOnClick([this] { onTap(); });
    updateGiftDays();
}

void GiftBox::updateGiftDays()
{
    const UserInfo& profile = *UserInfo::getInstance();
    m_opening = false;
    m_daysLabel->setString(daysLeftText(profile.giftLeftDays));
    m_box->stopAllAnimation();
    m_box->setToSetupPose();
    // Removes the old glitter and clears the pointer together, since refreshVisibility would
    // otherwise reach for a removed node.
    if (m_glitter)
        std::exchange(m_glitter, {})->removeFromParent();
    announceSavedDays();

    if (profile.isAllGiftReceived()) {
        announceLastGift();
    } else if (profile.giftLeftDays < 1) {
        m_box->playAnimation("aniIdle", true);
        m_glitter = XNUtils::playParticle("particles/special.plist", m_box->getParent(), m_box->getPosition(),
                                          m_box->getLocalZOrder() + 1);
    }
    // Comes last so that a new glitter also obeys the away flag.
    refreshVisibility();
}

void GiftBox::setAway(bool away)
{
    m_away = away;
    refreshVisibility();
}

void GiftBox::refreshVisibility()
{
    const bool shown = !m_away && !m_opening && !UserInfo::getInstance()->isAllGiftReceived();
    m_box->setVisible(shown);
    m_box->setEnabled(shown);
    if (m_glitter)
        m_glitter->setVisible(shown);
    // Any refresh also ends a days-left message on show; tellDaysLeft brings these two back
    // itself.
    m_bubble->setVisible(false);
    m_daysLabel->setVisible(false);
}

void GiftBox::announceSavedDays()
{
    const int days = Settings::getInstance().getInt(marks::kGiftSavedDays);
    if (days <= 0)
        return;
    // Cleared as soon as it is read, so the same saved days are not announced again at the next
    // update.
    Settings::getInstance().save(marks::kGiftSavedDays, 0);

    Label* label = Label::createWithSystemFont(fmt::format("Day-{}", days), "", 40);
    label->enableOutline({190, 50, 110, 255}, 3);
    label->setPosition(m_box->getPosition());
    m_box->getParent()->addChild(label, kSavedDaysZ);
    label->runAction(sequence(delay(0.3f), moveBy(1, {0, 120}), fadeOut(0.3f), removeSelf()));
}

void GiftBox::announceLastGift()
{
    if (Settings::getInstance().getBool(kLastGiftAnnouncedKey))
        return;
    // The flag is saved before the notice is built, so later updates pass it by.
    Settings::getInstance().save(kLastGiftAnnouncedKey, true);

    RQLayer* notice = RQLayer::create();
    m_scene.addChild(notice, shop::kCurtainZ);
    LayerColor* shade = LayerColor::create(withAlpha(kBlack, 0));
    notice->addChild(shade);

    Label* text = Label::createWithSystemFont(TextConfig::textOf("gift_all"), "", 45);
    styleLabel(text, {.english = 50, .chinese = 45, .scale = 1});
    text->setHorizontalAlignment(TextHAlignment::Center);
    text->setPosition(m_scene.getWinSize().center());
    notice->addChild(text);

    XNUtils::playParticle("particles/award.plist", notice);
    // The shade times the whole notice: after 0.5 + 3 + 0.5 = 4 seconds the layer goes, and the
    // text with it.
    shade->runAction(
        sequence(fadeTo(0.5f, 150), delay(3), fadeOut(0.5f), call([notice] { notice->removeFromParent(); })));
}

void GiftBox::onTap()
{
    Common::sound.play("Common:button");
    if (UserInfo::getInstance()->giftLeftDays > 0)
        tellDaysLeft();
    else
        open();
}

void GiftBox::tellDaysLeft()
{
    // While the message is up, further taps do not restart it.
    if (m_daysLabel->isVisible())
        return;
    m_bubble->setVisible(true);
    IdeaBubble(*m_bubble).play(*m_daysLabel, 0.15f, 0.15f);
}

void GiftBox::open()
{
    // The gift's name is split at "_": "dress_12" would give the icon path for "dress" and 12.
    // With fewer than two parts it stops here, before the box is hidden.
    const std::vector<std::string> gift = cells::items(UserInfo::getInstance()->receiveGift(), "_");
    if (gift.size() < 2)
        return;
    // Keeps the box hidden during the opening, even if setAway is called meanwhile; updateGiftDays
    // lifts it.
    m_opening = true;
    refreshVisibility();
    showGiftOpening(m_scene, Clothes::iconPath(gift[0], toInt(gift[1])), [this] { updateGiftDays(); });
}

} // namespace vellory
