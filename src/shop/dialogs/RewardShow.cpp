/*
 * Plays the reward as one chain of actions, with the curtain's user tag as its lock. The curtain
 * starts busy, the light fades in, the celebration starts, and only two seconds later does a tap
 * count. That tap locks the curtain again, fades it out, runs the callback and removes it.
 */
#include "shop/dialogs/RewardShow.h"

#include "engine/scene/LayerColor.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/Motions.h"
#include "shell/XNUtils.h"
#include "shop/hub/ShopStage.h"

namespace vellory {

namespace {

/// The curtain's user tag: whether a tap puts it away.
constexpr float kBusy = 1;
constexpr float kWaitingForTap = 0;

} // namespace

void showReward(Node& parent, const std::string& picture, const std::function<void()>& done)
{
    RQLayer* curtain = shop::addCurtain(parent);
    curtain->setUserTag(kBusy);
    LayerColor* shade = LayerColor::create(withAlpha(kBlack, 0));
    curtain->addChild(shade);
    RQSprite* light = shop::addLight(*curtain);
    RQSprite* reward = XNUtils::sprite(picture);
    reward->setPosition(shop::windowRect().at(Anchor::kCenter));
    curtain->addChild(reward);

    // Captures by value, because it runs half a second later, when this function has long
    // returned.
    const auto celebrate = [=] {
        shade->runAction(fadeTo(0.5f, 100));
        light->runAction(spin(5));
        Common::sound.play("P004:4002");
        XNUtils::playParticle("particles/award.plist", reward);
    };
    light->runAction(
        sequence(fadeIn(0.5f), call(celebrate), delay(2), call([curtain] { curtain->setUserTag(kWaitingForTap); })));

    curtain->setOnClick([curtain, done] {
        if (curtain->getUserTag() == kBusy)
            return;
        // Without this a second tap during the fade would run `done` twice.
        curtain->setUserTag(kBusy);
        curtain->runAction(sequence(fadeOut(0.5f), call(done), removeSelf()));
    });
}

} // namespace vellory
