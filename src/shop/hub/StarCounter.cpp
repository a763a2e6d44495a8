/*
 * Credits stars to the profile at once but holds back on the label those still flying. Each
 * landing lowers m_starsInFlight and refreshes the label, and the last star of a flight also
 * reports to m_onCounted. The counter must outlive its flights, as their callbacks use it.
 */
#include "shop/hub/StarCounter.h"

#include "content/profile/UserInfo.h"
#include "engine/actions/Actions.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/LabelStyle.h"
#include "shell/XNUtils.h"
#include "shop/hub/ShopStage.h"

namespace vellory {

void StarCounter::init()
{
    Label& label = *m_scene.getDocument()->getSubLabel("star_label");
    label.setTTFConfig({kScriptFont, 70});
    label.setScale(0.5f);
    label.enableShadow({243, 93, 149, 255}, {1, -1});
    refresh();
}

void StarCounter::updateStars(int count, Vec2 from, float gap)
{
    UserInfo::getInstance()->addStars(count);
    // With 10 stars and a count of 3, the profile holds 13 while the label goes 10, 11, 12, 13. A
    // count of 0 launches nothing, so m_onCounted does not run.
    for (int i = 0; i < count; ++i)
        launchStar(from, static_cast<float>(i) * gap, i == count - 1);
    refresh();
}

void StarCounter::refresh()
{
    const int counted = std::max(UserInfo::getInstance()->stars - m_starsInFlight, 0);
    m_scene.getDocument()->getSubLabel("star_label")->setString(std::to_string(counted));
}

void StarCounter::launchStar(Vec2 from, float wait, bool isLast)
{
    const Vec2 target = m_scene.getDocument()->getSubSprite("role_star")->getPositionWorld() - Vec2(20, 0);
    const auto land = [this] {
        --m_starsInFlight;
        refresh();
    };
    const auto sparkle = [this, target] { XNUtils::playParticle("particles/star.plist", &m_scene, target); };

    RQSprite* star = XNUtils::sprite("game/p002_dress/dress_result/star_clear.png");
    star->setPosition(from);
    m_scene.addChild(star, shop::kFlyingStarZ);
    // Counted at launch and not after the wait, so stars still waiting are held back too.
    ++m_starsInFlight;
    star->runAction(sequence(delay(wait), playSound("Common:getheart"), moveTo(0.2f, target), call(land),
                             isLast ? sequence(call(sparkle), delay(0.15f), call(m_onCounted)) : nullptr,
                             removeSelf()));
}

} // namespace vellory
